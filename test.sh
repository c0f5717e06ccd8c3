#!/usr/bin/env bash
# Builds Quenlor and runs every test through CTest, in stages that each print
# a heading and the time they took:
#   - the normal tree, with everything, optimised as a distributor builds it
#     (Release, Debian's hardening flags), for all tests;
#   - a tree built with ASan and UBSan, for the window tests and the core's
#     tests (these also look for leaks);
#   - the Windows build, cross-built, with its tests under wine;
#   - the package test, which builds the program as a distributor does (without
#     the test libraries), twice, and checks the package.
# Each tree builds only what its tests run. Our own code builds with warnings
# as errors here. The stages that mostly wait (the normal tree's tests, on
# their X servers and compositors; the wine tests) run beside the builds that
# follow them, and their output comes when they end.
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
# shellcheck source=scripts/stage.sh
source "$top/scripts/stage.sh"
trap 'stage_summary' EXIT

werror=-DQUENLOR_WERROR=ON
# Line tables are all that a failing test's stack trace needs; full debug
# information takes some 40 % longer to build and link. In the sanitized tree
# -O1 is enough (the level the sanitizers' authors advise), and takes a third
# less time to compile than -O2.
sanitized_flags="-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
release_flags="-DCMAKE_CXX_FLAGS_RELEASE=-O3 -g1 -DNDEBUG"
# run_tests <tree> [ctest arguments...]
run_tests() {
  local tree=$1
  shift
  cd "$tree" && ctest --output-on-failure --parallel "$(nproc)" "$@"
}

stage "dependencies" "$top/scripts/deps.sh" --test
stage "format check" "$top/scripts/check_format.sh"
# Release, as a distributor builds it: the optimiser warns where the
# sanitized build does not, and the unit tests run at full optimisation.
stage "normal tree (build): everything, Release" \
  "$top/scripts/build.sh" "$top/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON "$werror" "$release_flags"
stage_beside "tests in build: all tests" run_tests "$top/build"
stage "sanitized tree (build-sanitized): window and unit tests" \
  "$top/scripts/build.sh" --target ui_tests --target unit_tests "$top/build-sanitized" \
  -DBUILD_TESTING=ON "$werror" "$sanitized_flags" -DQUENLOR_SANITIZE_ALL=ON
stage_join

# The Windows build: cross-built, packed into its zip and installer, and
# tested under wine against the Linux build above. Qt for Windows comes from
# a cache built once per machine (scripts/windows_cache.sh). The installer is
# packed beside, with the tests.
stage "Windows tree (build-windows): program, unit tests, zip" \
  "$top/scripts/windows.sh" --no-installer "$werror" "-DQUENLOR_LINUX_PROGRAM=$top/build/src/quenlor"
windows_tests() {
  "$top/scripts/windows_installer.sh" "$top/build-windows"
  run_tests "$top/build-windows"
}
stage_beside "Windows installer, and the tests in build-windows under wine" windows_tests

# The package is made twice, as the README says (so without the test
# libraries); a tree with the tests must install the same files.
stage "package test" "$top/tests/packaging/package_test.sh" "$top/build"

# Leaks are not checked in the window tests: the system's font and window
# libraries keep caches on purpose. The core's tests set their own options.
sanitized_tests() {
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  run_tests "$top/build-sanitized" -L '^(ui|unit)$'
}
stage "tests in build-sanitized: window and unit tests under ASan and UBSan" sanitized_tests
stage_join
