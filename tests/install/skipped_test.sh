#!/usr/bin/env bash
# ./test on a copy of itself whose setup step and ctest are stand-ins: after
# ctest's summary it says how many desktop cases were skipped, under which
# window managers, and the line that installs them, and names any other
# skipped test with its reason; with none skipped it adds nothing.  Its
# status stays ctest's.
set -uo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/bin" "$tree/build"
cp "$root/test" "$tree/test"
cp -R "$root/scripts" "$tree/scripts"
printf '#!/bin/sh\n' > "$tree/scripts/setup.sh"
# ctest writes the JUnit file it is asked for, from TEST_JUNIT.
cat > "$tree/bin/ctest" <<'END'
#!/bin/sh
while [ $# -gt 0 ]; do
  [ "$1" = --output-junit ] && mkdir -p "$(dirname "$2")" && cp "$TEST_JUNIT" "$2"
  shift
done
echo "ctest summary"
exit "$TEST_STATUS"
END
printf '#!/bin/sh\necho "$TEST_UID"\n' > "$tree/bin/id"
chmod +x "$tree/scripts/setup.sh" "$tree/bin/ctest" "$tree/bin/id"
source "${BASH_SOURCE[0]%/*}/sudo_stand_in.sh"
sudo_stand_in "$tree/bin/sudo"

# Two window managers' cases, one of them twice; a test skipped for want of
# root; and a test that failed and one that passed, which are not skipped.
cat > "$tree/skips.xml" <<'END'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="(empty)" tests="7" failures="1" disabled="0" skipped="5">
	<testcase name="Suite.Front.xfwm4.1600x1000" classname="Suite.Front.xfwm4.1600x1000" time="0.04" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out>on_x_server: skipped: xfwm4 is not installed (apt-get install xfwm4)
</system-out>
	</testcase>
	<testcase name="Suite.Passes.openbox.1600x1000" classname="Suite.Passes.openbox.1600x1000" time="2.1" status="run">
		<system-out>[ RUN      ] Suite.Passes
[       OK ] Suite.Passes (2000 ms)
</system-out>
	</testcase>
	<testcase name="Suite.Front.kwin.1600x1000" classname="Suite.Front.kwin.1600x1000" time="0.04" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out>on_x_server: skipped: kwin_x11 is not installed (apt-get install kwin-x11 kwin-style-breeze)
</system-out>
	</testcase>
	<testcase name="Suite.Back.xfwm4.800x600.noto" classname="Suite.Back.xfwm4.800x600.noto" time="0.04" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out>on_x_server: skipped: xfwm4 is not installed (apt-get install xfwm4)
</system-out>
	</testcase>
	<testcase name="Suite.Back.openbox.800x600.noto" classname="Suite.Back.openbox.800x600.noto" time="0.04" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out>on_x_server: skipped: the font Noto Sans is not installed (scripts/install.sh installs it)
</system-out>
	</testcase>
	<testcase name="Sim.AsRootTheLineGoesToAGroup" classname="Sim.AsRootTheLineGoesToAGroup" time="0.01" status="notrun">
		<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>
		<system-out>[ RUN      ] Sim.AsRootTheLineGoesToAGroup
/src/tests/sim/sim_test.cpp:197: Skipped
only root hands a line to a group

[  SKIPPED ] Sim.AsRootTheLineGoesToAGroup (0 ms)
</system-out>
	</testcase>
	<testcase name="Model.Fails" classname="Model.Fails" time="0.01" status="fail">
		<failure message=""/>
		<system-out>[ RUN      ] Model.Fails
/src/tests/model/model_test.cpp:12: Failure
Expected equality of these values: &quot;a&quot; and &quot;b&quot;
</system-out>
	</testcase>
</testsuite>
END
cat > "$tree/none.xml" <<'END'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="(empty)" tests="1" failures="0" disabled="0" skipped="0">
	<testcase name="Model.Passes" classname="Model.Passes" time="0.01" status="run">
		<system-out>[ RUN      ] Model.Passes
[       OK ] Model.Passes (0 ms)
</system-out>
	</testcase>
</testsuite>
END

run_test() {  # fixture, ctest's status, uid, how sudo answers: sets out and rc
  out=$(cd "$tree" && PATH="$tree/bin:$PATH" TEST_JUNIT="$tree/$1.xml" TEST_STATUS="$2" \
        TEST_UID="$3" TEST_SUDO="$4" BUILD_DIR=build ./test 2>&1)
  rc=$?
}

failed=0
packages="xfwm4 kwin-x11 kwin-style-breeze"
# ctest's status|uid|how sudo answers|the line that installs the packages
cases=(
  "0|0||apt-get install --no-install-recommends $packages"
  "8|0||apt-get install --no-install-recommends $packages"
  "0|1000|nopasswd|sudo apt-get install --no-install-recommends $packages"
  "8|1000|password|sudo apt-get install --no-install-recommends $packages"
  "0|1000|refuses|su -c 'apt-get install --no-install-recommends $packages'"
)
for c in "${cases[@]}"; do
  IFS='|' read -r status uid sudo want <<< "$c"
  run_test skips "$status" "$uid" "$sudo"
  after=${out#*ctest summary}
  install=$(grep "apt-get install" <<< "$after" | sed 's/^ *//')
  if [ "$rc" -ne "$status" ]; then
    echo "ctest ended $status, ./test $rc"; failed=1
  fi
  if [ "$install" != "$want" ]; then
    echo "uid $uid, sudo $sudo: the install line is '$install', not '$want'"; failed=1
  fi
  if [ "$after" = "$out" ] || ! grep -q "3 desktop cases under xfwm4 and kwin" <<< "$after" \
     || ! grep -q "Sim.AsRootTheLineGoesToAGroup: only root hands a line to a group" <<< "$after" \
     || ! grep -q "Suite.Back.openbox.800x600.noto: the font Noto Sans is not installed" <<< "$after" \
     || grep -q "Passes\|Fails\|no reason given" <<< "$after"; then
    echo "after ctest's summary, not the skipped cases, why, and how to run them: $out"; failed=1
  fi
done
run_test none 0 1000 refuses
if [ "$rc" -ne 0 ] || [ "$out" != "ctest summary" ]; then
  echo "nothing skipped, yet ./test ended $rc, saying: $out"; failed=1
fi
[ "$failed" -eq 0 ] && echo "./test says why tests were skipped, and ends with ctest's status"
exit "$failed"
