#!/usr/bin/env bash
# The install step against stand-ins for the system's commands, on a system
# where every package is missing: apt-get asks no question however it is
# reached, as root or through sudo, and a user who has no sudo is told how
# to install as root.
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
# As sudo is set up by default: none of the caller's variables go through.
stand_in sudo "echo sudo >> $bin/log; exec env -i PATH=\"\$PATH\" \"\$@\""

failed=0
# uid|sudo there|what was run, a line each
cases=(
  '0|yes|apt-get update noninteractive;apt-get install noninteractive'
  '1000|yes|sudo;apt-get update noninteractive;sudo;apt-get install noninteractive'
  '1000|no|'
)
for c in "${cases[@]}"; do
  IFS='|' read -r uid sudo want <<< "$c"
  rm -f "$bin/log"
  [ "$sudo" = yes ] && chmod +x "$bin/sudo" || rm -f "$bin/sudo"
  out=$(env -u DEBIAN_FRONTEND PATH="$bin" TEST_UID="$uid" "$install" 2>&1)
  rc=$?
  ran=$(cat "$bin/log" 2>/dev/null | paste -sd';')
  if [ "$ran" != "$want" ]; then
    echo "uid $uid, sudo $sudo: ran '$ran', not '$want'"; failed=1
  fi
  if [ "$sudo" = no ]; then
    if [ "$rc" -eq 0 ] || ! grep -q "su -c 'apt-get update && apt-get install .*g++" <<< "$out"; then
      echo "without sudo: exit $rc, and no word of how to install as root: $out"; failed=1
    fi
  elif [ "$rc" -ne 0 ]; then
    echo "uid $uid, sudo $sudo: exit $rc: $out"; failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "apt-get asks nothing, and without sudo the user is told what to do"
exit "$failed"
