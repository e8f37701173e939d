#!/usr/bin/env bash
# The engine as the work changes shape: the merge by time against
# LC_ALL=C sort -m -s -k1,1 at 4 to 4,096 files, with 20-byte and 2 MB lines,
# with entries of 1 to 256 lines, and with Unix-time and syslog stamps against
# the same lines stamped ISO; the horizontal join against paste -d, at 64 and
# 512 files; the first byte of a syslog merge; peak memory. About 400 MB per
# set, inputs in the page cache, outputs to /dev/null, each ratio from one
# hyperfine run of the pair.
# Usage: bench/scale.sh [runs]   (data in $BENCH_DATA, default /tmp/varrowby-bench)
source "$(dirname "$0")/common.sh"
runs="${1:-5}"
cd "$BENCH_DATA"
VARROWBY="$VARROWBY_ROOT/build/varrowby"
export LC_ALL=C

# make_set <folder> <files> <bytes per file> <shape>: files whose k-th lines
# interleave in list order. Shapes: iso (about 100-byte lines), unix (with
# microseconds), syslog, web (a web server's access log), json (JSON lines),
# short (20-byte lines), long (2 MB lines), entries (1 to 256 lines each).
make_set() {
    local dir="$1" files="$2" bytes="$3" shape="$4"
    [ -f "$dir/.complete" ] && return
    rm -rf "$dir" && mkdir -p "$dir"
    awk -v dir="$dir" -v files="$files" -v bytes="$bytes" -v shape="$shape" 'BEGIN {
        pad = "x"; while (length(pad) < 2000000) pad = pad pad
        split("31 28 31 30 31 30 31 31 30 31 30 31", dim, " ")
        for (k = 0; k < files; k++) {
            name = sprintf("%s/f%05d.log", dir, k); written = 0
            for (i = 0; written < bytes; i++) {
                s = i * files + k
                if (shape == "unix") line = sprintf("%d.%06d worker-%03d handled request %09d in %4d ms ok", 1765620000 + int(s / 1000), s % 1000 * 1000, s % 512, s, s % 9973)
                else if (shape == "syslog") line = sprintf("Dec %2d %02d:%02d:%02d host app[%d]: handled request %09d in %4d ms", 13 + int(s / 86400000), int(s / 3600000) % 24, int(s / 60000) % 60, int(s / 1000) % 60, s % 977, s, s % 9973)
                else if (shape == "short") line = sprintf("%d %08d", 1700000000 + s, s % 100000000)
                else if (shape == "web") line = sprintf("10.0.%d.%d - - [%02d/Dec/2026:%02d:%02d:%02d +0000] \"GET /r/%09d HTTP/1.1\" 200 %d", s % 256, k % 256, 13 + int(s / 86400000), int(s / 3600000) % 24, int(s / 60000) % 60, int(s / 1000) % 60, s, s % 9973)
                else if (shape == "local" || shape == "spaced") line = sprintf("2026-12-13%s%02d:%02d:%02d.%03d INFO worker-%03d handled request %09d in %4d ms ok", shape == "local" ? "T" : " ", int(s / 3600000) % 24, int(s / 60000) % 60, int(s / 1000) % 60, s % 1000, s % 512, s, s % 9973)
                else if (shape == "sparse" || shape == "sparsez") {
                    # A line every 5 s over most of 2026, outside the hour
                    # skipped when summer time begins
                    t = s * 5; d = int(t / 86400); m = 1
                    while (d >= dim[m]) { d -= dim[m]; m++ }
                    if (m == 3 && d == 28 && int(t / 3600) % 24 == 2) continue
                    line = sprintf("2026-%02d-%02d %02d:%02d:%02d%s INFO worker-%03d handled request %09d in %4d ms ok", m, d + 1, int(t / 3600) % 24, int(t / 60) % 60, t % 60, shape == "sparsez" ? "Z" : "", s % 512, s, s % 9973)
                }
                else if (shape == "column") line = sprintf("%d %d.%06d handled request %09d in %4d ms ok", 4000 + s % 977, 1765620000 + int(s / 1000), s % 1000 * 1000, s, s % 9973)
                else if (shape == "split") line = sprintf("date=2026-12-13 time=%02d:%02d:%02d.%03d worker=%03d msg=\"handled request %09d in %4d ms ok\"", int(s / 3600000) % 24, int(s / 60000) % 60, int(s / 1000) % 60, s % 1000, s % 512, s, s % 9973)
                else if (shape == "json") line = sprintf("{\"ts\":\"2026-12-13T%02d:%02d:%02d.%03dZ\",\"level\":\"info\",\"worker\":%d,\"msg\":\"handled request %09d in %d ms\"}", int(s / 3600000) % 24, int(s / 60000) % 60, int(s / 1000) % 60, s % 1000, s % 512, s, s % 9973)
                else {
                    line = sprintf("2026-12-13T%02d:%02d:%02d.%03dZ worker-%03d handled request %09d in %4d ms ok", int(s / 3600000) % 24, int(s / 60000) % 60, int(s / 1000) % 60, s % 1000, s % 512, s, s % 9973)
                    if (shape == "long") line = line " " substr(pad, 1, 2000000)
                    if (shape == "entries") for (j = 0; j < s % 256; j++) line = line "\n    at frame " j " of request " s
                }
                print line > name; written += length(line) + 1
            }
            close(name)
        } }'
    touch "$dir/.complete"
}
ratio() {  # <label> <peer command> <varrowby command> <bar>
    hyperfine -N -w 1 -r "$runs" --export-json "$BENCH_DATA/scale.json" \
        -n peer "bash -c '$2'" -n varrowby "bash -c '$3'" >/dev/null
    print_ratio "$1" "$BENCH_DATA/scale.json" "$4"
}
for files in 4 64 512 4096; do
    make_set "iso-$files" "$files" $((400000000 / files)) iso
done
make_set short-4 4 100000000 short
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
ratio "merge, 20-byte lines vs sort -m" "sort -m -s -k1,1 short-4/f*.log > /dev/null" \
    "$VARROWBY --join=time short-4/f*.log > /dev/null" "<= 0.8"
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
