#!/usr/bin/env bash
# Shared by ./run and ./test: install what is missing, configure and build.
# Arguments name the targets to build (./run: the program and radio-sim);
# none builds everything.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

# fonts-wqy-microhei: the program's texts end in the full-width "！" and its
# Chinese texts need CJK characters, which no font of a fresh system has.
# xvfb and openbox: the tests of what stands on top run on an X server of
# their own with a window manager.
# libxcb1-dev: the program marks its dialogs to stay in front on X11, which
# Qt offers no call for.  xdotool: those tests click and type through the X
# server, as a person does.
PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-serialport-dev libgl-dev libxcb1-dev
          libgtest-dev fonts-wqy-microhei xvfb openbox xdotool)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

configure_and_build() {
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$BUILD_DIR" --parallel "$(nproc)" "${targets[@]}"
}

install_missing
configure_and_build "$@"
