#!/usr/bin/env bash
# Configures and builds Quenlor.
# usage: build.sh [--target <target>]... [build folder] [configure arguments...]
# The folder defaults to build/; without --target the whole tree is built.
# What configuring says goes to <build folder>/configure.log, shown when it fails.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
targets=()
while [[ "${1:-}" == "--target" ]]; do
  targets+=(--target "${2:?--target needs a target name}")
  shift 2
done
build=${1:-$top/build}
shift || true
mkdir -p "$build"
if ! cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$build/configure.log" 2>&1; then
  cat "$build/configure.log" >&2
  echo "build.sh: configuring $build failed (log: $build/configure.log)" >&2
  exit 1
fi
# CMake's warnings are worth seeing even when it succeeds.
grep -A8 '^CMake Warning' "$build/configure.log" >&2 || true
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
