#!/usr/bin/env bash
# Takes pictures of the game's windows at their design size, in Japanese and in English, on a
# virtual X display: the main window before a deal and with a numbered board, the help window,
# the ranking list, 学習の記録 on an empty record and the class window on an empty folder.
# Given a second build, takes the same pictures of it and counts the pixels that differ.
#   scripts/window-pictures.sh OUT-DIR [build-dir] [base-build-dir]     (default build: build)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
build=${2:-build}
base=${3:-}
for tool in Xvfb xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/install-deps.sh test)" >&2; exit 1; }
done

. scripts/virtual-display.sh
scratch=$(mktemp -d)
game=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    stop_virtual_display
    rm -rf "$scratch"
}
trap cleanup EXIT
start_virtual_display 1600x1400x24
unset QT_QPA_PLATFORM

# start NAME BIN ARGS...: a game of its own settings, record and class folder, its window shown.
start() {
    local home=$scratch/$1
    rm -rf "$home"
    mkdir -p "$home/config" "$home/data" "$home/class"
    shift
    XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data "$@" >/dev/null 2>&1 &
    game=$!
}
stop() {
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    game=
}
# shoot TITLE FILE [SECONDS]: the newest window of the game named TITLE, once it has
# settled (0.6 s by default; less where a clock runs, so that it still reads 0:00:00).
shoot() {
    local window
    window=$(xdotool search --sync --onlyvisible --pid "$game" --name "$1" | tail -n 1)
    xdotool mousemove 1590 1390
    sleep "${3:-0.6}"
    import -window "$window" "$2"
}
# keys TITLE KEYS: the keys pressed on the newest window of the game named TITLE.
keys() {
    local window
    window=$(xdotool search --sync --onlyvisible --pid "$game" --name "$1" | tail -n 1)
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    sleep 0.3
    xdotool key --window "$window" "$2"
}

pictures() {
    local bin=$1 dir=$2 lang main help results record class
    mkdir -p "$dir"
    for lang in ja en; do
        if [ $lang = ja ]; then
            main='Orvane' help='Tarnel' results='結果一覧' record='学習の記録' class='クラスの記録'
        else
            main='Orvane' help='Tarnel' results='Results' record='Learning record' class='Class record'
        fi
        start $lang "$bin" --lang $lang
        shoot "$main" "$dir/$lang-main.png"
        # Each window beside the game is put away (Escape) before the next opens, so that
        # none covers the next one's picture.
        keys "$main" F1
        shoot "$help" "$dir/$lang-help.png"
        keys "$help" Escape
        keys "$main" ctrl+h
        shoot "$results" "$dir/$lang-ranking.png"
        keys "$results" Escape
        keys "$main" ctrl+r
        shoot "$record" "$dir/$lang-record.png"
        stop
        start $lang "$bin" --lang $lang --level 2 --form 4 --board 4711
        shoot "$main" "$dir/$lang-board.png" 0
        stop
        start $lang "$bin" --lang $lang --teacher --class "$scratch/$lang/class"
        shoot "$class" "$dir/$lang-class.png"
        stop
    done
}

pictures "$build/app/moji" "$out/new"
[ -n "$base" ] || { echo "pictures in $out/new"; exit 0; }
pictures "$base/app/moji" "$out/base"
status=0
# The clock of a dealt board runs: its button is left out of the comparison.
masked() {
    case $(basename "$1") in
        *-board.png)
            local height top
            height=$(identify -format %h "$1")
            top=$((height - 540 + 8))
            convert "$1" -fill black -draw "rectangle 344,$top 497,$((top + 33))" "$2"
            ;;
        *) cp "$1" "$2" ;;
    esac
}
for picture in "$out"/new/*.png; do
    name=$(basename "$picture")
    masked "$picture" "$scratch/new.png"
    masked "$out/base/$name" "$scratch/base.png"
    differ=$(compare -metric AE "$scratch/new.png" "$scratch/base.png" "$out/diff-$name" 2>&1 || true)
    echo "$name: $differ pixels differ"
    [ "$differ" = 0 ] || status=1
done
exit $status
