#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what lands there: exactly
# the files of the install layout, valid desktop and AppStream files, and a
# program that, run from the prefix, finds its sample files.
# Usage: check_install.sh BUILD_FOLDER
set -euo pipefail
build="$1"
root="$(mktemp -d /tmp/varrowby-install-XXXXXX)"
trap 'rm -rf "$root"' EXIT
prefix="$root/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null

expected="bin/varrowby
share/applications/com.example.Varrowby.desktop
share/doc/varrowby/changelog.gz
share/doc/varrowby/copyright
share/icons/hicolor/128x128/apps/com.example.Varrowby.png
share/icons/hicolor/256x256/apps/com.example.Varrowby.png
share/icons/hicolor/48x48/apps/com.example.Varrowby.png
share/icons/hicolor/scalable/apps/com.example.Varrowby.svg
share/man/man1/varrowby.1.gz
share/metainfo/com.example.Varrowby.metainfo.xml
share/varrowby/Samples/order-service.log
share/varrowby/Samples/payment-gateway.log
share/varrowby/Samples/web-frontend.log"
actual="$(cd "$prefix" && find . -type f | sed 's#^\./##' | LC_ALL=C sort)"
if [ "$actual" != "$expected" ]; then
    echo "installed files differ from the layout:"
    diff <(echo "$expected") <(echo "$actual") || true
    exit 1
fi

desktop-file-validate "$prefix/share/applications/com.example.Varrowby.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/com.example.Varrowby.metainfo.xml" >/dev/null

# The installed program, with no build folder beside it, records the installed
# samples at its first start.
home="$root/home"
mkdir -p "$home"
# Waits for the samples to be recorded (a sanitizer build on a busy machine
# takes a while to start), then ends the window.
HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=offscreen \
    "$prefix/bin/varrowby" >"$root/window.log" 2>&1 &
window=$!
for _ in $(seq 900); do
    grep -qs '^Snapshot=..*' "$home/.config/Kestrimo.ini" && break
    kill -0 "$window" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$window" 2>/dev/null || { wait "$window"; echo "the installed program ended early (status $?)"; exit 1; }
kill "$window"
wait "$window" || true
grep -q '^Snapshot=..*' "$home/.config/Kestrimo.ini" ||
    { echo "the installed program found no samples"; cat "$home/.config/Kestrimo.ini" "$root/window.log"; exit 1; }
# And its command line works from there too.
[ "$(env -u DISPLAY "$prefix/bin/varrowby" "$prefix/share/varrowby/Samples/payment-gateway.log" | wc -l)" -gt 0 ]
echo "install layout, desktop files and installed program: fine"
