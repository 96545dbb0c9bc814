#!/usr/bin/env bash
# ./run on a copy of itself whose setup step, program and Qt's plugin folder
# are stand-ins: it starts the program only where there is a display it can
# use, or a Qt platform that needs none, chosen by variable or by option as
# Qt takes them, and otherwise says in one line how to start it, without the
# abort and core dump Qt ends with there.
set -uo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/build/src/app" "$tree/bin" "$tree/qt/platforms" "$tree/more/platforms"
cp "$root/run" "$tree/run"
printf '#!/bin/sh\necho built >> "%s/log"\n' "$tree" > "$tree/scripts/setup.sh"
printf '#!/bin/sh\necho "started $*" >> "%s/log"\n' "$tree" > "$tree/build/src/app/radioprog"
printf '#!/bin/sh\necho "%s/qt"\n' "$tree" > "$tree/bin/qtpaths6"
chmod +x "$tree/scripts/setup.sh" "$tree/build/src/app/radioprog" "$tree/bin/qtpaths6"
touch "$tree/more/platforms/libqwayland-generic.so"

failed=0
# the display's variables|the program's arguments|Qt has its Wayland plugin|
# started, or what the one line says instead
cases=(
  '||no|desktop'
  'DISPLAY=||no|desktop'
  'QT_QPA_PLATFORM=xcb||yes|desktop'
  'QT_QPA_PLATFORM=wayland||yes|desktop'
  'DISPLAY=:0||no|started'
  'WAYLAND_DISPLAY=wayland-0||yes|started'
  'WAYLAND_DISPLAY=wayland-0||no|XWayland'
  "WAYLAND_DISPLAY=wayland-0 QT_PLUGIN_PATH=/nowhere:$tree/more||no|started"
  'WAYLAND_DISPLAY=wayland-0 DISPLAY=:0||no|started'
  'WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland;xcb||no|XWayland'
  'DISPLAY=:0 QT_QPA_PLATFORM=wayland;xcb||no|started'
  'DISPLAY=:0 QT_QPA_PLATFORM=xcb||no|started'
  'QT_QPA_PLATFORM=offscreen||no|started'
  'QT_QPA_PLATFORM=minimal||no|started'
  'QT_QPA_PLATFORM=vnc:size=800x600||no|started'
  'QT_QPA_PLATFORM=linuxfb||no|started'
  'QT_QPA_PLATFORM=eglfs||no|started'
  '|-platform offscreen|no|started'
  '|--platform offscreen|no|started'
  '|-display :5|no|started'
  '|--display :5|no|started'
  'QT_QPA_PLATFORM=offscreen|-platform xcb|no|desktop'
  'DISPLAY=:0|-platform wayland|yes|desktop'
  'WAYLAND_DISPLAY=wayland-0|-platform xcb -display :5|no|started'
)
for c in "${cases[@]}"; do
  IFS='|' read -r vars args plugin expect <<< "$c"
  rm -f "$tree/log" "$tree/qt/platforms/"*
  [ "$plugin" = yes ] && touch "$tree/qt/platforms/libqwayland-generic.so"
  # shellcheck disable=SC2086  # the variables and arguments go one by one
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_PLUGIN_PATH \
            PATH="$tree/bin:$PATH" $vars "$tree/run" $args --an-argument 2>&1)
  rc=$?
  ran=$(paste -sd';' "$tree/log" 2>/dev/null)
  what="'$vars', '$args', plugin $plugin"
  if [ "$expect" = started ]; then
    if [ "$rc" -ne 0 ] || [ "$ran" != "built;started ${args:+$args }--an-argument" ]; then
      echo "$what: exit $rc, ran '$ran', not the program: $out"; failed=1
    fi
  elif [ "$rc" -ne 1 ] || [ "$ran" != built ] || [ "$(wc -l <<< "$out")" -ne 1 ] \
       || ! grep -q "$expect.*build/src/app/radioprog\|build/src/app/radioprog.*$expect" <<< "$out"; then
    echo "$what: exit $rc, ran '$ran', and not one line of how to start the program" \
         "($expect): $out"; failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "./run starts the program only where it can show, and says what to do elsewhere"
exit "$failed"
