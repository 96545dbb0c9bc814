#!/usr/bin/env bash
# The layer check against a small tree of its own: it passes the tree as it
# is, and fails every form of an include of a folder after it, planted in turn.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check_layers.sh"
tree=$(mktemp -d)
dev=$(mktemp -d)
trap 'rm -rf "$tree" "$dev"' EXIT
# The tree afresh, so that a file planted before is gone.
clean() {
  rm -rf "${tree:?}"/*
  mkdir -p "$tree"/src/{platform,model,main,app,editors/option,editors/channel} "$tree"/{sim,bench}
  touch "$tree"/src/platform/clock.h "$tree"/src/model/codecs.h "$tree"/src/main/mdi_main.h \
        "$tree"/src/editors/channel/frm_chann.h "$tree"/src/editors/option/option_area.h
  printf '#include "model/codecs.h"\n#include <platform/clock.h>\n#include <vector>\n' > "$tree"/src/model/codecs.cpp
  printf '#include "option_area.h"\n#include "model/codecs.h"\n' > "$tree"/src/editors/option/frm_option.cpp
  printf '#include "main/mdi_main.h"\n' > "$tree"/src/app/main.cpp
  # The simulator stands above src/, the benchmarks above the simulator.
  printf '#include "main/mdi_main.h"\n#include "src/platform/clock.h"\n' > "$tree"/sim/radio_sim.h
  printf '#include "sim/radio_sim.h"\n#include "radio_sim.h"\n' > "$tree"/sim/radio_sim.cpp
  printf '#include "sim/radio_sim.h"\n#include "model/codecs.h"\n' > "$tree"/bench/transfer.cpp
  # A later folder named where the preprocessor sees no include, in a
  # comment or a quoted text, passes.
  cat > "$tree"/src/model/quiet.hpp <<'END'
// #include "main/mdi_main.h"
/* #include "main/mdi_main.h"
#include "main/mdi_main.h" */
const char* a = "/*"; // */ #include "main/mdi_main.h"
const char* b = "#include \"main/mdi_main.h\"";
#include "model/codecs.h" // "main/mdi_main.h"
#include <platform//clock.h> /* <main/mdi_main.h> */
END
}

failed=0
clean
if ! out=$("$check" "$tree"); then
  echo "the clean tree fails: $out"; failed=1
fi

# A container's /dev may hold no /dev/fd: the check runs there too.  Tried
# in a mount namespace whose /dev holds only null, where this user may make
# one.
plain_dev() {
  unshare --user --map-root-user --mount bash -c '
    mkdir "$0/dev" && mount --rbind /dev "$0/dev" && mount -t tmpfs none /dev &&
      ln -s "$0/dev/null" /dev/null && exec "$@"' "$dev" "$@"
}
if ! unshare --user --map-root-user --mount true 2>/dev/null; then
  echo "no mount namespace for this user: the check on a plain /dev is not tried"
elif ! out=$(plain_dev "$check" "$tree" 2>&1); then
  echo "the clean tree fails on a /dev without fd: $out"; failed=1
fi

# file|line planted at its end
plants=(
  'src/model/codecs.cpp|#include "main/mdi_main.h"'
  'src/model/codecs.cpp|#include <main/mdi_main.h>'
  'src/model/codecs.cpp|#include<main/mdi_main.h>'
  'src/model/codecs.cpp|  #  include   <main/mdi_main.h>'
  $'src/model/codecs.cpp|#\tinclude\t"main/mdi_main.h"'
  $'src/model/codecs.cpp|#include "main/mdi_main.h"\r'
  'src/model/codecs.cpp|#include "./main//mdi_main.h"'
  'src/model/codecs.cpp|#include "../main/mdi_main.h"'
  'src/model/codecs.cpp|#include_next <main/mdi_main.h>'
  "src/model/codecs.cpp|#include \"$tree/src/main/mdi_main.h\""
  # Every source and header suffix, in any letter case.
  'src/model/extra.hpp|#include "main/mdi_main.h"'
  'src/model/extra.hh|#include "main/mdi_main.h"'
  'src/model/extra.hxx|#include "main/mdi_main.h"'
  'src/model/extra.h++|#include "main/mdi_main.h"'
  'src/model/extra.H|#include "main/mdi_main.h"'
  'src/model/extra.cc|#include "main/mdi_main.h"'
  'src/model/extra.cxx|#include "main/mdi_main.h"'
  'src/model/extra.C|#include "main/mdi_main.h"'
  'src/model/extra.c|#include "main/mdi_main.h"'
  'src/model/extra.ipp|#include "main/mdi_main.h"'
  'src/model/extra.inl|#include "main/mdi_main.h"'
  'src/model/extra.tcc|#include "main/mdi_main.h"'
  # Lines joined at a backslash before their end.
  $'src/model/codecs.cpp|#include \\\n"main/mdi_main.h"'
  $'src/model/codecs.cpp|#inc\\\nlude "main/mdi_main.h"'
  $'src/model/codecs.cpp|#include "main/mdi_\\\nmain.h"'
  $'src/model/codecs.cpp|#include \\\r\n<main/mdi_main.h>'
  # Comments, where a blank may stand and over several lines.
  'src/model/codecs.cpp|#include /* x */ "main/mdi_main.h"'
  'src/model/codecs.cpp|/* x */ #include "main/mdi_main.h"'
  'src/model/codecs.cpp|#/* x */include <main/mdi_main.h>'
  'src/model/codecs.cpp|#include/**/<main/mdi_main.h>'
  $'src/model/codecs.cpp|#include /* x\n y */ "main/mdi_main.h"'
  $'src/model/codecs.cpp|/* x\n */ #include "main/mdi_main.h"'
  # The other spelling of the '#'.
  'src/model/codecs.cpp|%:include "main/mdi_main.h"'
  'src/editors/option/frm_option.cpp|#include <editors/channel/frm_chann.h>'
  'src/editors/option/frm_option.cpp|#include "../channel/frm_chann.h"'
  # Nothing of src/ includes the simulator or the benchmarks, and the
  # simulator includes no benchmark.
  'src/model/codecs.cpp|#include "sim/radio_sim.h"'
  'src/main/mdi_main.h|#include <sim/radio_sim.h>'
  'src/app/main.cpp|#include "sim/radio_sim.h"'
  'src/main/mdi_main.h|#include "bench/transfer.h"'
  'sim/radio_sim.h|#include "bench/transfer.h"'
  # A folder of src/ named from the top.
  'src/model/codecs.cpp|#include "src/main/mdi_main.h"'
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
