#!/usr/bin/env bash
# The folders point down only: each includes from itself and the folders below it, in the
# order app, ui, play, classroom, then history and ranking, then files, texts, generator,
# core; the rules and the deal use no Qt. The windows reach the stores only through play: ui
# includes neither history, classroom, ranking nor files.
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A below=(
    [core]=""
    [generator]="core"
    [texts]="generator core"
    [files]="core"
    [history]="files texts generator core"
    [ranking]="files texts generator core"
    [classroom]="history files texts generator core"
    [play]="classroom history ranking files texts generator core"
    [ui]="play texts generator core"
    [app]="ui play classroom history ranking files texts generator core"
)
failed=0
for dir in "${!below[@]}"; do
    while IFS=: read -r file line include; do
        allowed=" $dir ${below[$dir]} "
        target=${include#*\"}
        target=${target%%/*}
        if [[ $allowed != *" $target "* ]]; then
            echo "$file:$line: $dir/ reaches up into $target/"
            failed=1
        fi
    done < <(grep -rnoE '^#include "[a-z_]+/' "$dir" --include='*.h' --include='*.cpp' || true)
done
for dir in core generator; do
    if grep -rnE '^#include <Q' "$dir" --include='*.h' --include='*.cpp'; then
        echo "$dir/ uses Qt"
        failed=1
    fi
done
[ $failed -eq 0 ] || { echo "the folders do not point down only" >&2; exit 1; }
echo "layer check passed"
