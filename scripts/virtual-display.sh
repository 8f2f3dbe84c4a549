# Sourced by the scripts that run the game under a virtual X display. Xvfb picks a free
# display number itself (-displayfd) and says it once it accepts clients, so that scripts
# started at the same moment never take the same display.
#   start_virtual_display WIDTHxHEIGHTxDEPTH    sets DISPLAY and virtual_display_pid
#   stop_virtual_display

start_virtual_display() {
    local said number
    said=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$said" >/dev/null 2>&1 &
    virtual_display_pid=$!
    for _ in $(seq 100); do
        read -r number <"$said" 2>/dev/null && [ -n "$number" ] && break
        kill -0 "$virtual_display_pid" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$said"
    if [ -z "${number:-}" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=:$number
}

stop_virtual_display() {
    [ -n "${virtual_display_pid:-}" ] && kill "$virtual_display_pid" 2>/dev/null
    virtual_display_pid=
}
