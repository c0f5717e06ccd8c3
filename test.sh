#!/usr/bin/env bash
# Builds Quenlor and runs every test through CTest: first the windows' tests
# in a tree built with ASan and UBSan, then all tests (the pure core's
# sanitized twins among them) in the normal tree.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/deps.sh" --test
"$top/scripts/build.sh" "$top/build-sanitized" -DQUENLOR_SANITIZE_ALL=ON
"$top/scripts/build.sh" "$top/build"

# Leaks are not checked here: the system's font and window libraries keep caches on purpose.
(cd "$top/build-sanitized" &&
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure --parallel "$(nproc)" -L ui)

cd "$top/build"
ctest --output-on-failure --parallel "$(nproc)"
