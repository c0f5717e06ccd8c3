#!/usr/bin/env bash
# The program as a screen reader reads it: the real program on an X server, a
# session bus and an accessibility bus of its own, read over AT-SPI by
# screen_reader_lists.py (the drop-down lists) and screen_reader_pages.py (the
# pictures, the page tabs and the focus after a box), each in a run of its own.
#
# usage: screen_reader_test.sh <quenlor binary> <with_xvfb.sh> <close_window helper>
set -uo pipefail

program=${1:?program binary}
with_xvfb=${2:?with_xvfb.sh}
close_window=${3:?close_window helper}
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../shell/checks.sh
source "$here/../shell/checks.sh"

need_tools Xvfb xdotool dbus-run-session timeout
[[ -x /usr/libexec/at-spi-bus-launcher ]] || die "no at-spi-bus-launcher (scripts/deps.sh --test installs at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || die "no pyatspi (scripts/deps.sh --test installs python3-pyatspi)"
[[ -x "$program" ]] || die "program not found: $program"
[[ -x "$close_window" ]] || die "close_window helper not found: $close_window"

# The buses keep their sockets in a runtime folder of its own, apart from other runs.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"

XDG_RUNTIME_DIR=$runtime timeout 100 "$with_xvfb" \
  dbus-run-session -- /usr/bin/python3 -B "$here/screen_reader_lists.py" "$program" || fail "see the lines above"
XDG_RUNTIME_DIR=$runtime timeout 100 "$with_xvfb" \
  dbus-run-session -- /usr/bin/python3 -B "$here/screen_reader_pages.py" "$program" "$close_window" ||
  fail "see the lines above"
finish_checks "screen reader"
