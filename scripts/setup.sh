#!/usr/bin/env bash
# Shared by ./run and ./test: install what is missing, configure and build.
# Arguments name the targets to build (./run: the program and radio-sim);
# none builds everything.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

configure_and_build() {
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$BUILD_DIR" --parallel "$(nproc)" "${targets[@]}"
}

# Everything includes the tests, which need a little more.
if [ $# -eq 0 ]; then "$ROOT/scripts/install.sh" --tests; else "$ROOT/scripts/install.sh"; fi
configure_and_build "$@"
