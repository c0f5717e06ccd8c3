#!/usr/bin/env bash
# Without a display the program and the run command say so in one plain line
# and end with code 1: no abort, no core dump, no advice to reinstall, and
# none of the lines Qt or the Wayland client library say as they try. A
# missing Qt platform plugin is told apart from a display that cannot be
# opened. In a Wayland session with an X display, Qt's fall-back to X11 opens
# the window as before.
#
# usage: no_display_test.sh <quenlor binary> <run.sh> <Qt's X11 platform plugin>
set -uo pipefail

program=${1:?program binary}
run_script=${2:?run.sh}
xcb_plugin=${3:?Qt X11 platform plugin}
# shellcheck source=../shell/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../shell/checks.sh"
out=$(mktemp)
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$out" "$work"
}
trap cleanup EXIT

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

# No runtime folder either: the Wayland client library then says two lines of its own.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XDG_RUNTIME_DIR)
expect_one_line "no DISPLAY" "DISPLAY is not set" "${no_display[@]}" "$program"
expect_one_line "no server" '":65500"' "${no_display[@]}" DISPLAY=:65500 "$program"
expect_one_line "wayland asked for" '"wayland-9"' "${no_display[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-9 "$program"
expect_one_line "wayland session" '"wayland-0" and the X11 display ":65500"' \
  "${no_display[@]}" XDG_SESSION_TYPE=wayland DISPLAY=:65500 "$program"

# A system with Qt's X11 plugin only: the program copied beside a qt.conf that names a plugin
# folder holding that one plugin.
mkdir -p "$work/plugins/platforms"
cp "$program" "$work/quenlor"
ln -s "$xcb_plugin" "$work/plugins/platforms/"
printf '[Paths]\nPlugins = %s\n' "$work/plugins" >"$work/qt.conf"
readonly kPluginMissing="Qt's Wayland platform plugin is not installed (Debian's package qt6-wayland)"
expect_one_line "wayland plugin missing" "$kPluginMissing" \
  "${no_display[@]}" QT_QPA_PLATFORM=wayland "$work/quenlor"
expect_one_line "wayland plugin missing, X11 after" "qt6-wayland) and the X11 display \":65500\"" \
  "${no_display[@]}" XDG_SESSION_TYPE=wayland DISPLAY=:65500 "$work/quenlor"

# Said before anything is installed or built.
expect_one_line "run.sh" "DISPLAY" "${no_display[@]}" bash "$run_script"

# The Wayland session with an X display and no Wayland one: the window opens on X11.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  # shellcheck source=x_session.sh
  source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
  start_xvfb "$work" 1024x768
  pids+=("$xvfb_pid")
  x_display=$DISPLAY
  "${no_display[@]}" XDG_SESSION_TYPE=wayland DISPLAY="$x_display" "$program" >"$work/fallback.log" 2>&1 &
  pids+=($!)
  if DISPLAY=$x_display timeout 30 xdotool search --sync --name '^Quenlor V1\.2$' >/dev/null; then
    echo "wayland session, X display: the window opened on X11"
  else
    fail "wayland session, X display: no window opened on X11: $(cat "$work/fallback.log")"
  fi
else
  fail "Xvfb and xdotool are missing (scripts/deps.sh --test installs them)"
fi

finish_checks "no display"
