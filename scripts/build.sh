#!/usr/bin/env bash
# Configures and builds Quenlor.
# usage: build.sh [--target <target>] [build folder] [configure arguments...]
# The folder defaults to build/; without --target the whole tree is built.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
target=()
if [[ "${1:-}" == "--target" ]]; then
  target=(--target "${2:?--target needs a target name}")
  shift 2
fi
build=${1:-$top/build}
shift || true
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)" "${target[@]}"
