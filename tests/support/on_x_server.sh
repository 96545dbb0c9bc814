#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb) with a window manager, so
# that what stands on top is decided as on a desktop.  RP_WM names the window
# manager (openbox, icewm, fluxbox, xfwm4, mutter or kwin; default openbox),
# RP_SCREEN the screen size (default 1600x1000), RP_FONT the sans-serif font
# (default: the machine's), RP_SCALE the program's scale factor (default: Qt's
# own; the window manager keeps its own).  Any user can run it: the window manager gets a
# private home, so it needs none of its own.  One that is not installed, or
# a font that is not, skips the test (exit status 77) and says how to get it.
# CTest lists the tests through it too; a listing needs no X server.
set -euo pipefail

for arg; do
    if [ "$arg" = --gtest_list_tests ]; then QT_QPA_PLATFORM=offscreen exec "$@"; fi
done

# Each window manager by how it starts and the packages that bring it.  The
# desktops' own ones want a session bus of their own.  KWin is a Qt program,
# and the tests' QT_QPA_PLATFORM=offscreen would start it on no screen; its
# title bars come with the Breeze decoration.
wm="${RP_WM:-openbox}"
case "$wm" in
    openbox) wm_command=(openbox --sm-disable) packages=openbox ;;
    icewm) wm_command=(icewm) packages=icewm ;;
    fluxbox) wm_command=(fluxbox) packages=fluxbox ;;
    xfwm4) wm_command=(dbus-run-session -- xfwm4 --compositor=off) packages=xfwm4 ;;
    mutter) wm_command=(dbus-run-session -- mutter --x11 --replace) packages=mutter ;;
    kwin)
        wm_command=(env KWIN_COMPOSE=N QT_QPA_PLATFORM=xcb dbus-run-session -- kwin_x11 --replace)
        packages="kwin-x11 kwin-style-breeze"
        ;;
    *)
        echo "on_x_server: RP_WM=$wm: no such window manager here" >&2
        exit 1
        ;;
esac
for program in "${wm_command[@]}"; do
    case "$program" in
        -* | *=* | env) continue ;;
        dbus-run-session) package=dbus-daemon ;;
        *) package="$packages" ;;
    esac
    if ! command -v "$program" >/dev/null; then
        echo "on_x_server: skipped: $program is not installed (apt-get install $package)" >&2
        exit 77
    fi
done

# KWin 6 (built on Qt 6) takes its keys, Alt+F4 among them, only from
# kglobalacceld, which a desktop session starts before it; KWin 5 has them
# built in.  It goes on KWin's session bus, in its process group.
if [ "$wm" = kwin ] && ldd "$(command -v kwin_x11)" | grep libQt6 >/dev/null; then
    accel=""
    for path in /usr/lib/*/libexec/kglobalacceld /usr/libexec/kglobalacceld; do
        if [ -x "$path" ]; then accel="$path"; fi
    done
    if [ -z "$accel" ]; then
        echo "on_x_server: skipped: kglobalacceld is not installed (apt-get install kglobalacceld)" >&2
        exit 77
    fi
    wm_command=(env KWIN_COMPOSE=N QT_QPA_PLATFORM=xcb dbus-run-session --
                sh -c '"$0" & exec "$@"' "$accel" kwin_x11 --replace)
fi

# The server and the window manager must be up within this many seconds from
# the start: ample on a heavily loaded machine, and one that hangs still
# fails well before CTest's timeout.
START_LIMIT=150

work="$(mktemp -d)"
pids=()
wm_group=""
cleanup() {
    # The window manager's own helpers (a session bus, its settings daemon)
    # are in its session: the whole of it goes.
    if [ -n "$wm_group" ]; then
        kill -- "-$wm_group" 2>/dev/null || true
        for _ in $(seq 100); do  # the dead may wait a while to be reaped
            ps -o stat= -g "$wm_group" | grep -qv '^Z' || break
            sleep 0.05
        done
        kill -KILL -- "-$wm_group" 2>/dev/null || true
    fi
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Why there is no desktop, with the end of the logs of what was started,
# where a program that gives up says why (fluxbox first fills its log with
# notices about its default settings).  Xvfb repeats its complaint for every
# display it tries: each line is shown once.
give_up() {
    echo "on_x_server: $1: no X server with a window manager for the test" >&2
    # Xvfb makes its socket there: a user who may not write into it gets no server.
    if [ ! -s "$work/display" ] && [ -d /tmp/.X11-unix ] && [ ! -w /tmp/.X11-unix ]; then
        echo "on_x_server: $(id -un) may not write into /tmp/.X11-unix, where Xvfb makes" \
             "its socket; it must be root's with mode 1777 (sudo chmod 1777 /tmp/.X11-unix)" >&2
    fi
    for log in xvfb "$wm"; do
        [ -e "$work/$log.log" ] || continue
        echo "--- the last lines of the log of $log ---" >&2
        awk '!seen[$0]++' "$work/$log.log" | tail -n 50 >&2 || true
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

# The server picks a free display and writes its number once it listens.  It
# must not start afresh whenever its last client goes (the checks below come
# and go): a window manager connecting meanwhile would find no server.
Xvfb -displayfd 3 -screen 0 "${RP_SCREEN:-1600x1000}x24" -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for Xvfb $! test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"

home="$work/home"
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# fluxbox's style sets a wallpaper through a helper that, with no image
# viewer installed, puts up a message box instead: another program's window
# no test asked for.  "none" still runs the helper to restore the last
# wallpaper; "unset" never runs it.
mkdir -p "$home/.fluxbox"
echo "background: unset" >"$home/.fluxbox/overlay"

# RP_FONT names the desktop's sans-serif font, as a desktop's settings do:
# the window manager's title bars and the program both take it.
if [ -n "${RP_FONT:-}" ]; then
    if ! fc-list ":family=$RP_FONT" family | grep -q .; then
        echo "on_x_server: skipped: the font $RP_FONT is not installed (scripts/install.sh installs it)" >&2
        exit 77
    fi
    cat >"$work/fonts.conf" <<END
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="pattern">
    <test qual="any" name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>$RP_FONT</string></edit>
  </match>
</fontconfig>
END
    export FONTCONFIG_FILE="$work/fonts.conf"
fi

# A window manager that manages the screen says so on the root window.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
HOME="$home" XDG_CONFIG_HOME="$home" XDG_CACHE_HOME="$home" XDG_DATA_HOME="$home" \
    XDG_STATE_HOME="$home" setsid "${wm_command[@]}" >"$work/$wm.log" 2>&1 &
pids+=($!)
wm_group=$!
wait_for "$wm" $wm_group wm_ready

# It takes the keys it acts on only a moment later, and again once the first
# key typed through XTest has replaced the server's keyboard (mutter and KWin
# grab them anew): until then Alt+F4 goes to the window.  It is ready when
# Alt+F4, typed as the tests type it, closes a window of another program.
probe=""
probe_window=""
probe_patience=3
start_probe() {
    xmessage -name rp_probe -buttons "" "probe" >/dev/null 2>&1 &
    probe=$!
    pids+=($probe)
    probe_window=""
    probe_started=$SECONDS
}
active_is_probe() {
    local active
    active=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# \(0x[0-9a-fA-F]*\).*/\1/p')
    [ -n "$active" ] && [ $((active)) -eq "$probe_window" ]
}
probe_gone() { ! kill -0 "$probe" 2>/dev/null; }
within_half_a_second() {  # what is tried again if it has not come by then
    for _ in $(seq 10); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}
probe_closed() {
    [ -n "$probe" ] || start_probe
    if probe_gone; then
        [ -n "$probe_window" ] && return 0
        give_up "xmessage, the window Alt+F4 is tried on, ended before it was shown"
    fi
    [ -n "$probe_window" ] || probe_window=$(xdotool search --classname '^rp_probe$' | head -n1)
    if ! { [ -n "$probe_window" ] && xwininfo -id "$probe_window" | grep -q IsViewable; }; then
        # One that asked to be shown while the window manager was starting
        # may be lost: another one is, given twice as long, as on a loaded
        # machine a window may only be slow to show.
        if [ $((SECONDS - probe_started)) -ge "$probe_patience" ]; then
            kill "$probe" 2>/dev/null || true
            probe=""
            probe_patience=$((probe_patience * 2))
        fi
        return 1
    fi
    # A busy window manager may not give a new window the focus; a click on
    # it does.
    if ! active_is_probe; then
        xdotool mousemove --window "$probe_window" 10 10 click 1
        within_half_a_second active_is_probe || return 1
    fi
    xdotool key alt+F4
    within_half_a_second probe_gone
}
wait_for "$wm's Alt+F4" $wm_group probe_closed

# A test may hold the window manager still, as a busy machine does.
export RP_WM_GROUP="$wm_group"
[ -z "${RP_SCALE:-}" ] || export QT_SCALE_FACTOR="$RP_SCALE"
QT_QPA_PLATFORM=xcb "$@"
