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
