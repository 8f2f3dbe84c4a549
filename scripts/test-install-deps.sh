#!/usr/bin/env bash
# The dependency installer with another package manager at work: it waits while a lock of
# apt's or dpkg's is held (an fcntl lock as apt takes it, or a flock), goes on once it is
# let go, and gives up after its wait with one line naming the lock and its holder. apt-get,
# dpkg-query and sudo are stand-ins on the PATH, so nothing is installed; every package
# counts as missing.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
holder=
cleanup() {
    [ -n "$holder" ] && kill "$holder" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

mkdir "$scratch/bin"
cat >"$scratch/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "apt-get $*" >>"$FAKE_APT_LOG"
exit "${FAKE_APT_STATUS:-0}"
EOF
printf '#!/bin/sh\nexit 1\n' >"$scratch/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$scratch/bin/sudo"
chmod +x "$scratch/bin/"*
frontend=$scratch/lock-frontend
lists=$scratch/lists-lock
: >"$frontend"
: >"$lists"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs the installer with the stand-ins and the scratch locks; its status, standard error
# and apt-get's calls are left in $status, $err and $calls.
install() {
    : >"$scratch/apt.log"
    status=0
    PATH="$scratch/bin:$PATH" FAKE_APT_LOG="$scratch/apt.log" \
        MOJI_APT_LOCKS="$frontend $lists" MOJI_APT_WAIT="$1" \
        scripts/install-deps.sh play 2>"$scratch/err" >/dev/null || status=$?
    err=$(cat "$scratch/err")
    calls=$(cat "$scratch/apt.log")
}

# Holds a lock on the file for $2 seconds in the background, as $3 takes it: "flock", or
# "fcntl" as apt does; returns once the lock is taken.
hold() {
    local file=$1 seconds=$2 kind=$3
    if [ "$kind" = flock ]; then
        # The holder is the sleep itself, so that ending it lets go of the lock.
        (
            exec 9<>"$file"
            flock 9
            exec sleep "$seconds"
        ) &
    else
        python3 -c 'import fcntl, os, sys, time
fd = os.open(sys.argv[1], os.O_RDWR)
fcntl.lockf(fd, fcntl.LOCK_EX)
time.sleep(float(sys.argv[2]))' "$file" "$seconds" &
    fi
    holder=$!
    local inode
    inode=$(stat -c %i "$file")
    for _ in $(seq 100); do
        grep -q ":$inode " /proc/locks && return 0
        sleep 0.05
    done
    fail "the $kind lock on $file was never taken"
}

let_go() {
    kill "$holder" 2>/dev/null || true
    wait "$holder" 2>/dev/null || true
    holder=
}

# No other package manager: both calls run at once, each told to wait on dpkg's locks too.
install 5
[ "$status" -eq 0 ] || fail "free locks: status $status: $err"
[ "$(grep -c -- '-o DPkg::Lock::Timeout=5 ' <<<"$calls")" -eq 2 ] ||
    fail "free locks: apt-get was not run twice with its lock wait: $calls"
grep -q '^apt-get -o DPkg::Lock::Timeout=5 install ' <<<"$calls" ||
    fail "free locks: no install: $calls"

kinds=(flock)
if command -v python3 >/dev/null 2>&1; then
    kinds+=(fcntl)
else
    echo "python3 is missing: the fcntl lock apt takes is left out" >&2
fi
for kind in "${kinds[@]}"; do
    for lock in "$frontend" "$lists"; do
        # Held past the wait: one line naming the lock and its holder, and no apt-get.
        hold "$lock" 60 "$kind"
        install 1
        [ "$status" -eq 1 ] || fail "$kind on $lock held: status $status"
        [ -z "$calls" ] || fail "$kind on $lock held: apt-get ran: $calls"
        last=$(tail -n 1 <<<"$err")
        # A flock names the process that took it, here flock(1), gone since.
        named="process "
        [ "$kind" = fcntl ] && named="process $holder, "
        want="install-deps.sh: another package manager ($named"
        [[ "$last" == "$want"*") still holds $lock after 1 s; let it finish, then run this again" ]] ||
            fail "$kind on $lock held: the last line is: $last"
        let_go

        # Let go during the wait: the installer goes on.
        hold "$lock" 1.5 "$kind"
        install 30
        [ "$status" -eq 0 ] || fail "$kind on $lock let go: status $status: $err"
        grep -q "^Waiting for another package manager (process [0-9]*.*) to let go of $lock" \
            <<<"$err" || fail "$kind on $lock let go: no word of the wait: $err"
        [ "$(wc -l <<<"$calls")" -eq 2 ] || fail "$kind on $lock let go: apt-get calls: $calls"
        let_go
    done
done

# apt-get failing for a reason of its own: a line after apt's own says what to do.
FAKE_APT_STATUS=100 install 2
[ "$status" -eq 1 ] || fail "apt-get failing: status $status"
[ "$(tail -n 1 <<<"$err")" = "install-deps.sh: 'apt-get update' failed (see above); if another \
package manager was running, let it finish, then run this again" ] ||
    fail "apt-get failing: the last line is: $(tail -n 1 <<<"$err")"

if [ "$failures" -ne 0 ]; then
    echo "$failures failures" >&2
    exit 1
fi
echo "install-deps: waits for another package manager and says when it gives up"
