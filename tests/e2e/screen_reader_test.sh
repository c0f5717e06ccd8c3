#!/usr/bin/env bash
# The drop-down lists as a screen reader reads them: the real program on an X
# server, a session bus and an accessibility bus of its own, read over AT-SPI
# by screen_reader_lists.py.
#
# usage: screen_reader_test.sh <quenlor binary> <with_xvfb.sh>
set -uo pipefail

program=${1:?program binary}
with_xvfb=${2:?with_xvfb.sh}
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../shell/checks.sh
source "$here/../shell/checks.sh"

for tool in Xvfb xdotool dbus-run-session timeout; do
  command -v "$tool" >/dev/null || die "missing tool '$tool' (scripts/deps.sh --test installs it)"
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || die "no at-spi-bus-launcher (scripts/deps.sh --test installs at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || die "no pyatspi (scripts/deps.sh --test installs python3-pyatspi)"
[[ -x "$program" ]] || die "program not found: $program"

# The buses keep their sockets in a runtime folder of its own, apart from other runs.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"

XDG_RUNTIME_DIR=$runtime timeout 100 "$with_xvfb" \
  dbus-run-session -- /usr/bin/python3 "$here/screen_reader_lists.py" "$program" || fail "see the lines above"
finish_checks "screen reader"
