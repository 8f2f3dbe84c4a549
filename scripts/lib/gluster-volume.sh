# shellcheck shell=bash disable=SC2154  # volume, brick, work and mounts are the caller's
# A GlusterFS volume on this machine for the tests, mounted as several computers would mount
# it; sourced by scripts/test-network-folder.sh. Before sourcing, set
#   volume   the volume's name          brick    its brick, a folder of its own
#   work     a folder for glusterd's PID file and the logs
#   mounts   the folder the mounts go in, made here for root alone to own
# then call gluster_start; gluster_mount NAME [OPTIONS] mounts the volume at $mounts/NAME;
# gluster_clean unmounts, stops and deletes the volume, and stops the glusterd that
# gluster_start started (one that ran already is used and left running). gluster_start
# clears what a run killed before its end left, so the same test can run again at once.
# Words go through say and die, which the test defines.

glusterd_pid=  # glusterd when this run, or an earlier one with the same $work, started it
glusterd_launched=

gone() {  # PID: ended, or a zombie waiting for its parent
    [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]
}

gluster_unmount() {
    mountpoint -q "$1" || return 0
    local _
    for _ in $(seq 20); do
        umount "$1" 2>/dev/null && return 0
        sleep 0.5
    done
    echo "gluster-volume.sh: $1 stayed busy; unmounted lazily" >&2
    umount -l "$1"
}

volume_exists() {
    gluster --mode=script volume info "$volume" >/dev/null 2>&1
}

gluster_remove_volume() {
    volume_exists || return 0
    gluster --mode=script volume stop "$volume" force >/dev/null 2>&1
    gluster --mode=script volume delete "$volume" >/dev/null ||
        echo "gluster-volume.sh: volume $volume could not be deleted" >&2
}

# The PID glusterd writes once it runs as a daemon, within 10 s.
glusterd_pid_file() {
    local _
    for _ in $(seq 100); do
        [ -s "$work/glusterd.pid" ] && break
        sleep 0.1
    done
    cat "$work/glusterd.pid" 2>/dev/null
}

gluster_stop_glusterd() {
    local _
    # Interrupted while glusterd was starting, before it told its PID.
    [ -z "$glusterd_pid" ] && [ -n "$glusterd_launched" ] && glusterd_pid=$(glusterd_pid_file)
    [ -n "$glusterd_pid" ] || return 0
    # The hooks glusterd runs after a volume is deleted end first.
    for _ in $(seq 100); do
        [ -z "$(ps -o pid= --ppid "$glusterd_pid" 2>/dev/null)" ] && break
        sleep 0.1
    done
    kill "$glusterd_pid" 2>/dev/null
    for _ in $(seq 100); do
        gone "$glusterd_pid" && break
        sleep 0.1
    done
    gone "$glusterd_pid" || kill -9 "$glusterd_pid" 2>/dev/null
    rm -f "$work/glusterd.pid"
}

# Every mount under $mounts: the names this run mounted and any a killed run left.
gluster_mount_points() {
    local m
    for m in "$mounts"/*/; do
        [ -d "$m" ] && echo "${m%/}"
    done
}

# Also after a failure or an interruption; says what it could not clear, and answers 1 then.
gluster_clean() {
    local m left=
    while read -r m; do
        gluster_unmount "$m"
        rmdir "$m" 2>/dev/null
    done < <(gluster_mount_points)
    gluster_remove_volume
    gluster_stop_glusterd
    rmdir "$mounts" 2>/dev/null
    rm -rf "$brick"
    while read -r m; do
        mountpoint -q "$m" && left+=" $m mounted;"
    done < <(gluster_mount_points)
    pgrep -f -- "--volfile-id $volume\\." >/dev/null && left+=" a brick of $volume runs;"
    [ -n "$glusterd_pid" ] && ! gone "$glusterd_pid" && left+=" glusterd $glusterd_pid runs;"
    if [ -n "$left" ]; then
        echo "gluster-volume.sh: left behind:$left" >&2
        return 1
    fi
    say "cleaned up: nothing mounted, volume $volume deleted${glusterd_pid:+, glusterd $glusterd_pid stopped}"
}

gluster_start_glusterd() {
    local pid='' p _
    for p in $(pgrep -x glusterd || true); do
        gone "$p" || pid=$p
    done
    if [ -n "$pid" ]; then
        if [ "$(cat "$work/glusterd.pid" 2>/dev/null)" = "$pid" ]; then
            glusterd_pid=$pid
            say "glusterd $pid, left by an earlier run of this test, is used and stopped at the end"
        else
            say "glusterd already runs (process $pid): used, and left running"
        fi
    else
        # A session of its own, so that an interruption of the test (Ctrl-C reaches the
        # whole process group) cannot stop it halfway through its start.
        rm -f "$work/glusterd.pid"
        glusterd_launched=1
        setsid glusterd --pid-file="$work/glusterd.pid" --log-file="$work/glusterd.log" ||
            die "glusterd did not start (see $work/glusterd.log)"
        glusterd_pid=$(glusterd_pid_file)
        [ -n "$glusterd_pid" ] || die "glusterd wrote no PID (see $work/glusterd.log)"
        say "glusterd started, process $glusterd_pid"
    fi
    for _ in $(seq 150); do
        gluster --mode=script volume list >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    die "glusterd does not answer (see $work/glusterd.log)"
}

# glusterd, and a new volume on a new brick, started; the brick named by the machine's
# host name, since gluster refuses localhost and 127.0.0.1 there.
gluster_start() {
    local m
    mkdir -p "$work"
    if [ -L "$mounts" ] || { [ -e "$mounts" ] && ! [ -d "$mounts" ]; } ||
        { [ -d "$mounts" ] && [ "$(stat -c %u "$mounts")" -ne 0 ]; }; then
        die "$mounts is not a folder of root's"
    fi
    while read -r m; do
        gluster_unmount "$m"
    done < <(gluster_mount_points)
    gluster_start_glusterd
    gluster_remove_volume
    rm -rf "$brick"
    mkdir -p "$brick" "$mounts"
    chmod 755 "$mounts"
    gluster --mode=script volume create "$volume" "$(hostname):$brick" force \
        >"$work/gluster.log" 2>&1 || die "the volume could not be made: $(cat "$work/gluster.log")"
    gluster --mode=script volume start "$volume" >>"$work/gluster.log" 2>&1 ||
        die "the volume could not be started: $(cat "$work/gluster.log")"
}

# NAME [MOUNT OPTIONS]: the volume at $mounts/NAME, where every user may reach it.
gluster_mount() {
    local at=$mounts/$1
    mkdir -p "$at"
    chmod 755 "$at"
    mount -t glusterfs ${2:+-o "$2"} "localhost:/$volume" "$at" || die "mounting $at failed"
}

gluster_set() {  # OPTION VALUE for the volume
    gluster --mode=script volume set "$volume" "$1" "$2" >>"$work/gluster.log" 2>&1 ||
        die "gluster volume set $1 $2 failed: $(tail -n 1 "$work/gluster.log")"
}

# The bytes the brick served since the last call, as gluster's profile counts them; the
# first call starts the profile.
gluster_bytes_served() {
    gluster --mode=script volume profile "$volume" start >/dev/null 2>&1 || true
    gluster --mode=script volume profile "$volume" info incremental 2>/dev/null |
        awk '/Data Read:/ { print $3; exit }'
}
