#!/usr/bin/env bash
# The program where it finds no display it can use: it says so in a line of
# its own and ends with status 1, not with Qt's abort and a core dump.
# Argument: the program.
set -uo pipefail
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
# An X display with no server behind it.
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

failed=0
# the display's variables|the program's arguments
cases=(
  '|'
  "DISPLAY=:$n|"
  'WAYLAND_DISPLAY=rp-nowhere|'
  "DISPLAY=:$n WAYLAND_DISPLAY=rp-nowhere XDG_SESSION_TYPE=wayland|"
  'QT_QPA_PLATFORM=xcb|'
  "|-display :$n"
  'WAYLAND_DISPLAY=rp-nowhere|-platform wayland'
)
for c in "${cases[@]}"; do
  IFS='|' read -r vars args <<< "$c"
  # shellcheck disable=SC2086  # the variables and arguments go one by one
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
            XDG_RUNTIME_DIR="$runtime" $vars timeout 120 "$program" $args 2>&1 </dev/null)
  rc=$?
  if [ "$rc" -ne 1 ] || ! tail -n1 <<< "$out" | grep -q "^radioprog: there is no display"; then
    echo "'$vars', '$args': exit status $rc, and not a line saying why: $out"; failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "without a display the program says so and ends with status 1"
exit "$failed"
