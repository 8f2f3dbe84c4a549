#!/usr/bin/env bash
# Times the game's start-up, from exec to the main window's first paint, and measures its
# peak memory (whole process), beside a bare Qt main window with 60 buttons and the same
# window drawing Japanese in the game's face, run alternately in the same script; then times
# the first opening of 学習の記録 (plugin load included) on a generated record of 10,000
# games, each run a process of its own. Prints the medians and the ratios game / bare.
# Given a second build (say of an older commit, with the same probes), it measures that
# build's game alternately with this one's and prints the ratios game / base too.
#   scripts/bench-startup.sh [build-dir] [runs] [base-build-dir]     (default: build, 15)
# Runs on a virtual X display (Xvfb) when there is one to start, else offscreen; set
# QT_QPA_PLATFORM=offscreen to choose the latter.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-15}
base=${3:-}
probes=$build/bench/ui
for p in $probes/run_measure $probes/startup_probe $probes/bare_window_probe \
         $build/app/statistics_open_probe $build/bench/history/history_bench \
         ${base:+$base/bench/ui/startup_probe $base/app/statistics_open_probe \
                 $base/bench/history/history_bench}; do
    [ -x "$p" ] || { echo "missing $p: build with -DMOJI_BENCH=ON" >&2; exit 1; }
done

scratch=$(mktemp -d)
. scripts/virtual-display.sh
cleanup() { stop_virtual_display; rm -rf "$scratch"; }
trap cleanup EXIT
if [ "${QT_QPA_PLATFORM:-}" != offscreen ] && command -v Xvfb >/dev/null; then
    start_virtual_display 1280x1024x24
    unset QT_QPA_PLATFORM
    platform="xcb on Xvfb $DISPLAY"
else
    export QT_QPA_PLATFORM=offscreen
    platform=offscreen
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# Each build opens a record of the same generated games that its own benchmark wrote, at the
# layout that build keeps: a build never reads a record laid out by a newer one.
declare -A records=([game]=$scratch/game/history.sqlite [base]=$scratch/base/history.sqlite)
mkdir -p "$scratch/game" "$scratch/base"
"$build/bench/history/history_bench" --make-record="${records[game]}"
[ -z "$base" ] || "$base/bench/history/history_bench" --make-record="${records[base]}"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Each figure gathers one value a run under its name: <name>_ms, <name>_kib.
declare -A values
note() { values[$1]+="$2 "; }
# What the probes print (the offscreen platform's notes) is not the figure.
measure() {  # name program [args...]: start-up ms and peak KiB
    local ms kib
    read -r ms kib < <("$probes/run_measure" "${@:2}" 2>/dev/null)
    note "$1_ms" "$ms"
    note "$1_kib" "$kib"
}
open_statistics() {  # name build: ms from 学習の記録 to its painted window
    note "$1_open" "$(timeout 30 "$2/app/statistics_open_probe" "${records[$1]}" 2>/dev/null)"
}
run() {
    case $1 in
        game) measure game "$probes/startup_probe" ;;
        bare) measure bare "$probes/bare_window_probe" ;;
        japanese) measure japanese "$probes/bare_window_probe" --japanese ;;
        base) measure base "$base/bench/ui/startup_probe" ;;
        game_open) open_statistics game "$build" ;;
        base_open) open_statistics base "$base" ;;
    esac
}
# In another order each round, so that none always follows the heaviest.
round() {
    for task in $(printf '%s\n' game bare japanese game_open ${base:+base base_open} | shuf); do
        run "$task"
    done
}
round >/dev/null  # warm the page cache
values=()
for _ in $(seq "$runs"); do round; done
m() { printf '%s\n' ${values[$1]} | median; }

echo "start-up to first paint and peak memory, median of $runs runs each, $platform"
[ -z "$base" ] || echo "base game: $base"
printf '%-26s %12s %10s\n' "" "start-up ms" "peak MiB"
row() { awk -v n="$1" -v ms="$(m "$2_ms")" -v kib="$(m "$2_kib")" \
            'BEGIN { printf "%-26s %12.1f %10.1f\n", n, ms, kib / 1024 }'; }
ratio() { awk -v n="$1" -v a="$(m "$2_ms")" -v b="$(m "$3_ms")" -v c="$(m "$2_kib")" \
              -v d="$(m "$3_kib")" 'BEGIN { printf "%-26s %12.2f %10.2f\n", n, a / b, c / d }'; }
row "game (moji)" game
row "bare Qt, 60 buttons" bare
row "bare Qt, Japanese face" japanese
[ -z "$base" ] || row "base game" base
ratio "ratio game / bare" game bare
ratio "ratio game / Japanese" game japanese
[ -z "$base" ] || ratio "ratio game / base" game base
echo
echo "first opening of 学習の記録, plugin load included, 10,000 games, median of $runs runs"
awk -v g="$(m game_open)" 'BEGIN { printf "%-26s %12.1f ms\n", "game (moji)", g }'
[ -z "$base" ] || awk -v g="$(m game_open)" -v b="$(m base_open)" -v n="base game" \
    'BEGIN { printf "%-26s %12.1f ms\n%-26s %12.2f\n", n, b, "ratio game / base", g / b }'
