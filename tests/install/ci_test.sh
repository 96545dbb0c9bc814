#!/usr/bin/env bash
# .ci/run on a copy of itself, as root, with stand-ins for ./test, ctest and
# the system's commands: every pass runs (as root, as the test user, as
# nobody) whichever of them fails, CI fails if any did, and its last lines
# name the red cases of every pass that failed, at length and then in short.
set -uo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/.ci" "$tree/bin" "$tree/build/Testing"
cp "$root/.ci/run" "$tree/.ci/run"
touch "$tree/CMakeLists.txt"
stand_in() {  # name, body
  printf '#!/bin/bash\n%s\n' "$2" >"$1"
  chmod +x "$1"
}
mkdir -p "$tree/scripts"
cp "$root/scripts/red.sh" "$tree/scripts/red.sh"
# Each pass logs who ran it and ends as FAIL names: "root", "rptest" or
# "nobody" fail, the others pass.  It writes a JUnit file where ctest does,
# with one case named after the pass, red where the pass fails.
stand_in "$tree/bin/pass" '
  echo "$1" >> "$TREE/log"
  status=run; [[ " $FAIL " == *" $1 "* ]] && status=fail
  mkdir -p "$TREE/build/Testing/Temporary"
  printf "<testsuite>\n<testcase name=\"Case.%s\" status=\"%s\">\n<system-out>t.cpp:1: Failure\nafter step 1 the rule fails:\n  why %s\n</system-out>\n</testcase>\n</testsuite>\n" \
    "$1" "$status" "$1" > "$TREE/build/Testing/Temporary/LastJUnit.xml"
  [ "$status" = run ]'
stand_in "$tree/test" 'exec pass root'
stand_in "$tree/bin/ctest" 'exec pass "$TEST_AS"'
stand_in "$tree/bin/runuser" 'shift; user=$1; shift 2; TEST_AS=$user exec "$@"'
stand_in "$tree/bin/id" '[ "$1" = -u ] && [ $# -eq 1 ] && { echo 0; exit; }; exit 0'
stand_in "$tree/bin/dpkg-query" 'echo "install ok installed"'
for tool in chown useradd apt-get; do stand_in "$tree/bin/$tool" 'exit 0'; done

failed=0
for fail in "" root rptest nobody "root nobody"; do
  rm -f "$tree/log"
  # its build tree is the copy's own, whatever the suite around it runs in
  out=$(cd "$tree" && env -u BUILD_DIR PATH="$tree/bin:$PATH" TREE="$tree" FAIL="$fail" RP_TEST_USER=rptest .ci/run 2>&1)
  rc=$?
  ran=$(paste -sd' ' "$tree/log" 2>/dev/null)
  if [ "$ran" != "root rptest nobody" ]; then
    echo "failing as '$fail', the passes run were '$ran'"; failed=1
  fi
  if { [ -z "$fail" ] && [ "$rc" -ne 0 ]; } || { [ -n "$fail" ] && [ "$rc" -eq 0 ]; }; then
    echo "failing as '$fail', CI ended $rc: $out"; failed=1
  fi
  # its last lines name each red case of each pass, with why it failed, and
  # then each once more on a line with the first thing it said, and why
  reds=$(sed -n '/^Red as /,$p' <<<"$out" | grep -v '^CI: ')
  want="" short=""
  for pass in $fail; do
    want+="Red as $pass: Case.$pass"$'\n'"    t.cpp:1: Failure"$'\n'
    want+="    after step 1 the rule fails:"$'\n'"      why $pass"$'\n'
    short+="  $pass: Case.$pass: after step 1 the rule fails: why $pass"$'\n'
  done
  want+=$short
  if [ "$reds" != "${want%$'\n'}" ]; then
    echo "failing as '$fail', the red cases named at the end were: '$reds'"; failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "CI runs every pass and fails if any failed"
exit "$failed"
