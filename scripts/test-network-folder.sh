#!/usr/bin/env bash
# The class folder and the shared ranking on a real file server: a GlusterFS volume on this
# machine, mounted twice (A and B) as two computers of a school would mount it. Pupils, each
# an unprivileged user, play on A, some of their games killed -9 at random moments and
# started again; the teacher reads the folder on B, and every pupil's games arrive there once,
# none lost, none twice. One pupil's home on A and on B, a game on each at once: every game
# either ended is kept and published once, or the player is told that it is not kept.
# Players on two computers save one moji.rnk at once, none of their
# results lost: on A and B as mounted by default, and on C and D, mounted to cache nothing.
# With a home on A, the budgets: a block press's answer through the real window, and the
# record's writes beside those on a local disk. Prints how long the teacher's reading took
# and what it read, and the budgets' figures.
#   bash scripts/test-network-folder.sh         (as root, from the repository's root)
# MOJI_BUILD: the build folder (default build); MOJI_NETFS_PUPILS (6), MOJI_NETFS_GAMES
# (games each, 100), MOJI_NETFS_KILL_RATE (percent of a pupil's runs killed, 70),
# MOJI_NETFS_PLAYERS (4) and MOJI_NETFS_SAVES (saves each, 30), MOJI_NETFS_SEED (random),
# MOJI_NETFS_PRESSES (block presses timed, 200; 0 leaves the budgets out),
# MOJI_NETFS_TWO_GAMES (games each of two computers sharing one home, 60).
# Skipped, with a line saying why, unless run as root with /dev/fuse. Whatever happens, it
# unmounts, deletes its volume and stops the glusterd it started; one that already ran is
# used and left running. What a run killed before its end left, the next one clears.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
    echo "test-network-folder.sh: skipped: only root mounts a GlusterFS volume and acts as pupils"
    exit 0
fi
if [ ! -c /dev/fuse ]; then
    echo "test-network-folder.sh: skipped: /dev/fuse is missing, so nothing can be mounted"
    exit 0
fi
for tool in glusterd gluster mount.glusterfs sqlite3 setpriv useradd; do
    command -v "$tool" >/dev/null ||
        { echo "test-network-folder.sh: missing: $tool (scripts/install-deps.sh test)" >&2; exit 1; }
done

build=${MOJI_BUILD:-build}
pupils=${MOJI_NETFS_PUPILS:-6}
games=${MOJI_NETFS_GAMES:-100}
kill_rate=${MOJI_NETFS_KILL_RATE:-70}
players=${MOJI_NETFS_PLAYERS:-4}
saves=${MOJI_NETFS_SAVES:-30}
seed=${MOJI_NETFS_SEED:-$RANDOM}
presses=${MOJI_NETFS_PRESSES:-200}
two_games=${MOJI_NETFS_TWO_GAMES:-60}
for n in pupils games kill_rate players saves seed presses two_games; do
    [[ ${!n} =~ ^[0-9]+$ ]] ||
        { echo "test-network-folder.sh: $n must be a whole number, not '${!n}'" >&2; exit 2; }
done
if [ "$pupils" -lt 1 ] || [ "$players" -gt 75 ] || [ "$kill_rate" -gt 100 ]; then
    echo "test-network-folder.sh: at least 1 pupil, at most 75 players, a rate of 0-100" >&2
    exit 2
fi

[ -f "$build/build.ninja" ] || [ -f "$build/Makefile" ] ||
    { echo "test-network-folder.sh: no build in $build (MOJI_BUILD names another)" >&2; exit 1; }
cmake --build "$build" -j 4 --target classroom_pupil classroom_teacher ranking_save_as_player \
    ranking_hold_lock >/dev/null
# The budgets' programs, where the build has its benchmarks (MOJI_BENCH).
budgets=0
if [ "$presses" -gt 0 ] &&
    cmake --build "$build" -j 4 --target press_probe history_bench class_publish_bench \
        >/dev/null 2>&1; then
    budgets=1
fi

build=$(cd "$build" && pwd)
volume=moji-netfs-$(printf '%s' "$build" | md5sum | cut -c1-8)
work=$build/netfs             # the brick, gluster's logs, the PID of the glusterd started here
brick=$work/brick
mounts=/tmp/$volume           # A and B (and C and D), where every user reaches them
scratch=$mounts-run           # homes and the copies of the programs, where every user reaches them
A=$mounts/A
B=$mounts/B
teachers=moji-teachers
teacher=moji-teacher
max_kills=5                   # a pupil's runs killed at most, so that every pupil finishes
RANDOM=$seed

say() { echo "network folder: $*"; }
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
die() {
    echo "test-network-folder.sh: $*" >&2
    exit 1
}
# shellcheck source=scripts/lib/gluster-volume.sh
source scripts/lib/gluster-volume.sh
# shellcheck source=scripts/lib/test-users.sh
source scripts/lib/test-users.sh
# shellcheck source=scripts/lib/ranking-at-once.sh
source scripts/lib/ranking-at-once.sh

# --- Cleaning up: also after a failure, an interruption, or a run killed before its end ---

driver_pids=()

# Every game, reading or lock holder of this run, or of one killed before its end: the
# processes of the programs copied for it.
end_programs() {
    local exe pid
    for exe in /proc/[0-9]*/exe; do
        pid=${exe#/proc/}
        pid=${pid%/exe}
        [[ $(readlink "$exe" 2>/dev/null) == "$scratch/bin/"* ]] && kill -9 "$pid" 2>/dev/null
    done
    return 0
}

cleanup() {
    local status=$?
    trap '' INT TERM HUP
    set +e
    [ "$status" -gt 128 ] && say "interrupted (status $status); cleaning up"
    [ "${#driver_pids[@]}" -gt 0 ] && kill -9 "${driver_pids[@]}" 2>/dev/null
    end_programs
    gluster_clean || { [ "$status" -eq 0 ] && status=1; }
    rm -rf "$scratch"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# --- The file server ---

end_programs
gluster_start
gluster_mount A
gluster_mount B
say "volume $volume (brick $(hostname):$brick) mounted twice: A=$A, B=$B"

# --- Locks across the two computers ---

rm -rf "$scratch"
mkdir -m 755 "$scratch"
# Copies any user may run, whatever folder the build is in; their paths name this run's games.
mkdir "$scratch/bin"
for program in tests/classroom/classroom_pupil tests/classroom/classroom_teacher \
    tests/ranking/ranking_save_as_player tests/ranking/ranking_hold_lock; do
    install -m 755 "$build/$program" "$scratch/bin/"
done
bin=$scratch/bin

# An open-file-description lock and a flock taken through A keep B out until A lets go.
check_locks() {
    local line status
    coproc HOLDER { exec "$bin/ranking_hold_lock" record-write "$A/ofd-lock" flock-ex "$A/flock"; }
    read -r -t 20 line <&"${HOLDER[0]}" || line=
    [ "$line" = held ] || die "no lock could be taken through A"
    status=0
    "$bin/ranking_hold_lock" record-write "$B/ofd-lock" </dev/null >/dev/null 2>&1 || status=$?
    [ "$status" -eq 1 ] || fail "B took a write lock (F_OFD_SETLK) that A holds (status $status)"
    status=0
    flock -n "$B/flock" true || status=$?
    [ "$status" -eq 1 ] || fail "B took a flock that A holds (status $status)"
    local to_holder=${HOLDER[1]} holder=$HOLDER_PID
    exec {to_holder}>&-
    wait "$holder" || true
    "$bin/ranking_hold_lock" record-write "$B/ofd-lock" flock-ex "$B/flock" </dev/null >/dev/null ||
        fail "B cannot take the locks A let go of"
    rm -f "$A/ofd-lock" "$A/flock"
    [ "$failures" -eq 0 ] &&
        say "locks cross the mounts: A's F_OFD_SETLK write lock and flock keep B out until A lets go"
    return 0
}
check_locks

# --- The class: pupils, a teacher, and the folder as the README has it made ---

ensure_group "$teachers"
logins=()
for i in $(seq "$pupils"); do
    logins+=("moji-pupil-$i")
    ensure_user "moji-pupil-$i"
done
ensure_user "$teacher" "$teachers"
say "users: made: ${users_made[*]:-none}; already there: ${users_found[*]:-none}"

class=7a
install -d -m 3753 -o root -g "$teachers" "$A/$class"
[ "$(stat -c '%a %U %G' "$B/$class")" = "3753 root $teachers" ] ||
    fail "B sees the class folder as $(stat -c '%a %U %G' "$B/$class")"

# --- Pupils playing on A, some killed in the middle and started again ---

history_of() { echo "$scratch/home-$1/history.sqlite"; }

# The games of the pupil's own record that ended, read as the pupil, who may roll back what a
# killed game left half written, as the game's next start would.
ended_games() {
    local file count
    file=$(history_of "$1")
    [ -s "$file" ] || { echo 0; return; }
    count=$(as_user "$1" sqlite3 -cmd '.timeout 10000' "$file" \
        "SELECT count(*) FROM games WHERE ending NOT IN ('playing', 'interrupted')" 2>&1) ||
        count=$([[ $count == *"no such table: games"* ]] && echo 0 || echo "error: $count")
    echo "$count"
}

# Each game is put into the folder as it ends, before the next, as a pupil's games are.
play() {  # LOGIN GAMES: the pupil's game on A, in the background
    exec_as "$1" sh -c 'umask 077; exec "$0" "$@"' "$bin/classroom_pupil" "$(history_of "$1")" \
        "$A/$class" "$2" each >"$scratch/run-$1" 2>&1 &
}

# Runs the pupil's games until their record holds $games that ended: a run killed -9 at a
# random moment at the kill rate, at most $max_kills times, then one left to end. Leaves
# "kills N tries M" in the pupil's tally (the signals sent, and those that came while the run
# still went), or what went wrong.
pupil() {
    local login=$1 kills=0 tries=0 ended left pid status
    RANDOM=$((seed + $2))
    while :; do
        ended=$(ended_games "$login")
        [[ $ended =~ ^[0-9]+$ ]] || { echo "own record: $ended" >"$scratch/tally-$login"; return; }
        left=$((games > ended ? games - ended : 0))
        play "$login" "$left"
        pid=$!
        if [ "$left" -gt 0 ] && [ "$tries" -lt "$max_kills" ] && [ $((RANDOM % 100)) -lt "$kill_rate" ]; then
            tries=$((tries + 1))
            # Somewhere in the run: a game and its publish take some 20 ms here, so that
            # most signals come while it plays or publishes. Only a run still going counts.
            sleep "$(printf '0.%03d' $((RANDOM % (20 + 10 * left) % 1000)))"
            kill -9 "$pid" 2>/dev/null || true
            status=0
            wait "$pid" 2>/dev/null || status=$?
            [ "$status" -eq 137 ] && kills=$((kills + 1))
            [ "$status" -eq 137 ] || [ "$status" -eq 0 ] || {
                echo "a run ended with status $status: $(cat "$scratch/run-$login")" >"$scratch/tally-$login"
                return
            }
            continue
        fi
        status=0
        wait "$pid" || status=$?
        if [ "$status" -ne 0 ]; then
            echo "a run ended with status $status: $(cat "$scratch/run-$login")" >"$scratch/tally-$login"
            return
        fi
        [ "$left" -eq 0 ] && break
    done
    if [ "$(cat "$scratch/run-$login")" != "reach 1 told 0" ]; then
        echo "the last run said: $(cat "$scratch/run-$login")" >"$scratch/tally-$login"
        return
    fi
    echo "kills $kills tries $tries" >"$scratch/tally-$login"
}

driver_pids=()
started=$SECONDS
for i in "${!logins[@]}"; do
    pupil "${logins[$i]}" "$i" &
    driver_pids+=($!)
done
wait "${driver_pids[@]}" || true
driver_pids=()
kills=0
tries=0
for login in "${logins[@]}"; do
    tally=$(cat "$scratch/tally-$login" 2>/dev/null || echo "no tally")
    if [[ $tally =~ ^kills\ ([0-9]+)\ tries\ ([0-9]+)$ ]]; then
        kills=$((kills + BASH_REMATCH[1]))
        tries=$((tries + BASH_REMATCH[2]))
    else
        fail "$login: $tally"
    fi
done
say "$pupils pupils played $games games each on A in $((SECONDS - started)) s; $tries runs" \
    "signalled -9 at random moments, $kills while they still played (seed $seed)"
[ "$tries" -eq 0 ] || [ "$kills" -gt 0 ] ||
    fail "no run was still going when its signal came: the kill timer missed every run"

# --- The teacher's reading on B, against each pupil's own record ---

# The rows of TABLE in FILE, every column but the row's number, one line each, sorted.
rows() {
    local columns
    columns=$(sqlite3 -readonly "$1" \
        "SELECT group_concat(name, ', ') FROM pragma_table_info('$2') WHERE name NOT IN ('id', 'last_at')")
    sqlite3 -readonly "$1" "SELECT $columns FROM $2" | sort
}

uid_logins=()
for login in "${logins[@]}"; do
    uid_logins+=("$(id -u "$login")=$login")
done
gluster_bytes_served >/dev/null
# The shell reaps the reading and then reads its own I/O counts, which hold the reading's.
read_start=$(date +%s%N)
status=0
sh -c '"$@" >"$0.out"; status=$?; cat /proc/$$/io >"$0.io"; exit $status' "$scratch/teacher" \
    setpriv --reuid="$teacher" --regid="$(id -g "$teacher")" --init-groups \
    env -i PATH=/usr/bin:/bin HOME="$scratch/home-$teacher" USER="$teacher" LANG=C.UTF-8 \
    "$bin/classroom_teacher" "$B/$class" "${uid_logins[@]}" || status=$?
read_ms=$((($(date +%s%N) - read_start) / 1000000))
served=$(gluster_bytes_served)
[ "$status" -eq 0 ] || fail "the teacher's reading on B ended with status $status"

# Each pupil's segments on B, less those a present one names in `replaces`, one a line.
segments_of() {
    local login=$1 file replaced
    replaced=$(for file in "$B/$class/$login".mojiclass.*; do
        [ -e "$file" ] && sqlite3 -readonly "$file" "SELECT name FROM replaces"
    done | sort -u)
    for file in "$B/$class/$login".mojiclass.*; do
        [ -e "$file" ] || continue
        grep -qxF "${file##*/}" <<<"$replaced" || echo "$file"
    done
}

# The rows of TABLE in every segment given, in the segments' columns, one line each, sorted;
# and the same columns of the own record's rows (of ended games: all are, once a run ended).
segment_rows() {
    local table=$1 file columns
    shift
    for file in "$@"; do
        columns=$(sqlite3 -readonly "$file"             "SELECT group_concat(name, ', ') FROM pragma_table_info('$table')")
        sqlite3 -readonly "$file" "SELECT $columns FROM $table"
    done | sort
}
record_rows() {
    local columns
    columns=$(sqlite3 -readonly "$2" "SELECT group_concat(name, ', ') FROM pragma_table_info('$3')")
    sqlite3 -readonly "$1" "SELECT $columns FROM $3" | sort
}

expected=$(for login in "${logins[@]}"; do echo "pupil $login games $games"; done | LC_ALL=C sort)
[ "$(cat "$scratch/teacher.out")" = "$expected" ] ||
    fail "the teacher read on B:"$'\n'"$(cat "$scratch/teacher.out")"$'\n'"expected:"$'\n'"$expected"

segments=0
for login in "${logins[@]}"; do
    mapfile -t files < <(segments_of "$login")
    segments=$((segments + ${#files[@]}))
    [ "${#files[@]}" -gt 0 ] || { fail "$login has no segment on B"; continue; }
    for file in "${files[@]}"; do
        mode=$(stat -c '%U %G %a' "$file" 2>&1)
        [ "$mode" = "$login $teachers 640" ] || fail "${file##*/} on B: $mode"
    done
    for table in games mistakes pairs; do
        if ! diff <(record_rows "$(history_of "$login")" "${files[0]}" "$table") \
            <(segment_rows "$table" "${files[@]}") >"$scratch/diff" 2>&1; then
            fail "$login: the $table on B differ from the own record (<: own, >: B):"$'\n'"$(
                head -n 20 "$scratch/diff")"
        fi
    done
    [ -z "$(segment_rows games "${files[@]}" | cut -d '|' -f 1 | uniq -d)" ] ||
        fail "$login: a game twice on B"
done
strays=$(find "$B/$class" -mindepth 1 ! -name '*.mojiclass.*' -printf '%f ')
[ -z "$strays" ] || fail "left in the class folder: $strays"
[ "$failures" -eq 0 ] && say "the teacher on B read every game of every pupil once, in" \
    "$segments segments, as each pupil's own record holds it"

io() { awk -v key="$1:" '$1 == key { print $2 }' "$scratch/teacher.io"; }
say "the teacher's reading on B: ${read_ms} ms for $pupils pupils of $games games;" \
    "the reader read $(io rchar) bytes in $(io syscr) calls (/proc/PID/io, files and libraries);" \
    "the brick served ${served:-?} bytes (gluster volume profile)"

# --- Two computers sharing one home: one pupil's record played on A and on B at once ---

# Each computer's game publishes every game before the next; the record's write lock (a
# rollback journal on a file server) keeps their rows and their publishes apart. Every game
# that either ended is in the record and in the folder once, or the player was told.
two_computers() {
    local login=${logins[0]} n=$two_games shared=7b side status
    local home=two-homes/$login
    install -d -m 700 -o "$login" -g "$(id -g "$login")" "$A/two-homes" "$A/$home"
    install -d -m 3753 -o root -g "$teachers" "$A/$shared"
    local pids=()
    for side in A B; do
        exec_as "$login" "$bin/classroom_pupil" "${mounts}/$side/$home/history.sqlite" \
            "${mounts}/$side/$shared" "$n" each >"$scratch/two-$side.out" 2>"$scratch/two-$side.err" &
        pids+=($!)
    done
    for side in 0 1; do
        status=0
        wait "${pids[$side]}" || status=$?
        [ "$status" -eq 0 ] || fail "two computers: the game on $([ "$side" = 0 ] && echo A || echo B)" \
            "ended with status $status"
    done
    local record=$A/$home/history.sqlite kept folder twice told
    kept=$(sqlite3 -readonly "$record" \
        "SELECT count(*) FROM games WHERE ending NOT IN ('playing', 'interrupted')" 2>&1)
    mapfile -t files < <(class=$shared segments_of "$login")
    folder=$(segment_rows games "${files[@]}" | wc -l)
    twice=$(segment_rows games "${files[@]}" | cut -d '|' -f 1 | uniq -d | wc -l)
    told=$(cat "$scratch/two-A.err" "$scratch/two-B.err" | sort -u | sed '/^$/d')
    say "two computers on one home, $n games each on A and B at once: the record keeps $kept" \
        "of $((2 * n)) ended games, the folder holds $folder in ${#files[@]} segments, $twice" \
        "twice; the games said: $(cat "$scratch/two-A.out" "$scratch/two-B.out" | tr '\n' ' ')" \
        "${told:+and told: $told}"
    [ "$twice" -eq 0 ] || fail "two computers: $twice games twice in the class folder"
    if [ "$kept" != $((2 * n)) ]; then
        [ -n "$told" ] || fail "two computers: $((2 * n - kept)) ended games lost from the" \
            "record and nothing said"
    fi
    rm -rf "${A:?}/two-homes" "${A:?}/$shared"
}
two_computers

# --- The budgets, with a home on A as mounted by default ---

# bench_on_mount LABEL FOLDER COMMAND...: runs a benchmark against FOLDER, made afresh (on
# the mount or beside it), each "{}" in COMMAND standing for it, and prints its output's lines
# after LABEL; the figures of the class folder's publishing and the teacher's refresh come
# from benchmarks that take the folder so.
bench_on_mount() {
    local label=$1 folder=$2 arg
    shift 2
    local command=()
    rm -rf "$folder"
    mkdir -p "$folder"
    for arg in "$@"; do
        command+=("${arg//\{\}/$folder}")
    done
    "${command[@]}" 2>&1 | sed "s|^|$label: |"
    rm -rf "$folder"
}

# The mean real time in µs of each of the record's write benchmarks, "NAME TIME" a line:
# one run each, kept short (bench/history/compare_writes.sh gives medians of many).
record_writes() {
    "$build/bench/history/history_bench" --record-folder="$1" --record-games=200 \
        --benchmark_filter='BM_(EmptyTransaction|RecordGame|RecordPair|WriteGame|WritePair)(/.*)?$' \
        --benchmark_min_time=0.1 --benchmark_format=csv 2>/dev/null |
        awk -F, '$1 ~ /^"BM_/ { name = $1; gsub(/"|\/iterations:[0-9]+/, "", name)
            printf "%s %.1f\n", name, $3 }'
}

budgets_on_a() {
    local place out median slowest late
    for place in "A:$A/budget-home" "local disk:$scratch/budget-home"; do
        out=$(bench_on_mount "${place%%:*}" "${place#*:}" \
            env QT_QPA_PLATFORM=offscreen "$build/bench/ui/press_probe" "{}/history.sqlite" \
            "$presses")
        if [[ $out =~ median\ ([0-9.]+)\ ms\ slowest\ ([0-9.]+)\ ms\ over-16-ms\ ([0-9]+)\ written\ yes ]]; then
            median=${BASH_REMATCH[1]} slowest=${BASH_REMATCH[2]} late=${BASH_REMATCH[3]}
            say "a block press's answer with the home on ${place%%:*}: median $median ms," \
                "slowest $slowest ms, $late of $presses longer than 16 ms"
            # One press in a hundred may meet the machine's own hiccups; the disk may hold up none.
            [ $((late * 100)) -le "$presses" ] ||
                fail "$late of $presses block presses took longer than 16 ms (home on ${place%%:*})"
        else
            fail "the press probe (home on ${place%%:*}) said: $out"
        fi
    done
    mkdir -p "$A/budget-bench" "$scratch/budget-bench"
    record_writes "$A/budget-bench" >"$scratch/writes-A"
    record_writes "$scratch/budget-bench" >"$scratch/writes-local"
    rm -rf "$A/budget-bench" "$scratch/budget-bench"
    [ -s "$scratch/writes-A" ] || fail "history_bench measured nothing on A"
    say "the record's writes, µs each (A / local disk / ratio): $(join -j 1 \
        <(sort "$scratch/writes-A") <(sort "$scratch/writes-local") |
        awk '{ printf "%s%s %s / %s / %.1f", sep, $1, $2, $3, ($3 > 0 ? $2 / $3 : 0); sep = "; " }')"
    say "(RecordGame, RecordPair: the window's thread; WriteGame, WritePair: the record's thread)"
    publish_figures
}

# The pupil's publishing with the home and the class folder on A, beside both on a local disk:
# the bytes per pair taken (both threads, /proc/self/io), and per game ended the bytes into
# the folder and the time of one publish, on records of 100 and 10,000 games.
publish_figures() {
    local place line
    for place in "A:$A/publish-bench" "local disk:$scratch/publish-bench"; do
        while IFS= read -r line; do
            [[ $line == *BM_* ]] && say "publishing, home and folder on $line"
        done < <(bench_on_mount "${place%%:*}" "${place#*:}" \
            "$build/bench/classroom/class_publish_bench" --folder={} \
            --benchmark_filter='BM_PairTakenWithClassFolder|BM_GameEndedIntoClassFolder/[0-9]+/512/')
    done
}
if [ "$budgets" = 1 ]; then
    budgets_on_a
else
    say "budgets left out: MOJI_NETFS_PRESSES=0, or a build without its benchmarks"
fi

# --- One moji.rnk saved from two computers at once ---

# The mounts as made: each computer keeps for a while what it looked up and read (the
# kernel's FUSE caches, gluster's md-cache and quick-read). On a file server the game writes
# moji.rnk over itself, never replacing it, and reads it under the lock past those caches, so
# that no result said saved is lost.
started=$SECONDS
save_at_once ranking "$A" "$B"
say "$players players saved $saves times each into one moji.rnk, by turns on A and B, at" \
    "once, in $((SECONDS - started)) s: $lost results said saved are lost, $refused saves said" \
    "they failed"
[ -z "$wrong" ] || fail "moji.rnk on A and B:$wrong"
[ "$lost" -eq 0 ] || fail "$lost results said saved are lost between two computers whose" \
    "mounts cache what they looked up and read"

# The same two computers caching nothing another can change, as a school may have set its
# server and mounts: every lookup asks the server, and reads and writes go to it (direct I/O),
# through none of gluster's caching translators.
uncached=attribute-timeout=0,entry-timeout=0,negative-timeout=0,direct-io-mode=enable
for cache in stat-prefetch quick-read io-cache read-ahead write-behind open-behind; do
    gluster_set "performance.$cache" off
done
gluster_mount C "$uncached"
gluster_mount D "$uncached"
started=$SECONDS
save_at_once ranking-uncached "$mounts/C" "$mounts/D"
say "the same on mounts C and D that cache nothing, in $((SECONDS - started)) s: $lost" \
    "results said saved are lost, $refused saves said they failed"
[ -z "$wrong" ] || fail "moji.rnk on C and D:$wrong"
[ "$lost" -eq 0 ] || fail "$lost results said saved are not in moji.rnk (mounts without caching)"

if [ "$failures" -ne 0 ]; then
    echo "$failures failures" >&2
    exit 1
fi
say "passed"
