#!/usr/bin/env bash
# Starts the game under a virtual X display, deals a board by clicking the start button, and
# saves a picture of the main window.
#   scripts/screenshot.sh [output.png]      (default docs/screenshot.png)
# MOJI_BIN names the program (default build/app/moji), MOJI_LANG=en or ja its language;
# QT_SCALE_FACTOR=2 and the like are passed on, to look at the window on a denser screen.
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-docs/screenshot.png}
bin=${MOJI_BIN:-build/app/moji}
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/install-deps.sh test)" >&2; exit 1; }
done
[ -x "$bin" ] || { echo "no program at $bin: build it first" >&2; exit 1; }

game=
config=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    stop_virtual_display
    rm -rf "$config"
}
trap cleanup EXIT
. scripts/virtual-display.sh
start_virtual_display 1600x1400x24

unset QT_QPA_PLATFORM
# Settings of their own: the window opens at its design size, not where it was left.
config=$(mktemp -d)
XDG_CONFIG_HOME=$config "$bin" ${MOJI_LANG:+--lang "$MOJI_LANG"} &
game=$!
window=$(xdotool search --sync --limit 1 --name 'Orvane')
sleep 0.5

# The start button's centre: the client area is the bottom 540 (scaled) pixels of the
# window, the button stands at 8, 8 and is 129 x 33.
scale=${QT_SCALE_FACTOR:-1}
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$(awk -v h="$HEIGHT" -v s="$scale" 'BEGIN { print int(h - 540 * s) }')
x=$(awk -v s="$scale" 'BEGIN { print int((8 + 129 / 2) * s) }')
y=$(awk -v m="$menu" -v s="$scale" 'BEGIN { print int(m + (8 + 33 / 2) * s) }')
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 0.2
# Away from the buttons, so that no hover highlight shows in the picture.
xdotool mousemove 1590 1390
sleep 0.5

mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "saved $out (${WIDTH}x${HEIGHT})"
