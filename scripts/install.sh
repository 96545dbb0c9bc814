#!/usr/bin/env bash
# Installs with apt what the build and the tests need and is missing: as
# root, or else through sudo.  --tests: also what only the tests need.
set -euo pipefail

# fonts-wqy-microhei: the program's texts end in the full-width "！" and its
# Chinese texts need CJK characters, which no font of a fresh system has.
# xvfb and openbox: the tests of what stands on top run on an X server of
# their own with a window manager.
# libxcb1-dev: the program marks its dialogs to stay in front on X11, which
# Qt offers no call for.  xdotool: those tests click and type through the X
# server, as a person does.
# libxkbcommon-dev: Qt's CMake files look for the keymap library's headers,
# and say at every configure that they are missing without it.
# icewm and fluxbox: each window manager decides differently what stands on
# top, and those tests run under several (CI adds the desktops' own).
# x11-utils: xprop tells when a window manager is up, and xmessage is the
# other program's window among the program's.  dbus-daemon: its
# dbus-run-session gives the desktops' window managers a session bus.
# fonts-dejavu-core and fonts-noto-core: the small-screen desktop tests run
# with DejaVu Sans and with Noto Sans, which is taller.
PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-serialport-dev libgl-dev libxcb1-dev
          libxkbcommon-dev libgtest-dev fonts-wqy-microhei xvfb openbox xdotool icewm fluxbox
          x11-utils dbus-daemon fonts-dejavu-core fonts-noto-core)

# qt6-base-private-dev: where Qt runs on Wayland, the program hands a shown
# window's new owner to the compositor through Qt's platform window.
PACKAGES+=(qt6-base-private-dev)

# weston and qt6-wayland, for the tests only (--tests): one starts the
# program as a Wayland session does, beside a real compositor that Qt's
# Wayland plugin would take.  ./run installs no Wayland plugin.
if [ "${1:-}" = --tests ]; then PACKAGES+=(weston qt6-wayland); fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
# sudo passes none of the caller's variables on, so the one that keeps
# apt's questions away goes on the command line.
as_root=(env DEBIAN_FRONTEND=noninteractive)
source "${BASH_SOURCE[0]%/*}/root_way.sh"
if [ "$root_way" = su ]; then
  cat >&2 <<END
Installing these needs root, and $no_sudo
Install them as root (su asks for root's password), then run ./test or
./run again:
  su -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'
END
  exit 1
fi
[ "$root_way" = root ] || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
