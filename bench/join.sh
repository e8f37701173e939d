#!/usr/bin/env bash
# The join against cat (vertical, 4 x 100 MB) and paste -d, (horizontal,
# 4 x 2 M lines), inputs in the page cache, timed side by side with hyperfine.
# Usage: bench/join.sh [runs]   (data in $BENCH_DATA, default /tmp/varrowby-bench)
source "$(dirname "$0")/common.sh"
runs="${1:-7}"
cd "$BENCH_DATA"
VARROWBY="$VARROWBY_ROOT/build/varrowby"

# The horizontal inputs carry ISO timestamps in time order in their first field, so
# the merge by time has a peer in sort -m; files of an older layout are made anew.
[ -f h-timed ] || rm -f h?.log
for k in 1 2 3 4; do
    # 100,000,000 bytes of 99-character base64 lines
    [ -s "v$k.log" ] || head -c 74250000 /dev/urandom | base64 -w 99 > "v$k.log"
    [ -s "h$k.log" ] || awk -v k="$k" 'BEGIN { for (i = 0; i < 2000000; i++) {
        us = i * 18000 + k * 4500
        printf "2026-12-13T%02d:%02d:%02d.%06dZ file%d INFO worker-%03d handled request %09d in %4d ms ok\n",
               int(us / 3600000000), int(us / 60000000) % 60, int(us / 1000000) % 60, us % 1000000,
               k, i % 512, i * 7 + k, i % 9973 } }' > "h$k.log"
done
touch h-timed
cat v1.log v2.log v3.log v4.log h1.log h2.log h3.log h4.log > /dev/null  # into the page cache
# Every timed run starts with nothing left to write back ("sync"): the join puts
# its file on disk before it replaces the old one, and another command's unwritten
# gigabytes would otherwise be waited for in its place.
echo "vertical input: $(du -cb v?.log | tail -1 | cut -f1) bytes; horizontal input: $(du -cb h?.log | tail -1 | cut -f1) bytes, $(wc -l < h1.log) lines each"

hyperfine -N -w 1 -r "$runs" --prepare sync --export-json vertical.json \
    -n cat "bash -c 'cat v1.log v2.log v3.log v4.log > out-cat.log'" \
    -n varrowby "$BENCH_BIN/varrowby-join-bench vertical out-v.log v1.log v2.log v3.log v4.log" >/dev/null
hyperfine -N -w 1 -r "$runs" --prepare sync --export-json horizontal.json \
    -n paste "bash -c 'paste -d, h1.log h2.log h3.log h4.log > out-paste.log'" \
    -n varrowby "$BENCH_BIN/varrowby-join-bench horizontal , out-h.log h1.log h2.log h3.log h4.log" >/dev/null

hyperfine -N -w 1 -r "$runs" --prepare sync --export-json merge.json \
    -n "sort -m" "bash -c 'LC_ALL=C sort -m -s -k1,1 h1.log h2.log h3.log h4.log > out-sort.log'" \
    -n varrowby "$BENCH_BIN/varrowby-join-bench time out-m.log h1.log h2.log h3.log h4.log" >/dev/null

# The command line, streaming into standard output as the peers do; compressed
# copies of the vertical inputs against zcat, bzcat, xzcat and zstdcat.
for k in 1 2 3 4; do
    [ -s "v$k.log.gz" ] || gzip -1 -k -f "v$k.log"
    [ -s "v$k.log.bz2" ] || bzip2 -1 -k -f "v$k.log"
    [ -s "v$k.log.xz" ] || xz -1 -T1 -k -f "v$k.log"
    [ -s "v$k.log.zst" ] || zstd -q -1 -k -f "v$k.log"
done
hyperfine -N -w 1 -r "$runs" --prepare sync --export-json cli-vertical.json \
    -n cat "bash -c 'cat v1.log v2.log v3.log v4.log > out-cat.log'" \
    -n varrowby "bash -c '$VARROWBY v1.log v2.log v3.log v4.log > out-cli.log'" >/dev/null
hyperfine -N -w 1 -r "$runs" --prepare sync --export-json cli-horizontal.json \
    -n paste "bash -c 'paste -d, h1.log h2.log h3.log h4.log > out-paste.log'" \
    -n varrowby "bash -c '$VARROWBY --join=horizontal --separator=, h1.log h2.log h3.log h4.log > out-cli.log'" >/dev/null
hyperfine -N -w 1 -r "$runs" --prepare sync --export-json cli-zcat.json \
    -n zcat "bash -c 'zcat v1.log.gz v2.log.gz v3.log.gz v4.log.gz > out-cat.log'" \
    -n varrowby "bash -c '$VARROWBY v1.log.gz v2.log.gz v3.log.gz v4.log.gz > out-cli.log'" >/dev/null
for peer in bzcat:bz2 xzcat:xz zstdcat:zst; do
    tool="${peer%%:*}" ext="${peer##*:}"
    hyperfine -N -w 1 -r "$runs" --export-json "cli-$tool.json" \
        -n "$tool" "bash -c '$tool v1.log.$ext v2.log.$ext v3.log.$ext v4.log.$ext > /dev/null'" \
        -n varrowby "bash -c '$VARROWBY v1.log.$ext v2.log.$ext v3.log.$ext v4.log.$ext > /dev/null'" >/dev/null
done
# The merge by time against sort -m, both writing to /dev/null: the work itself.
hyperfine -N -w 1 -r "$runs" --export-json merge-null.json \
    -n "sort -m" "bash -c 'LC_ALL=C sort -m -s -k1,1 h1.log h2.log h3.log h4.log > /dev/null'" \
    -n varrowby "bash -c '$VARROWBY --join=time h1.log h2.log h3.log h4.log > /dev/null'" >/dev/null

# The common case: the same stamps without a zone, read as local time (the
# zone's offset looked up once per minute, and under TZ=Europe/Berlin too).
for k in 1 2 3 4; do
    [ -s "l$k.log" ] || sed 's/^\([^ ]*\)Z /\1 /' "h$k.log" > "l$k.log"
done
hyperfine -N -w 1 -r "$runs" --export-json merge-local.json \
    -n "sort -m" "bash -c 'LC_ALL=C sort -m -s -k1,1 l1.log l2.log l3.log l4.log > /dev/null'" \
    -n varrowby "bash -c 'TZ=Europe/Berlin $VARROWBY --join=time l1.log l2.log l3.log l4.log > /dev/null'" >/dev/null
hyperfine -N -w 1 -r "$runs" --export-json merge-local-vs-z.json \
    -n "with Z" "bash -c 'TZ=Europe/Berlin $VARROWBY --join=time h1.log h2.log h3.log h4.log > /dev/null'" \
    -n "zone-less" "bash -c 'TZ=Europe/Berlin $VARROWBY --join=time l1.log l2.log l3.log l4.log > /dev/null'" >/dev/null

print_ratio "vertical 4 x 100 MB vs cat" vertical.json "<= 1.1"
print_ratio "horizontal 4 x 2 M lines vs paste -d," horizontal.json "<= 0.6"
print_ratio "merge by time 4 x 2 M lines vs sort -m" merge.json "<= 0.8"
print_ratio "command line, vertical vs cat" cli-vertical.json "<= 1.1"
print_ratio "command line, horizontal vs paste -d," cli-horizontal.json "<= 0.6"
print_ratio "command line, 4 x .gz vs zcat" cli-zcat.json "<= 1.1"
print_ratio "command line, 4 x .bz2 vs bzcat" cli-bzcat.json "<= 1.1"
print_ratio "command line, 4 x .xz vs xzcat" cli-xzcat.json "<= 1.1"
print_ratio "command line, 4 x .zst vs zstdcat" cli-zstdcat.json "<= 1.1"
print_ratio "merge by time vs sort -m, both to /dev/null" merge-null.json "<= 0.7"
print_ratio "merge, zone-less local stamps vs sort -m" merge-local.json "<= 0.6"
print_ratio "merge, zone-less vs the same lines with Z" merge-local-vs-z.json "<= 1.1"

input=$(du -cb h?.log | tail -1 | cut -f1)
peak_kb=$(/usr/bin/time -f %M "$BENCH_BIN/varrowby-join-bench" horizontal , out-h.log h1.log h2.log h3.log h4.log 2>&1 >/dev/null | tail -1)
awk -v p="$peak_kb" -v i="$input" 'BEGIN {
    bar = 1.5 * i + 50e6
    printf "horizontal peak memory %.0f MB for %.0f MB input (bar %.0f MB)\n", p * 1024 / 1e6, i / 1e6, bar / 1e6 }'

merge_kb=$(/usr/bin/time -f %M "$VARROWBY" --join=time h1.log h2.log h3.log h4.log 2>&1 >/dev/null | tail -1)
awk -v p="$merge_kb" 'BEGIN { printf "merge by time peak memory %.0f MB (bar 64 MB)\n", p * 1024 / 1e6 }'

# A systemd journal of 1,000,000 entries read as text, against journalctl writing the
# same lines; both to /dev/null. The journal is made from export format.
if [ ! -s bench.journal ] && [ -x /usr/lib/systemd/systemd-journal-remote ]; then
    awk 'BEGIN { for (i = 0; i < 1000000; i++)
        printf "__REALTIME_TIMESTAMP=%d\n_HOSTNAME=web1\nSYSLOG_IDENTIFIER=orders\n_PID=%d\n_SYSTEMD_UNIT=orders.service\nMESSAGE=handled request %09d in %d ms\n\n",
               1796119200000000 + i * 1000, 100 + i % 7, i, i % 997 }' > bench.export
    /usr/lib/systemd/systemd-journal-remote -o "$BENCH_DATA/bench.journal" bench.export >/dev/null 2>&1
    rm -f bench.export
fi
if [ -s bench.journal ]; then
    hyperfine -N -w 1 -r "$runs" --export-json journal.json \
        -n journalctl "bash -c 'journalctl --file bench.journal -o short-iso-precise > /dev/null'" \
        -n varrowby "bash -c '$VARROWBY bench.journal > /dev/null'" >/dev/null
    print_ratio "a journal of 1 M entries vs journalctl" journal.json "-"
    cmp -s <(journalctl --file bench.journal -o short-iso-precise) <("$VARROWBY" bench.journal) &&
        echo "journal text matches journalctl" || echo "journal text DIFFERS from journalctl"
fi

# The outputs must agree with the peers (paste and sort write LF where the window's join writes CR LF).
cmp -s <(tr -d '\r' < out-h.log) out-paste.log && echo "horizontal output matches paste -d," || echo "horizontal output DIFFERS from paste"
cmp -s <(tr -d '\r' < out-m.log) out-sort.log && echo "merge output matches sort -m" || echo "merge output DIFFERS from sort -m"
rm -f out-cat.log out-v.log out-h.log out-paste.log out-m.log out-sort.log out-cli.log

# Through the real window (offscreen): click to "Done." against the engine alone on
# the same inputs, and the event loop's longest pause meanwhile (bar: 1.1, 100 ms).
# The 1.2 GB vertical join lists the three 400 MB sets of inputs one after another.
export HOME="$BENCH_DATA/home" XDG_CONFIG_HOME="$BENCH_DATA/home/.config" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" window-out
"$BENCH_BIN/varrowby-window-bench" vertical "$runs" window-out v1.log v2.log v3.log v4.log
"$BENCH_BIN/varrowby-window-bench" horizontal "$runs" window-out h1.log h2.log h3.log h4.log
"$BENCH_BIN/varrowby-window-bench" time "$runs" window-out h1.log h2.log h3.log h4.log
"$BENCH_BIN/varrowby-window-bench" vertical 3 window-out v?.log v?.log v?.log
rm -rf window-out
bash "$(dirname "$0")/scale.sh" "$runs"
