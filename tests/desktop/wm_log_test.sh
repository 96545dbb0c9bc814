#!/usr/bin/env bash
# A window manager that ends before it is ready fails the test, and what it
# said last, where a program says why it gave up, is shown, however much it
# wrote before (fluxbox starts with many lines of notices).  The X server
# and the window manager are stand-ins.
# Argument: on_x_server.sh.
set -uo pipefail
on_x_server=$1
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
cat >"$bin/Xvfb" <<'STAND_IN'
#!/bin/sh
echo 99 >&3
exec sleep 600
STAND_IN
cat >"$bin/fluxbox" <<'STAND_IN'
#!/bin/sh
for i in $(seq 200); do echo "fluxbox stand-in: notice $i about a default setting"; done
echo "fluxbox stand-in: the cause, said last"
exit 3
STAND_IN
chmod +x "$bin/Xvfb" "$bin/fluxbox"

out=$(PATH="$bin:$PATH" RP_WM=fluxbox "$on_x_server" true 2>&1)
rc=$?
failed=0
if [ "$rc" -eq 0 ] || [ "$rc" -eq 77 ]; then echo "on_x_server.sh ended $rc"; failed=1; fi
for want in "fluxbox ended (exit status 3) before it was ready" "the cause, said last"; do
  grep -qF "$want" <<<"$out" || { echo "not shown: $want"; failed=1; }
done
[ "$failed" -eq 0 ] || { echo "--- on_x_server.sh said ---"; echo "$out"; }
[ "$failed" -eq 0 ] && echo "the window manager's last words are shown"
exit "$failed"
