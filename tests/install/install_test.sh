#!/usr/bin/env bash
# The install step against stand-ins for the system's commands, on a system
# where every package is missing: apt-get asks no question however it is
# reached, as root or through sudo, and a user who has no sudo, or whom sudo
# refuses, is told how to install as root without being asked for a password.
set -uo pipefail
install="${1:-$(cd "$(dirname "$0")/../.." && pwd)/scripts/install.sh}"
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
for tool in bash grep env cat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
stand_in() {  # name, body
  printf '#!/bin/sh\n%s\n' "$2" > "$bin/$1"
  chmod +x "$bin/$1"
}
stand_in dpkg-query 'exit 1'  # knows no package
stand_in id 'echo "$TEST_UID"'
stand_in apt-get "echo \"apt-get \$1 \${DEBIAN_FRONTEND:-asks}\" >> $bin/log"
source "${BASH_SOURCE[0]%/*}/sudo_stand_in.sh"
sudo_stand_in "$bin/sudo.there"

failed=0
# uid|sudo: none, nopasswd, password or refuses|what was run, a line each
sudo_ran='sudo;apt-get update noninteractive;sudo;apt-get install noninteractive'
cases=(
  '0|password|apt-get update noninteractive;apt-get install noninteractive'
  "1000|nopasswd|$sudo_ran"
  "1000|password|$sudo_ran"
  '1000|refuses|'
  '1000|none|'
)
for c in "${cases[@]}"; do
  IFS='|' read -r uid sudo want <<< "$c"
  rm -f "$bin/log" "$bin/sudo"
  [ "$sudo" = none ] || ln -s sudo.there "$bin/sudo"
  out=$(env -u DEBIAN_FRONTEND PATH="$bin" TEST_UID="$uid" TEST_SUDO="$sudo" "$install" 2>&1)
  rc=$?
  ran=$(cat "$bin/log" 2>/dev/null | paste -sd';')
  if [ "$ran" != "$want" ]; then
    echo "uid $uid, sudo $sudo: ran '$ran', not '$want'"; failed=1
  fi
  if [ "$sudo" = none ] || [ "$sudo" = refuses ]; then
    if [ "$rc" -eq 0 ] || ! grep -q "su -c 'apt-get update && apt-get install .*g++" <<< "$out"; then
      echo "sudo $sudo: exit $rc, and no word of how to install as root: $out"; failed=1
    fi
  elif [ "$rc" -ne 0 ]; then
    echo "uid $uid, sudo $sudo: exit $rc: $out"; failed=1
  fi
done
# The tests' Wayland session needs a compositor and Qt's Wayland plugin;
# ./run's install step brings no Wayland plugin, which Qt would take.
stand_in apt-get "echo \" \$* \" >> $bin/log"
for c in '|none' '--tests|both'; do
  IFS='|' read -r arg want <<< "$c"
  rm -f "$bin/log"
  # shellcheck disable=SC2086  # no argument is none
  PATH="$bin" TEST_UID=0 "$install" $arg >/dev/null 2>&1
  got=none
  grep -q " weston " "$bin/log" && grep -q " qt6-wayland " "$bin/log" && got=both
  if ! grep -q " install .* g++ " "$bin/log" || [ "$got" != "$want" ] \
     || { [ "$want" = none ] && grep -q "weston\|wayland" "$bin/log"; }; then
    echo "install.sh $arg: not the packages wanted (the Wayland ones: $want): $(cat "$bin/log")"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "apt-get asks nothing, and a user sudo cannot help is told what to do"
exit "$failed"
