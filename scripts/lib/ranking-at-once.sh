# shellcheck shell=bash disable=SC2154  # the variables below are the caller's
# Several games saving one moji.rnk at once from two mounts of a file server, each game a
# process of its own user; sourced by scripts/test-network-folder.sh, which sets $players,
# $saves, $logins (the users, the first of whom owns the file), $pupils (how many of them),
# $bin (ranking_save_as_player), $scratch and $brick (where the volume keeps its files).

# FOLDER MOUNT MOUNT: $players games save into FOLDER/moji.rnk on the volume at once, by
# turns through one mount and the other, $saves times each. Each takes one second off the
# time of a place of its own at every save, so that a save made over another's stale bytes
# puts the other's second back. What the file holds is read on the brick itself. Leaves in
# $lost the results said saved that the file does not hold, in $refused the saves the
# games said failed, and in $wrong what else went wrong.
save_at_once() {
    local folder=$1 p mount status said saved seconds kept strays
    local pids=()
    install -d -m 1777 "$2/$folder"
    for p in $(seq 75); do printf '          \x10\x0e'; done >"$2/$folder/moji.rnk"  # 3600 s
    # The first player's, who replaces it whole; the others may only write over it.
    chown "${logins[0]}:${logins[0]}" "$2/$folder/moji.rnk"
    chmod 666 "$2/$folder/moji.rnk"
    for p in $(seq 0 $((players - 1))); do
        mount=$2
        [ $((p % 2)) -eq 1 ] && mount=$3
        exec_as "${logins[$((p % pupils))]}" "$bin/ranking_save_as_player" "$mount/$folder/moji.rnk" \
            0 P --tally-saves "$saves" --tally-entry "$p" >"$scratch/player-$p" 2>&1 &
        pids+=($!)
    done
    lost=0
    refused=0
    wrong=
    for p in "${!pids[@]}"; do
        status=0
        wait "${pids[$p]}" || status=$?
        said=$(cat "$scratch/player-$p")
        if [[ $said =~ ^saved\ ([0-9]+)$ ]]; then
            saved=${BASH_REMATCH[1]}
        else
            wrong+=" player $p said '$said' (status $status);"
            continue
        fi
        seconds=$(od -An -t d2 -j $((p * 12 + 10)) -N 2 "$brick/$folder/moji.rnk" | tr -d ' ')
        kept=$((3600 - seconds))
        [ "$saved" -gt "$kept" ] && lost=$((lost + saved - kept))
        [ "$kept" -gt "$saved" ] && wrong+=" player $p: $kept kept of $saved said saved;"
        refused=$((refused + saves - saved))
    done
    strays=$(find "$brick/$folder" -mindepth 1 ! -name moji.rnk -printf '%f ')
    [ -z "$strays" ] || wrong+=" left beside moji.rnk: $strays;"
    return 0
}
