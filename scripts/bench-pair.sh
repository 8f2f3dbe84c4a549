#!/usr/bin/env bash
# Runs one Google Benchmark program of two builds by turns, round after round, and prints
# each benchmark's median real time in both and the ratio new / base, so that a change is
# measured beside its base in one command, under the same load.
#   scripts/bench-pair.sh BASE-PROGRAM NEW-PROGRAM [ROUNDS] [benchmark options...]
# e.g. scripts/bench-pair.sh /tmp/base/build/bench/core/move_bench build/bench/core/move_bench 5
#      --benchmark_filter=OneMove
# GUI benchmarks need QT_QPA_PLATFORM=offscreen, which is set unless another platform is.
set -euo pipefail
base=$1
new=$2
rounds=${3:-5}
shift $(($# < 3 ? $# : 3))
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for round in $(seq "$rounds"); do
    for side in base new; do
        program=$base
        [ $side = new ] && program=$new
        # The console's lines: name, real time and its unit, CPU time and its unit, ...
        "$program" --benchmark_format=console --benchmark_color=false "$@" 2>/dev/null |
            awk -v side=$side '$1 ~ /^BM_/ && $1 !~ /_(mean|median|stddev|cv)$/ && $3 ~ /s$/ {
                print side "," $1 "," $2 "," $3 }' >>"$scratch/times"
    done
    echo "round $round of $rounds done" >&2
done

# Each benchmark's median over every run of every round, per side.
sort -t, -k2,2 -k1,1 -k3,3g "$scratch/times" | awk -F, '
    { key = $2; side = $1; n[key, side]++; v[key, side, n[key, side]] = $3; unit[key] = $4
      if (!(key in seen)) { seen[key] = 1; order[++count] = key } }
    function median(key, side,   m) {
        m = n[key, side]; if (m == 0) return 0
        return m % 2 ? v[key, side, (m + 1) / 2] : (v[key, side, m / 2] + v[key, side, m / 2 + 1]) / 2
    }
    END {
        printf "%-48s %14s %14s %7s\n", "benchmark (median real time)", "base", "new", "ratio"
        for (i = 1; i <= count; i++) {
            key = order[i]; b = median(key, "base"); c = median(key, "new")
            printf "%-48s %11.3f %-2s %11.3f %-2s %7.3f\n", key, b, unit[key], c, unit[key], b ? c / b : 0
        }
    }'
