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
  mkdir -p "$tree"/{platform,model,main,editors/option,editors/channel}
  touch "$tree"/platform/clock.h "$tree"/model/codecs.h "$tree"/main/mdi_main.h \
        "$tree"/editors/channel/frm_chann.h "$tree"/editors/option/option_area.h
  printf '#include "model/codecs.h"\n#include <platform/clock.h>\n#include <vector>\n' > "$tree"/model/codecs.cpp
  printf '#include "option_area.h"\n#include "model/codecs.h"\n' > "$tree"/editors/option/frm_option.cpp
  # A later folder named where the preprocessor sees no include, in a
  # comment or a quoted text, passes.
  cat > "$tree"/model/quiet.hpp <<'END'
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
  # Every source and header suffix, in any letter case.
  'model/extra.hpp|#include "main/mdi_main.h"'
  'model/extra.hh|#include "main/mdi_main.h"'
  'model/extra.hxx|#include "main/mdi_main.h"'
  'model/extra.h++|#include "main/mdi_main.h"'
  'model/extra.H|#include "main/mdi_main.h"'
  'model/extra.cc|#include "main/mdi_main.h"'
  'model/extra.cxx|#include "main/mdi_main.h"'
  'model/extra.C|#include "main/mdi_main.h"'
  'model/extra.c|#include "main/mdi_main.h"'
  'model/extra.ipp|#include "main/mdi_main.h"'
  'model/extra.inl|#include "main/mdi_main.h"'
  'model/extra.tcc|#include "main/mdi_main.h"'
  # Lines joined at a backslash before their end.
  $'model/codecs.cpp|#include \\\n"main/mdi_main.h"'
  $'model/codecs.cpp|#inc\\\nlude "main/mdi_main.h"'
  $'model/codecs.cpp|#include "main/mdi_\\\nmain.h"'
  $'model/codecs.cpp|#include \\\r\n<main/mdi_main.h>'
  # Comments, where a blank may stand and over several lines.
  'model/codecs.cpp|#include /* x */ "main/mdi_main.h"'
  'model/codecs.cpp|/* x */ #include "main/mdi_main.h"'
  'model/codecs.cpp|#/* x */include <main/mdi_main.h>'
  'model/codecs.cpp|#include/**/<main/mdi_main.h>'
  $'model/codecs.cpp|#include /* x\n y */ "main/mdi_main.h"'
  $'model/codecs.cpp|/* x\n */ #include "main/mdi_main.h"'
  # The other spelling of the '#'.
  'model/codecs.cpp|%:include "main/mdi_main.h"'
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
