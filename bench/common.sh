# Shared by the benchmark scripts: tools, the optimised build and a data folder.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"
install_missing_packages hyperfine time
build_folder "$VARROWBY_ROOT/build" Release >/dev/null
BENCH_BIN="$VARROWBY_ROOT/build/bench"
BENCH_DATA="${BENCH_DATA:-${TMPDIR:-/tmp}/varrowby-bench}"
mkdir -p "$BENCH_DATA"

# mean_seconds <hyperfine json> <index>
mean_seconds() {
    python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['results'][int(sys.argv[2])]['mean'])" "$1" "$2" 2>/dev/null ||
        grep -o '"mean": *[0-9.e-]*' "$1" | sed -n "$(($2 + 1))p" | sed 's/.*: *//'
}

# ratio <json>: mean of the second command over the first
print_ratio() {
    local label="$1" json="$2" bar="$3"
    local peer ours
    peer=$(mean_seconds "$json" 0)
    ours=$(mean_seconds "$json" 1)
    awk -v l="$label" -v p="$peer" -v o="$ours" -v b="$bar" \
        'BEGIN { printf "%-44s peer %.3f s, varrowby %.3f s, ratio %.2f (bar %s)\n", l, p, o, o / p, b }'
}

# make_set <folder> <files> <bytes per file> <shape>: files whose k-th lines
# interleave in list order. Shapes: iso (about 100-byte lines), unix (with
# microseconds), syslog, web (a web server's access log), json (JSON lines),
# short (20-byte lines), mid (20 KB lines), long (2 MB lines), entries (1 to
# 256 lines each).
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
                    if (shape == "mid") line = line " " substr(pad, 1, 20000)
                    if (shape == "entries") for (j = 0; j < s % 256; j++) line = line "\n    at frame " j " of request " s
                }
                print line > name; written += length(line) + 1
            }
            close(name)
        } }'
    touch "$dir/.complete"
}
