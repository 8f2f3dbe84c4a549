#!/usr/bin/env bash
# Times the game's start-up, from exec to the main window's first paint, and measures its
# peak memory (whole process), beside a bare Qt main window with 60 buttons, run alternately
# in the same script. Prints the medians and the ratios game / bare.
#   scripts/bench-startup.sh [build-dir] [runs]     (default: build, 15)
# Runs on a virtual X display (Xvfb) when there is one to start, else offscreen; set
# QT_QPA_PLATFORM=offscreen to choose the latter.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-15}
probes=$build/bench/ui
for p in run_measure startup_probe bare_window_probe; do
    [ -x "$probes/$p" ] || { echo "missing $probes/$p: build with -DMOJI_BENCH=ON" >&2; exit 1; }
done

xvfb=
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true; }
trap cleanup EXIT
if [ "${QT_QPA_PLATFORM:-}" != offscreen ] && command -v Xvfb >/dev/null; then
    display=:$((150 + RANDOM % 100))
    while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=:$((${display#:} + 1)); done
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=$display
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
    unset QT_QPA_PLATFORM
    platform="xcb on Xvfb $display"
else
    export QT_QPA_PLATFORM=offscreen
    platform=offscreen
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

game_ms=() game_kib=() bare_ms=() bare_kib=()
# What the probes print (the offscreen platform's notes) is not the figure.
measure() { "$probes/run_measure" "$probes/$1" 2>/dev/null; }
measure startup_probe >/dev/null      # warm the page cache
measure bare_window_probe >/dev/null
for _ in $(seq "$runs"); do
    read -r ms kib < <(measure startup_probe)
    game_ms+=("$ms") game_kib+=("$kib")
    read -r ms kib < <(measure bare_window_probe)
    bare_ms+=("$ms") bare_kib+=("$kib")
done

gm=$(printf '%s\n' "${game_ms[@]}" | median)
bm=$(printf '%s\n' "${bare_ms[@]}" | median)
gk=$(printf '%s\n' "${game_kib[@]}" | median)
bk=$(printf '%s\n' "${bare_kib[@]}" | median)
echo "start-up to first paint and peak memory, median of $runs runs each, $platform"
awk -v gm="$gm" -v bm="$bm" -v gk="$gk" -v bk="$bk" 'BEGIN {
    printf "%-22s %12s %14s\n", "", "start-up ms", "peak MiB"
    printf "%-22s %12.1f %14.1f\n", "game (moji)", gm, gk / 1024
    printf "%-22s %12.1f %14.1f\n", "bare Qt, 60 buttons", bm, bk / 1024
    printf "%-22s %12.2f %14.2f\n", "ratio game / bare", gm / bm, gk / bk
}'
