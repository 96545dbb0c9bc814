#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb) with a window manager
# (openbox), so that what stands on top is decided as on a desktop.
# RP_SCREEN sets the screen size (default 1600x1000).  Any user can run it:
# the window manager gets a private home, so it needs none of its own.
# CTest lists the tests through it too; a listing needs no X server.
set -euo pipefail

for arg; do
    if [ "$arg" = --gtest_list_tests ]; then QT_QPA_PLATFORM=offscreen exec "$@"; fi
done

# Both must be up within this many seconds from the start: ample on a busy
# machine, and a server that hangs still fails long before CTest's timeout.
START_LIMIT=60

work="$(mktemp -d)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Why there is no desktop, with the logs of what was started.  Xvfb repeats
# its complaint for every display it tries: each line is shown once.
give_up() {
    echo "on_x_server: $1: no X server with a window manager for the test" >&2
    # Xvfb makes its socket there: a user who may not write into it gets no server.
    if [ ! -s "$work/display" ] && [ -d /tmp/.X11-unix ] && [ ! -w /tmp/.X11-unix ]; then
        echo "on_x_server: $(id -un) may not write into /tmp/.X11-unix, where Xvfb makes" \
             "its socket; it must be root's with mode 1777 (sudo chmod 1777 /tmp/.X11-unix)" >&2
    fi
    for log in xvfb openbox; do
        [ -e "$work/$log.log" ] || continue
        echo "--- the log of $log ---" >&2
        awk '!seen[$0]++' "$work/$log.log" | head -n 50 >&2 || true
    done
    exit 1
}

wait_for() {  # what, its process, then the test that tells it is up
    local what="$1" pid="$2" rc=0
    shift 2
    until "$@"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" || rc=$?
            give_up "$what ended (exit status $rc) before it was ready"
        fi
        [ "$SECONDS" -lt "$START_LIMIT" ] || give_up "$what was not ready within $START_LIMIT s"
        sleep 0.05
    done
}

# The server picks a free display and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 "${RP_SCREEN:-1600x1000}x24" -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for Xvfb $! test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
HOME="$work/home" XDG_CONFIG_HOME="$work/home" XDG_CACHE_HOME="$work/home" \
    openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for openbox $! test -e "$work/wm-ready"

QT_QPA_PLATFORM=xcb "$@"
