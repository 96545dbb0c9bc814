#!/usr/bin/env bash
# Says after CTest's summary why its tests were skipped, which CTest shows
# only in each one's own output: read from the JUnit file ctest wrote.  The
# desktop cases of window managers that are not installed come as one line
# with the command that installs them.  Prints nothing when none was skipped.
set -euo pipefail
junit="$1"
[ -f "$junit" ] || exit 0
# The install line as this user can run it: whom sudo cannot help installs
# through su, with root's password.  Sudo is asked only when there is
# something to install.
root_way=root
if grep -q "is not installed (apt-get install" "$junit"; then
  source "${BASH_SOURCE[0]%/*}/root_way.sh"
fi
case $root_way in
  root) before="" after="" ;;
  sudo) before="sudo " after="" ;;
  su) before="su -c '" after="'" ;;
esac
awk -v before="$before" -v after="$after" '
function unxml(s) {
  gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "\047", s)
  gsub(/&amp;/, "\\&", s)
  return s
}
function add(list, word) { return index(" " list " ", " " word " ") ? list : (list == "" ? word : list " " word) }
function listed(list,    n, w, i, s) {
  n = split(list, w, " ")
  for (i = 1; i <= n; i++) s = s (i == 1 ? "" : i == n ? " and " : ", ") w[i]
  return s
}
/<testcase / {
  name = $0; sub(/.*name="/, "", name); sub(/".*/, "", name); name = unxml(name)
  skipped = /status="notrun"/; out = 0; packages = ""; reason = ""; reason_next = 0
}
/<system-out>/ { out = 1; sub(/.*<system-out>/, "") }
out {
  line = $0
  if (sub(/<\/system-out>.*/, "", line)) out = 0
  line = unxml(line)
  # on_x_server.sh: "skipped: xfwm4 is not installed (apt-get install xfwm4)",
  # or another reason, as a font that is not installed
  if (line ~ /^on_x_server: skipped: /) {
    reason = line; sub(/^on_x_server: skipped: /, "", reason)
  }
  if (line ~ /skipped: .* is not installed \(apt-get install [^)]*\)/) {
    packages = line; sub(/.*\(apt-get install /, "", packages); sub(/\).*/, "", packages)
  }
  # GoogleTest: "file.cpp:12: Skipped", then the reason given, if any, before
  # its closing "[  SKIPPED ]"
  if (reason_next && line ~ /^\[  SKIPPED \]/) reason_next = 0
  if (reason_next && line != "") { reason = line; reason_next = 0 }
  if (line ~ /: Skipped$/) reason_next = 1
}
/<\/testcase>/ && skipped {
  if (packages != "") {
    # A desktop case is named after its window manager and screen, and its
    # font where it has one: X.Y.wm.WxH[.font]
    desktop++; n = split(name, part, ".")
    for (i = 2; i <= n; i++) if (part[i] ~ /^[0-9]+x[0-9]+$/) wm = part[i - 1]
    wms = add(wms, wm)
    n = split(packages, part, " "); for (i = 1; i <= n; i++) install = add(install, part[i])
  } else {
    other[++others] = name ": " (reason == "" ? "no reason given" : reason)
  }
}
END {
  if (desktop + others == 0) exit
  print ""
  if (desktop) {
    printf "Skipped: %d desktop case%s under %s, which %s not installed here; to install %s:\n",
           desktop, desktop == 1 ? "" : "s", listed(wms), index(wms, " ") ? "are" : "is",
           index(wms, " ") ? "them" : "it"
    printf "  %sapt-get install --no-install-recommends %s%s\n", before, install, after
  }
  for (i = 1; i <= others; i++) print "Skipped: " other[i]
}' "$junit"
