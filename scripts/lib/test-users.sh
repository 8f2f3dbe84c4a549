# shellcheck shell=bash disable=SC2154  # scratch is the caller's
# Unprivileged users and groups for the tests that act as several people, made when missing
# and kept (made by useradd and groupadd, as an administrator would); sourced by
# scripts/test-network-folder.sh. users_made and users_found list what was made and what
# was there already. exec_as and as_user need $scratch, where each user's home is made.

users_made=()
users_found=()

ensure_group() {
    if getent group "$1" >/dev/null; then
        users_found+=("group $1")
    else
        groupadd "$1"
        users_made+=("group $1")
    fi
}

# USER [GROUP]: a user with a group of their own, and in GROUP too when one is given.
ensure_user() {
    if getent passwd "$1" >/dev/null; then
        users_found+=("$1")
    else
        useradd --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin --user-group "$1"
        users_made+=("$1")
    fi
    if [ -n "${2:-}" ] && ! id -nG "$1" | tr ' ' '\n' | grep -qx "$2"; then
        usermod -a -G "$2" "$1"
    fi
    [ -d "$scratch/home-$1" ] || install -d -m 700 -o "$1" -g "$(id -g "$1")" "$scratch/home-$1"
}

# COMMAND as USER, with their groups and their home in $scratch; nothing else of root's.
# exec_as replaces the shell it runs in, so that "exec_as ... &" leaves the program's own PID
# in $!; as_user runs it in a subshell.
exec_as() {
    local user=$1
    shift
    exec setpriv --reuid="$user" --regid="$(id -g "$user")" --init-groups \
        env -i PATH=/usr/bin:/bin HOME="$scratch/home-$user" USER="$user" LOGNAME="$user" \
        LANG=C.UTF-8 TMPDIR=/tmp "$@"
}
as_user() { (exec_as "$@"); }
