#!/usr/bin/env bash
# Many inputs: 2,000 files of 75 KB and 20,000 files of 3 KB, merged by time
# against sort -m and side by side against paste -d, (inputs in the page cache,
# outputs to /dev/null), then the same join with 256 descriptors, where it works
# in rounds, and the peak memory of each.
# Usage: bench/many.sh [runs]   (data in $BENCH_DATA, default /tmp/varrowby-bench)
source "$(dirname "$0")/common.sh"
runs="${1:-5}"
cd "$BENCH_DATA"
VARROWBY="$VARROWBY_ROOT/build/varrowby"
make_many_set() {  # <folder> <files> <lines>: Unix-time stamps, every file's j-th line in list order
    [ -f "$1/.complete" ] && return
    rm -rf "$1" && mkdir -p "$1"
    awk -v dir="$1" -v files="$2" -v lines="$3" 'BEGIN {
        for (k = 0; k < files; k++) {
            name = sprintf("%s/f%05d", dir, k)
            for (j = 0; j < lines; j++)
                printf "%d file %d handled request %d\n", 1765620000 + j * files + k, k, j > name
            close(name)
        } }'
    touch "$1/.complete"
}
make_many_set many-2000 2000 2400
make_many_set many-20000 20000 100
# paste and sort hold a descriptor per file: give them what the system allows.
ulimit -n "$(ulimit -Hn)"
for set in many-2000 many-20000; do
    cat "$set"/f* > /dev/null
    hyperfine -N -w 1 -r "$runs" --export-json "$set-merge.json" \
        -n "sort -m" "bash -c 'cd $set && LC_ALL=C sort -m -s -k1,1n f* > /dev/null'" \
        -n varrowby "bash -c 'cd $set && $VARROWBY --join=time f* > /dev/null'" >/dev/null
    # paste holds every file open at once: 20,000 may pass the system's limit.
    [ "$set" = many-2000 ] && hyperfine -N -w 1 -r "$runs" --export-json "$set-rows.json" \
        -n "paste -d," "bash -c 'cd $set && paste -d, f* > /dev/null'" \
        -n varrowby "bash -c 'cd $set && $VARROWBY --join=horizontal --separator=, f* > /dev/null'" >/dev/null
    hyperfine -N -w 1 -r "$runs" --export-json "$set-rounds.json" \
        -n "sort -m" "bash -c 'cd $set && LC_ALL=C sort -m -s -k1,1n f* > /dev/null'" \
        -n "varrowby, 256 descriptors" "bash -c 'ulimit -n 256; cd $set && $VARROWBY --join=time f* > /dev/null'" >/dev/null
    print_ratio "$set: merge by time vs sort -m" "$set-merge.json" "-"
    [ "$set" = many-2000 ] && print_ratio "$set: horizontal vs paste -d," "$set-rows.json" "-"
    print_ratio "$set: merge in rounds (256 descriptors) vs sort -m" "$set-rounds.json" "-"
    for join in time horizontal; do
        peak_kb=$(cd "$set" && (ulimit -n 256; /usr/bin/time -f %M "$VARROWBY" --join=$join f* 2>&1 >/dev/null | tail -1))
        awk -v s="$set" -v j="$join" -v p="$peak_kb" \
            'BEGIN { printf "%s: --join=%s peak memory %.0f MB (bar 64 MB)\n", s, j, p * 1024 / 1e6 }'
    done
done
# The outputs agree with the peers.
(cd many-2000 && cmp -s <("$VARROWBY" --join=time f*) <(LC_ALL=C sort -m -s -k1,1n f*)) &&
    echo "merge output matches sort -m" || echo "merge output DIFFERS from sort -m"

# Through the real window (offscreen): 10,000 and 100,000 empty files, click to
# "Done." against the engine alone (bar: 1.5 for 10,000; 10 s for 100,000).
export HOME="$BENCH_DATA/home" XDG_CONFIG_HOME="$BENCH_DATA/home/.config" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" window-out
for count in 10000 100000; do
    set="empty-$count"
    if [ ! -f "$set/.complete" ]; then
        rm -rf "$set" && mkdir -p "$set"
        (cd "$set" && seq -f "e%06g.log" 1 "$count" | xargs touch)
        touch "$set/.complete"
    fi
    find "$PWD/$set" -name 'e*.log' | sort > "$set.list"
    "$BENCH_BIN/varrowby-window-bench" vertical 3 window-out "@$PWD/$set.list"
done
rm -rf window-out
