#!/usr/bin/env bash
# Adding all "*.log" of a tree of 100,000 files in 1,000 folders, against
# find -name '*.log' -type f -readable, and the list commands at 100,000 entries.
# Usage: bench/filelist.sh [runs]   (data in $BENCH_DATA, default /tmp/varrowby-bench)
source "$(dirname "$0")/common.sh"
runs="${1:-10}"
tree="$BENCH_DATA/tree"
if [ ! -f "$tree/.complete" ]; then
    rm -rf "$tree"
    for top in $(seq -w 0 9); do
        for leaf in $(seq -w 0 99); do
            dir="$tree/top$top/leaf$leaf"
            mkdir -p "$dir"
            (cd "$dir" && touch app{00..49}.log app{00..49}.txt)
        done
    done
    touch "$tree/.complete"
fi
# The command stores its extension and folder: keep that out of the user's settings.
export HOME="$BENCH_DATA/home" XDG_CONFIG_HOME="$BENCH_DATA/home/.config" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
echo "tree: $(find "$tree" -type f -name 'app*' | wc -l) files in $(find "$tree" -mindepth 1 -type d | wc -l) folders"
echo "find lists $(find "$tree" -name '*.log' -type f -readable | wc -l); varrowby adds $("$BENCH_BIN/varrowby-walk-bench" "$tree" log)"

hyperfine -N -w 2 -r "$runs" --export-json "$BENCH_DATA/walk.json" \
    -n find "find $tree -name *.log -type f -readable" \
    -n varrowby "$BENCH_BIN/varrowby-walk-bench $tree log" >/dev/null
print_ratio "\"Add All\" *.log, 100,000 files, vs find" "$BENCH_DATA/walk.json" "<= 3"

"$BENCH_BIN/varrowby-list-bench" 100000
