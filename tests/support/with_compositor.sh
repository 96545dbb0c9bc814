#!/usr/bin/env bash
# Runs a command, on on_x_server.sh's X server, beside a Wayland compositor
# of its own (weston, headless: it shows nothing anywhere), as in a Wayland
# session that also offers an X display: Qt with its Wayland plugin takes
# such a compositor where it may.  The socket's name, in XDG_RUNTIME_DIR,
# goes to the command in RP_WAYLAND_DISPLAY.  Where weston or Qt's Wayland
# plugin is not installed the test is skipped (exit status 77), saying how
# to get them.  CTest lists the tests through it too, with no compositor.
set -euo pipefail

for arg; do
    if [ "$arg" = --gtest_list_tests ]; then exec "$@"; fi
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
socket=rp-wayland-$$
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$work/weston.log" 2>&1 &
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
RP_WAYLAND_DISPLAY="$socket" "$@"
