#!/usr/bin/env bash
# The layer check against a small tree of its own: it passes the tree as it
# is, and fails every form of an include of a folder after it, planted in turn.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check_layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{platform,model,main,editors/option,editors/channel}
touch "$tree"/platform/clock.h "$tree"/model/codecs.h "$tree"/main/mdi_main.h \
      "$tree"/editors/channel/frm_chann.h "$tree"/editors/option/option_area.h
clean() {
  printf '#include "model/codecs.h"\n#include <platform/clock.h>\n#include <vector>\n' > "$tree"/model/codecs.cpp
  printf '#include "option_area.h"\n#include "model/codecs.h"\n' > "$tree"/editors/option/frm_option.cpp
}

failed=0
clean
if ! out=$("$check" "$tree"); then
  echo "the clean tree fails: $out"; failed=1
fi

# file|line planted at its end
plants=(
  'model/codecs.cpp|#include "main/mdi_main.h"'
  'model/codecs.cpp|#include <main/mdi_main.h>'
  'model/codecs.cpp|#include<main/mdi_main.h>'
  'model/codecs.cpp|  #  include   <main/mdi_main.h>'
  $'model/codecs.cpp|#\tinclude\t"main/mdi_main.h"'
  $'model/codecs.cpp|#include "main/mdi_main.h"\r'
  'model/codecs.cpp|#include "./main//mdi_main.h"'
  'model/codecs.cpp|#include "../main/mdi_main.h"'
  'model/codecs.cpp|#include_next <main/mdi_main.h>'
  "model/codecs.cpp|#include \"$tree/main/mdi_main.h\""
  'editors/option/frm_option.cpp|#include <editors/channel/frm_chann.h>'
  'editors/option/frm_option.cpp|#include "../channel/frm_chann.h"'
)
for plant in "${plants[@]}"; do
  clean
  printf '%s\n' "${plant#*|}" >> "$tree/${plant%%|*}"
  if out=$("$check" "$tree"); then
    echo "passed, but must fail: ${plant#*|} in ${plant%%|*}"; failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "every planted include is caught"
exit "$failed"
