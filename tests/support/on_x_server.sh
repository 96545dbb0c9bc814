#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb) with a window manager
# (openbox), so that what stands on top is decided as on a desktop.
# RP_SCREEN sets the screen size (default 1600x1000).  Any user can run it:
# the window manager gets a private home, so it needs none of its own.
set -euo pipefail

work="$(mktemp -d)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 "${RP_SCREEN:-1600x1000}x24" -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for() {  # what, then the test that tells it is up
    local what="$1"
    shift
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.05
    done
    echo "on_x_server: $what did not start" >&2
    cat "$work"/*.log >&2 || true
    exit 1
}
wait_for Xvfb test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
HOME="$work/home" XDG_CONFIG_HOME="$work/home" XDG_CACHE_HOME="$work/home" \
    openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for openbox test -e "$work/wm-ready"

QT_QPA_PLATFORM=xcb "$@"
