#!/usr/bin/env bash
# The record's writes on the window's thread, this build beside another (an earlier commit's
# build, say), run in turns so that both meet the same load: the median of each benchmark
# in both and the ratio this / other.
#   bench/history/compare_writes.sh OTHER-BUILD-DIR [BUILD-DIR] [ROUNDS]
# (default: build, 3 rounds of 9 repetitions each). A benchmark one build lacks shows "-".
set -euo pipefail
cd "$(dirname "$0")/../.."
other=${1:?the other build dir}
this=${2:-build}
rounds=${3:-3}
filter='BM_(EmptyTransaction|RecordGame|RecordMistake|RecordPair|WriteGame|WritePair)(/iterations:[0-9]+)?$'
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# One line per repetition: name and real time in microseconds.
run() {
    "$1/bench/history/history_bench" --benchmark_filter="$filter" --benchmark_repetitions=9 \
        --benchmark_format=csv 2>/dev/null |
        awk -F, '/^"BM_/ && $1 !~ /_(mean|median|stddev|cv)"$/ {
            name = $1; gsub(/"|\/repeats:[0-9]+|\/iterations:[0-9]+/, "", name); print name, $3 }'
}
for _ in $(seq "$rounds"); do
    run "$other" >>"$out/other"
    run "$this" >>"$out/this"
done

median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
echo "median real time in µs, $rounds rounds of 9 repetitions each, in turns"
printf '%-22s %12s %12s %8s\n' "" "$other" "$this" "ratio"
for name in $(cut -d' ' -f1 "$out/other" "$out/this" | sort -u); do
    a=$(awk -v n="$name" '$1 == n { print $2 }' "$out/other" | median)
    b=$(awk -v n="$name" '$1 == n { print $2 }' "$out/this" | median)
    awk -v n="$name" -v a="$a" -v b="$b" 'BEGIN {
        r = (a == "-" || b == "-") ? "-" : sprintf("%.2f", b / a)
        printf "%-22s %12s %12s %8s\n", n, a, b, r }'
done
