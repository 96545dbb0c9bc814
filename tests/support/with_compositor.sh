#!/usr/bin/env bash
# Runs a command beside a Wayland compositor of its own (weston, headless: it
# shows nothing anywhere), in WAYLAND_DISPLAY and also RP_WAYLAND_DISPLAY:
# under on_x_server.sh, as in a Wayland session that also offers an X
# display, where Qt with its Wayland plugin takes the compositor if it may;
# alone, as in one with only Wayland.  Where weston or Qt's Wayland plugin
# is not installed the test is skipped (exit status 77), saying how to get
# them.  CTest lists the tests through it too, with no compositor.
set -euo pipefail

for arg; do
    if [ "$arg" = --gtest_list_tests ]; then QT_QPA_PLATFORM=offscreen exec "$@"; fi
done

missing=()
command -v weston >/dev/null || missing+=(weston)
compgen -G "$(qtpaths6 --plugin-dir 2>/dev/null)/platforms/libqwayland*.so" >/dev/null \
    || missing+=(qt6-wayland)
if [ ${#missing[@]} -gt 0 ]; then
    echo "with_compositor: skipped: a Wayland compositor with Qt's Wayland plugin is not" \
         "installed (apt-get install ${missing[*]})" >&2
    exit 77
fi

# Ample on a heavily loaded machine; one that hangs still fails well before
# CTest's timeout.
START_LIMIT=150
work="$(mktemp -d)"
# Where no X server of the test's own gave one, the compositor's socket
# goes into a folder of its own.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -w "$XDG_RUNTIME_DIR" ]; then
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
fi
socket=rp-wayland-$$
# --debug lets a test read how the compositor stacks the windows
# (weston-debug scene-graph): a test compositor, shown to no one.
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --debug \
    >"$work/weston.log" 2>&1 &
weston=$!
trap 'kill "$weston" 2>/dev/null || true; wait "$weston" 2>/dev/null || true; rm -rf "$work"' EXIT
start=$SECONDS
until [ -S "$XDG_RUNTIME_DIR/$socket" ]; do
    if ! kill -0 "$weston" 2>/dev/null || [ $((SECONDS - start)) -ge "$START_LIMIT" ]; then
        echo "with_compositor: weston did not start; its log:" >&2
        head -n 50 "$work/weston.log" >&2
        exit 1
    fi
    sleep 0.05
done
WAYLAND_DISPLAY="$socket" RP_WAYLAND_DISPLAY="$socket" "$@"
