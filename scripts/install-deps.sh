#!/usr/bin/env bash
# Installs the Debian packages that building, playing or testing needs, and only those that
# are missing: apt-get as root, through sudo otherwise. Safe to run again.
#   scripts/install-deps.sh play   -- what building and starting the game needs
#   scripts/install-deps.sh test   -- that, and what the tests, fuzzing and packaging use
# While another package manager (an update in the background, a software centre) holds
# apt's or dpkg's locks, it waits for them, two minutes at most, before giving up with a
# line that says so. MOJI_APT_LOCKS (the lock files) and MOJI_APT_WAIT (seconds) are for
# the script's own test (scripts/test-install-deps.sh).
set -euo pipefail

play_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    # Qt Charts' CMake files need Qt OpenGL's, which qt6-charts-dev does not pull in.
    libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    fonts-ipafont-gothic
    # The teacher's reading opens each pupil's file from its bytes through SQLite's own
    # interface.
    libsqlite3-dev
)
test_packages=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang clang-format libclang-rt-14-dev
    xvfb x11-utils imagemagick xdotool
    desktop-file-utils appstream dpkg-dev file lintian
    # Printed sheets are read back from their PDF in the tests.
    poppler-utils
    # The class folder on a real file server: a GlusterFS volume on loopback, mounted twice
    # through its own FUSE client (as root it needs no fuse3), and the records compared
    # with sqlite3 (scripts/test-network-folder.sh).
    glusterfs-server sqlite3
    # The exports opened as a teacher opens them, in headless Calc (scripts/calc-cells.sh).
    libreoffice-calc-nogui
)

wanted=("${play_packages[@]}")
if [ "${1:-play}" = "test" ]; then
    wanted+=("${test_packages[@]}")
fi

missing=()
for p in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "These Debian packages are missing and neither root nor sudo is at hand: ${missing[*]}" >&2
    exit 1
fi

read -r -a apt_locks <<<"${MOJI_APT_LOCKS:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock \
    /var/lib/apt/lists/lock /var/cache/apt/archives/lock}"
lock_wait=${MOJI_APT_WAIT:-120}

# The process holding a lock on the file (apt's and dpkg's fcntl locks and flock alike, as
# /proc/locks lists them for everyone), or nothing. Lines of "->" are processes waiting.
lock_holder() {
    [ -e "$1" ] || return 0
    local major minor inode
    read -r major minor inode < <(stat -L -c '%Hd %Ld %i' "$1") || return 0
    awk -v key="$(printf '%02x:%02x:%s' "$major" "$minor" "$inode")" \
        '$2 != "->" { for (i = 3; i <= NF; i++) if ($i == key) { print $(i - 1); exit } }' \
        /proc/locks 2>/dev/null || true
}

process_named() {
    local name
    name=$(cat "/proc/$1/comm" 2>/dev/null || true)
    echo "process $1${name:+, $name}"
}

# Returns once no lock is held; ends the script when one stays held past the wait.
wait_for_package_managers() {
    local deadline=$((SECONDS + lock_wait)) told='' lock holder
    while :; do
        holder=
        for lock in "${apt_locks[@]}"; do
            holder=$(lock_holder "$lock")
            [ -n "$holder" ] && break
        done
        [ -z "$holder" ] && return 0
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "install-deps.sh: another package manager ($(process_named "$holder")) still" \
                "holds $lock after $lock_wait s; let it finish, then run this again" >&2
            exit 1
        fi
        if [ -z "$told" ]; then
            echo "Waiting for another package manager ($(process_named "$holder")) to let go" \
                "of $lock..." >&2
            told=1
        fi
        sleep 1
    done
}

# apt-get once no other package manager runs; apt waits on its dpkg locks itself too, for
# one that starts in between.
apt_get() {
    wait_for_package_managers
    if ! "${as_root[@]}" apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@"; then
        echo "install-deps.sh: 'apt-get $1' failed (see above); if another package manager" \
            "was running, let it finish, then run this again" >&2
        exit 1
    fi
}

export DEBIAN_FRONTEND=noninteractive
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
