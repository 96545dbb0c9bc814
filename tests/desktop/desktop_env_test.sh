#!/usr/bin/env bash
# Each desktop case runs on the desktop its name says: X.Y.wm.WxH[...] gets
# RP_WM=wm and RP_SCREEN=WxH from CTest.  One that lacked them would run
# under on_x_server.sh's default window manager and screen, and pass there.
# Arguments: the ctest command, the build tree.
set -uo pipefail
ctest=$1 build=$2
listed=$(cd "$build" && "$ctest" -N -V 2>&1) || { echo "ctest -N failed: $listed"; exit 1; }
# ctest -N -V prints each test's variables, then its name.
awk '
/^[0-9]+:  [A-Z_]+=/ { line = $0; sub(/^[0-9]+:  /, "", line); env = env " " line; next }
/^ *Test *#[0-9]+: / {
  name = $0; sub(/^ *Test *#[0-9]+: /, "", name)
  if (match(name, /\.(openbox|icewm|fluxbox|xfwm4|mutter|kwin)\.[0-9]+x[0-9]+/)) {
    split(substr(name, RSTART + 1, RLENGTH - 1), part, ".")
    cases++
    if (!index(env " ", " RP_WM=" part[1] " ") || !index(env " ", " RP_SCREEN=" part[2] " ")) {
      if (bad++ < 20) print name ": runs with" (env == "" ? " nothing set" : env)
    }
  }
  env = ""
}
END {
  if (!cases) { print "ctest lists no desktop case"; exit 1 }
  if (bad) { print bad " of " cases " desktop cases would run on another desktop"; exit 1 }
  print cases " desktop cases, each on the desktop its name says"
}' <<<"$listed"
