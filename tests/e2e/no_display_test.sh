#!/usr/bin/env bash
# Without a display the program and the run command say so in one plain line
# and end with code 1: no abort, no core dump, no advice to reinstall.
#
# usage: no_display_test.sh <quenlor binary> <run.sh>
set -uo pipefail

program=${1:?program binary}
run_script=${2:?run.sh}
# shellcheck source=../shell/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../shell/checks.sh"
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# expect_one_line <label> <text the line must hold> <command...>
expect_one_line() {
  local label=$1 wanted=$2
  shift 2
  timeout 60 "$@" >"$out" 2>&1
  local code=$?
  ((code == 1)) || fail "$label: exit code $code, expected 1"
  local lines
  lines=$(wc -l <"$out")
  ((lines == 1)) || fail "$label: $lines lines of output, expected one: $(cat "$out")"
  grep -q "needs a graphical display (X11 or Wayland)" "$out" || fail "$label: no plain message: $(cat "$out")"
  grep -qF -- "$wanted" "$out" || fail "$label: the message does not name $wanted: $(cat "$out")"
  echo "$label: $(cat "$out")"
}

no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE)
expect_one_line "no DISPLAY" "DISPLAY is not set" "${no_display[@]}" "$program"
expect_one_line "no server" '":65500"' "${no_display[@]}" DISPLAY=:65500 "$program"
expect_one_line "wayland asked for" '"wayland-9"' "${no_display[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-9 "$program"
# Said before anything is installed or built.
expect_one_line "run.sh" "DISPLAY" "${no_display[@]}" bash "$run_script"

finish_checks "no display"
