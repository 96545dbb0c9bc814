#!/usr/bin/env bash
# ./run on a copy of itself whose setup step and program are stand-ins: it
# starts the program only where there is a display, or a Qt platform that
# needs none, and otherwise says in one line how to start it, without the
# abort and core dump Qt ends with there.
set -uo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/build/src/app"
cp "$root/run" "$tree/run"
printf '#!/bin/sh\necho built >> "%s/log"\n' "$tree" > "$tree/scripts/setup.sh"
printf '#!/bin/sh\necho "started $*" >> "%s/log"\n' "$tree" > "$tree/build/src/app/radioprog"
chmod +x "$tree/scripts/setup.sh" "$tree/build/src/app/radioprog"

failed=0
# the display's variables|started or not
cases=(
  '|no'
  'DISPLAY=|no'
  'QT_QPA_PLATFORM=xcb|no'
  'QT_QPA_PLATFORM=wayland|no'
  'DISPLAY=:0|yes'
  'WAYLAND_DISPLAY=wayland-0|yes'
  'DISPLAY=:0 QT_QPA_PLATFORM=xcb|yes'
  'QT_QPA_PLATFORM=offscreen|yes'
  'QT_QPA_PLATFORM=minimal|yes'
  'QT_QPA_PLATFORM=vnc:size=800x600|yes'
  'QT_QPA_PLATFORM=linuxfb|yes'
  'QT_QPA_PLATFORM=eglfs|yes'
)
for c in "${cases[@]}"; do
  IFS='|' read -r vars started <<< "$c"
  rm -f "$tree/log"
  # shellcheck disable=SC2086  # the variables go to env one by one
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $vars "$tree/run" --an-argument 2>&1)
  rc=$?
  ran=$(paste -sd';' "$tree/log" 2>/dev/null)
  if [ "$started" = yes ]; then
    if [ "$rc" -ne 0 ] || [ "$ran" != "built;started --an-argument" ]; then
      echo "'$vars': exit $rc, ran '$ran', not the program: $out"; failed=1
    fi
  elif [ "$rc" -eq 0 ] || [ "$rc" -ge 128 ] || [ "$ran" != built ] \
       || [ "$(wc -l <<< "$out")" -ne 1 ] || ! grep -q "desktop.*build/src/app/radioprog" <<< "$out"; then
    echo "'$vars': exit $rc, ran '$ran', and not one line of how to start the program: $out"; failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "./run starts the program only where it can show, and says what to do elsewhere"
exit "$failed"
