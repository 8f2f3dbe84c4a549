#!/usr/bin/env bash
# The folders include each other only along the edges drawn in the README, every one
# pointing down, and along no other: play/ is the one door from the windows to the stores
# (history/, ranking/, classroom/), and the rules and the deal use no Qt. A new edge is a
# change of the house's plan: add it here and to the README's drawing together.
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A edges=(
    [core]=""
    [generator]="core"
    [texts]="core"
    [files]=""
    [history]="files texts core"
    [ranking]="files core"
    [classroom]="history files generator core"
    [play]="classroom history ranking files texts generator core"
    [ui]="play texts generator core"
    [app]="ui history ranking generator core"
)
failed=0
for dir in "${!edges[@]}"; do
    allowed=" $dir ${edges[$dir]} "
    while IFS=: read -r file line include; do
        target=${include#*\"}
        target=${target%%/*}
        if [[ $allowed != *" $target "* ]]; then
            echo "$file:$line: $dir/ includes $target/, which is no edge of the plan"
            failed=1
        fi
    done < <(grep -rnoE '^#include "[a-z_]+/' "$dir" --include='*.h' --include='*.cpp' || true)
done
# An edge of the plan that the code no longer has is taken out of the plan.
for dir in "${!edges[@]}"; do
    for target in ${edges[$dir]}; do
        if ! grep -rqE "^#include \"$target/" "$dir" --include='*.h' --include='*.cpp'; then
            echo "$dir/ -> $target/ is drawn but no file of $dir/ includes $target/"
            failed=1
        fi
    done
done
for dir in core generator; do
    if grep -rnE '^#include <Q' "$dir" --include='*.h' --include='*.cpp'; then
        echo "$dir/ uses Qt"
        failed=1
    fi
done
[ $failed -eq 0 ] || { echo "the folders do not follow the plan" >&2; exit 1; }
echo "layer check passed"
