#!/usr/bin/env bash
# Builds Quenlor and runs every test through CTest: first the windows' tests
# in a tree built with ASan and UBSan, then all tests (the pure core's
# sanitized twins among them) in the normal tree, then the unit tests of a
# Release tree. The program alone is also built as on a system without the
# test libraries, and packaged. Our own code builds with warnings as errors here.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
# The caller's locale is not the tests': expected texts are written with a "."
# decimal point, and the X tools read Chinese window titles only in UTF-8.
# C.UTF-8 is on every Debian system. A test of another locale, or of none,
# sets its own.
export LC_ALL=C.UTF-8
unset LANGUAGE
# Nor are the caller's Qt settings (scale, theme, input method, platform):
# each test asks for what it tests.
unset "${!QT_@}"
"$top/scripts/deps.sh" --test
"$top/scripts/check_format.sh"
"$top/scripts/build.sh" "$top/build-sanitized" -DBUILD_TESTING=ON -DQUENLOR_WERROR=ON -DQUENLOR_SANITIZE_ALL=ON
"$top/scripts/build.sh" "$top/build" -DBUILD_TESTING=ON -DQUENLOR_WERROR=ON
# As a distributor builds it; the optimiser warns where the other builds do not.
"$top/scripts/build.sh" "$top/build-release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
  -DQUENLOR_WERROR=ON -DQUENLOR_SANITIZED_TESTS=OFF
"$top/scripts/build.sh" --target quenlor "$top/build-program" -DBUILD_TESTING=OFF -DQUENLOR_WERROR=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
# The package is made twice from Release trees of its own; the tree without
# tests and the full tree must install the same files.
"$top/tests/packaging/package_test.sh" "$top/build-program" "$top/build"

# Leaks are not checked here: the system's font and window libraries keep caches on purpose.
(cd "$top/build-sanitized" &&
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure --parallel "$(nproc)" -L ui)

(cd "$top/build-release" && ctest --output-on-failure --parallel "$(nproc)" -L unit)

cd "$top/build"
ctest --output-on-failure --parallel "$(nproc)"

# The Windows build: cross-built, packed into its zip and installer, and
# tested under wine against the Linux build above. Qt for Windows comes from
# a cache built once per machine (scripts/windows_cache.sh).
"$top/scripts/windows.sh" -DQUENLOR_WERROR=ON "-DQUENLOR_LINUX_PROGRAM=$top/build/src/quenlor"
(cd "$top/build-windows" && ctest --output-on-failure --parallel "$(nproc)")
