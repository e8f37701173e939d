#!/usr/bin/env bash
# Runs a test program as the unprivileged user "nobody", for whom permission bits
# really deny: read-only files, unwritable folders, unreadable folders.
# The program is copied to a private temporary folder first, so nobody can run it
# wherever the build folder lives.
set -euo pipefail
program="$1"
shift
work="$(mktemp -d /tmp/varrowby-unprivileged-XXXXXX)"
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/"
chmod 755 "$work" "$work/$(basename "$program")"
cd "$work"
setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env HOME="$work" XDG_CONFIG_HOME="$work/.config" TMPDIR=/tmp \
    "$work/$(basename "$program")" "$@"
