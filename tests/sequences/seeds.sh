#!/usr/bin/env bash
# Runs build/tests/any_sequence for a range of seeds under each window
# manager named, side by side, one line per run; the output of each failed
# run stays in the log folder.  RP_REPLACE=1 (in the environment) draws the
# window manager replaced too.
#   tests/sequences/seeds.sh FIRST LAST [WM...]   (default: all six)
set -uo pipefail
cd "$(dirname "$0")/../.."
first=$1 last=$2
shift 2
wms=("$@")
[ ${#wms[@]} -gt 0 ] || wms=(openbox icewm fluxbox xfwm4 mutter kwin)
logs="$(mktemp -d /tmp/any_sequence.XXXXXX)"
for wm in "${wms[@]}"; do
  for seed in $(seq "$first" "$last"); do
    log="$logs/$wm-$seed.log"
    if RP_WM=$wm RP_SEED=$seed build/tests/on_x_server.sh build/tests/any_sequence \
        --gtest_filter='*/Seed1' >"$log" 2>&1; then
      echo "$wm seed $seed: kept the rule"
      rm "$log"
    else
      echo "$wm seed $seed: FAILED, see $log"
    fi
  done &
done
wait
rmdir "$logs" 2>/dev/null || true
