#!/usr/bin/env bash
# Names the cases a pass found red, with what each said as it failed, read
# from the JUnit file ctest wrote: CI shows only the end of its output, and a
# pass's own summary may be long gone by then.  Prints nothing when none was.
# With --short, a line for each: the case and the first thing it said (with
# the line after, where that one ends in a colon), for the very end of CI's
# output, which is what stays in sight.
set -euo pipefail
short=0
if [ "${1:-}" = --short ]; then short=1; shift; fi
junit="$1" pass="${2:-}"
[ -f "$junit" ] || exit 0
awk -v pass="$pass" -v short="$short" '
function unxml(s) {
  gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "\047", s)
  gsub(/&amp;/, "\\&", s)
  return s
}
/<testcase / {
  name = $0; sub(/.*name="/, "", name); sub(/".*/, "", name); name = unxml(name)
  red = /status="fail"/; out = 0; n = 0; said = 0; keep = 0
}
/<system-out>/ { out = 1; sub(/.*<system-out>/, "") }
out && red {
  line = $0
  if (sub(/<\/system-out>.*/, "", line)) out = 0
  line = unxml(line)
  tail[++n % 12] = line
  # GoogleTest: "file.cpp:12: Failure" and the lines that say why, up to the
  # blank line after them (a desktop case adds how the windows stood and what
  # the program did last)
  if (line ~ /: Failure$/) keep = 50
  if (keep > 0) {
    if (line == "") keep = 0; else { why[++said] = line; keep-- }
  }
}
/<\/testcase>/ && red {
  if (short) {
    first = ""
    for (i = 1; i <= said && first == ""; i++)
      if (why[i] !~ /: Failure$/ && why[i] !~ /^ *Failed$/) first = why[i]
    # "after step 7 the rule fails:" says why on the line after it
    if (first ~ /:$/ && i <= said) { rest = why[i]; sub(/^ +/, "", rest); first = first " " rest }
    sub(/^ +/, "", first)
    printf "  %s%s: %s\n", pass == "" ? "" : pass ": ", name, substr(first, 1, 200)
    next
  }
  printf "Red%s: %s\n", pass == "" ? "" : " as " pass, name
  if (said) for (i = 1; i <= said; i++) print "    " why[i]
  else for (i = (n > 12 ? n - 11 : 1); i <= n; i++) print "    " tail[i % 12]
}' "$junit"
