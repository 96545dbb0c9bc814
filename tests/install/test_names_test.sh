#!/usr/bin/env bash
# Every test CTest lists has a plain name a newcomer can read and type into
# -R: letters, digits and . _ / -, and no value GoogleTest printed into it
# (for a struct without a PrintTo, its raw bytes, which change on every run).
# Arguments: the ctest command, the build tree.
set -uo pipefail
ctest=$1 build=$2
listed=$(cd "$build" && "$ctest" -N 2>&1) || { echo "ctest -N failed: $listed"; exit 1; }
names=$(sed -n 's/^ *Test *#[0-9]*: //p' <<<"$listed")
[ -n "$names" ] || { echo "ctest lists no test: $listed"; exit 1; }
bad=$(grep -v '^[A-Za-z0-9_./-]*$' <<<"$names")
if [ -n "$bad" ]; then
  echo "tests whose names are not plain:"; echo "$bad" | head -n 20; exit 1
fi
echo "every test's name is plain"
