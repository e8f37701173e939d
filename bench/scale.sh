#!/usr/bin/env bash
# The engine as the work changes shape: the merge by time against
# LC_ALL=C sort -m -s -k1,1 at 4 to 4,096 files (of 97 KB, and of 49 KB), with
# 20-byte, 20 KB and 2 MB lines, with entries of 1 to 256 lines, and with
# Unix-time and syslog stamps against the same lines stamped ISO; the
# horizontal join against paste -d, at 64 and 512 files; the first byte of a
# syslog merge; peak memory. About 400 MB per set, inputs in the page cache,
# outputs to /dev/null, each ratio from one hyperfine run of the pair.
# Usage: bench/scale.sh [runs]   (data in $BENCH_DATA, default /tmp/varrowby-bench)
source "$(dirname "$0")/common.sh"
runs="${1:-5}"
cd "$BENCH_DATA"
VARROWBY="$VARROWBY_ROOT/build/varrowby"
export LC_ALL=C

ratio() {  # <label> <peer command> <varrowby command> <bar>
    hyperfine -N -w 1 -r "$runs" --export-json "$BENCH_DATA/scale.json" \
        -n peer "bash -c '$2'" -n varrowby "bash -c '$3'" >/dev/null
    print_ratio "$1" "$BENCH_DATA/scale.json" "$4"
}
for files in 4 64 512 4096; do
    make_set "iso-$files" "$files" $((400000000 / files)) iso
done
make_set iso-4096-small 4096 50000 iso  # 49 KB each, 200 MB in all
make_set short-4 4 100000000 short
make_set mid-4 4 100000000 mid
make_set long-4 4 100000000 long
make_set entries-4 4 100000000 entries
make_set unix-4 4 100000000 unix
make_set syslog-4 4 100000000 syslog
make_set web-4 4 100000000 web
make_set json-4 4 100000000 json
make_set column-4 4 100000000 column
make_set split-4 4 100000000 split
make_set local-4 4 100000000 local
make_set spaced-4 4 100000000 spaced
make_set sparse-4 4 100000000 sparse
make_set sparsez-4 4 100000000 sparsez
cat */f*.log > /dev/null

for files in 4 64 512 4096; do
    ratio "merge, $files files vs sort -m" "sort -m -s -k1,1 iso-$files/f*.log > /dev/null" \
        "$VARROWBY --join=time iso-$files/f*.log > /dev/null" "<= 0.8"
done
ratio "merge, 4096 files of 49 KB vs sort -m" "sort -m -s -k1,1 iso-4096-small/f*.log > /dev/null" \
    "$VARROWBY --join=time iso-4096-small/f*.log > /dev/null" "<= 0.8"
ratio "merge, 20-byte lines vs sort -m" "sort -m -s -k1,1 short-4/f*.log > /dev/null" \
    "$VARROWBY --join=time short-4/f*.log > /dev/null" "<= 0.8"
ratio "merge, 20 KB lines vs sort -m" "sort -m -s -k1,1 mid-4/f*.log > /dev/null" \
    "$VARROWBY --join=time mid-4/f*.log > /dev/null" "<= 1.0"
ratio "merge, 2 MB lines vs sort -m" "sort -m -s -k1,1 long-4/f*.log > /dev/null" \
    "$VARROWBY --join=time long-4/f*.log > /dev/null" "<= 1.0"
# The common case: stamps without a zone, read in local time, at the cost of
# UTC, whatever the zone.
for tz in UTC Europe/Berlin; do
    ratio "merge, zone-less ISO under TZ=$tz vs sort -m" "sort -m -s -k1,1 local-4/f*.log > /dev/null" \
        "TZ=$tz $VARROWBY --join=time local-4/f*.log > /dev/null" "<= 0.6"
    # The date and the time are two fields here: sort -m keys on both.
    ratio "merge, zone-less ISO with a blank under TZ=$tz vs sort -m -k1,2" \
        "sort -m -s -k1,2 spaced-4/f*.log > /dev/null" \
        "TZ=$tz $VARROWBY --join=time spaced-4/f*.log > /dev/null" "<= 0.6"
done
ratio "merge, zone-less ISO under TZ=Europe/Berlin vs the same lines with Z" \
    "TZ=Europe/Berlin $VARROWBY --join=time iso-4/f*.log > /dev/null" \
    "TZ=Europe/Berlin $VARROWBY --join=time local-4/f*.log > /dev/null" "<= 1.1"
ratio "merge, a new minute on most lines, zone-less under TZ=Europe/Berlin vs with Z" \
    "TZ=Europe/Berlin $VARROWBY --join=time sparsez-4/f*.log > /dev/null" \
    "TZ=Europe/Berlin $VARROWBY --join=time sparse-4/f*.log > /dev/null" "<= 1.1"
ratio "merge, syslog under TZ=Europe/Berlin vs under TZ=UTC" \
    "TZ=UTC $VARROWBY --join=time syslog-4/f*.log > /dev/null" \
    "TZ=Europe/Berlin $VARROWBY --join=time syslog-4/f*.log > /dev/null" "<= 1.1"
ratio "merge, entries of 1-256 lines vs the ISO merge" "$VARROWBY --join=time iso-4/f*.log > /dev/null" \
    "$VARROWBY --join=time entries-4/f*.log > /dev/null" "-"
ratio "merge, Unix time vs the ISO merge" "$VARROWBY --join=time iso-4/f*.log > /dev/null" \
    "$VARROWBY --join=time unix-4/f*.log > /dev/null" "<= 1.3"
ratio "merge, syslog vs the ISO merge" "$VARROWBY --join=time iso-4/f*.log > /dev/null" \
    "$VARROWBY --join=time syslog-4/f*.log > /dev/null" "<= 1.3"
ratio "merge, web-server stamps vs the ISO merge" "$VARROWBY --join=time iso-4/f*.log > /dev/null" \
    "$VARROWBY --join=time web-4/f*.log > /dev/null" "<= 1.3"
ratio "merge, a count since 1970 in a column after a pid vs the ISO merge" \
    "$VARROWBY --join=time iso-4/f*.log > /dev/null" "$VARROWBY --join=time column-4/f*.log > /dev/null" "<= 1.3"
ratio "merge, date and time under keys of their own vs the ISO merge" \
    "$VARROWBY --join=time iso-4/f*.log > /dev/null" "$VARROWBY --join=time split-4/f*.log > /dev/null" "<= 1.3"
ratio "merge, JSON lines vs the ISO merge" "$VARROWBY --join=time iso-4/f*.log > /dev/null" \
    "$VARROWBY --join=time json-4/f*.log > /dev/null" "<= 1.3"
for files in 64 512; do
    ratio "horizontal, $files files vs paste -d," "paste -d, iso-$files/f*.log > /dev/null" \
        "$VARROWBY --join=horizontal --separator=, iso-$files/f*.log > /dev/null" "<= 0.5"
done

# The first byte of a syslog merge: stamps without a year need no pass
# through. Into a file (standard output redirected to one, as a reader that
# follows it sees) the merge starts at once: what it wrote can be taken back
# should a file turn out to be out of order. Into a pipe, which cannot take
# back what it was given, each file's order is checked first.
first_ms=$(for k in $(seq "$runs"); do
    "$BENCH_BIN/varrowby-first-byte" "$BENCH_DATA/first.out" "$VARROWBY" --join=time syslog-4/f*.log
done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "first byte of a 400 MB syslog merge into a file ${first_ms} ms, median (bar 50 ms)"
first=$(hyperfine -N -w 1 -r "$runs" --export-json "$BENCH_DATA/first.json" \
    "bash -c '$VARROWBY --join=time syslog-4/f*.log | head -c 1 > /dev/null'" >/dev/null &&
    mean_seconds "$BENCH_DATA/first.json" 0)
awk -v s="$first" 'BEGIN { printf "first byte of a 400 MB syslog merge into a pipe, order checked first %.0f ms\n", s * 1000 }'

for set in iso-4 iso-4096 long-4 json-4; do
    for join in time horizontal; do
        peak_kb=$(/usr/bin/time -f %M "$VARROWBY" --join=$join $set/f*.log 2>&1 >/dev/null | tail -1)
        awk -v s="$set" -v j="$join" -v p="$peak_kb" \
            'BEGIN { printf "%s --join=%s peak memory %.0f MB (bar 64 MB)\n", s, j, p * 1024 / 1e6 }'
    done
done
# The merges agree with sort -m.
cmp -s <("$VARROWBY" --join=time iso-512/f*.log) <(sort -m -s -k1,1 iso-512/f*.log) &&
    echo "512-file merge matches sort -m" || echo "512-file merge DIFFERS from sort -m"
