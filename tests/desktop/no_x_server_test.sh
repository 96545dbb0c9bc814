#!/usr/bin/env bash
# With an X server that cannot start, CTest still lists every test and runs
# the others, and a desktop test fails saying why, with the server's log.
# The build tree's own desktop listings run in a CTest tree of their own, so
# that the build tree stays as it is.
# Arguments: the ctest command, the build tree's tests folder.
set -uo pipefail
ctest=$1 build_tests=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir "$tree/bin"
cat >"$tree/bin/Xvfb" <<'END'
#!/bin/sh
echo "Xvfb stand-in: cannot open the screen" >&2
exit 1
END
chmod +x "$tree/bin/Xvfb"

# Each listing writes the list it makes here, not in the build tree.
for include in "$build_tests"/test_desktop*_include.cmake; do
  list=${include%_include.cmake}_tests.cmake
  text=$(<"$include")
  printf '%s\n' "${text//"$list"/"$tree/${list##*/}"}" >"$tree/${include##*/}"
  echo "include([==[$tree/${include##*/}]==])" >>"$tree/CTestTestfile.cmake"
done
echo 'add_test(Other.Runs true)' >>"$tree/CTestTestfile.cmake"

cd "$tree" || exit 1
export PATH="$tree/bin:$PATH"
failed=0
if ! listed=$("$ctest" -N 2>&1); then
  echo "listing fails without an X server:"; echo "$listed"; exit 1
fi
desktop=$(echo "$listed" | sed -n 's/^ *Test *#[0-9]*: \(.*\.800x600\.[a-z]*\)$/\1/p' | head -n1)
if [ -z "$desktop" ] || ! echo "$listed" | grep -q 'Other\.Runs'; then
  echo "a desktop test or the other test is not listed:"; echo "$listed"; exit 1
fi

ran=$("$ctest" --output-on-failure -R "^(Other\.Runs|${desktop//./\\.})\$" 2>&1)
expect() {  # grep's kind of pattern, the pattern, what it shows
  if ! grep -q "$1" -- "$2" <<<"$ran"; then echo "not so: $3"; failed=1; fi
}
expect -E "Other\.Runs \.+ +Passed" "the other test runs"
expect -E "${desktop//./\\.} \.+\*\*\*Failed" "the desktop test fails"
expect -F "on_x_server: Xvfb ended (exit status 1) before it was ready" "the failure says why"
expect -F "Xvfb stand-in: cannot open the screen" "the failure shows the server's log"
[ "$failed" -eq 0 ] || { echo "--- ctest said ---"; echo "$ran"; }
[ "$failed" -eq 0 ] && echo "listed without an X server; the desktop test failed and said why"
exit "$failed"
