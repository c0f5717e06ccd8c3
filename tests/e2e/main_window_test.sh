#!/usr/bin/env bash
# Starts the real program under its own Xvfb and checks the main window as a
# window manager sees it when the program asks for it to be shown: title,
# size, centring, fixed size, no maximise, the icon. Then the arrow keys in
# the tab row, the colour-band window's title and icon as it asks to be shown,
# and a clean exit when the close button's message arrives. No
# window manager runs, so the window's position is exactly what the program asked for.
#
# usage: main_window_test.sh <quenlor binary> <close_window helper> <hold_map helper> <output folder>
set -uo pipefail

program=${1:?program binary}
close_window=${2:?close_window helper}
hold_map=${3:?hold_map helper}
out_dir=${4:?output folder}

readonly kTitle="Quenlor V1.2"
readonly kClientWidth=487
readonly kClientHeight=317
readonly kScreen=1280x1024
readonly kStartSeconds=20
readonly kEventSeconds=10
readonly kExitSeconds=5

# MWM hint bits (functions / decorations).
readonly kMwmHintsFunctions=0x1 kMwmHintsDecorations=0x2
readonly kMwmFuncAll=0x1 kMwmFuncMaximize=0x10
readonly kMwmDecorAll=0x1 kMwmDecorMaximize=0x40

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
# shellcheck source=../shell/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../shell/checks.sh"
# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null
  [[ -n "${holder_pid:-}" ]] && kill "$holder_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

need_tools Xvfb xdotool xwininfo xprop import timeout
[[ -x "$program" ]] || die "program not found: $program"
[[ -x "$close_window" ]] || die "close_window helper not found: $close_window"
[[ -x "$hold_map" ]] || die "hold_map helper not found: $hold_map"
mkdir -p "$out_dir"

start_xvfb "$work" "$kScreen"
read -r screen_width screen_height < <(xwininfo -root | awk '/^ *Width:/{w=$2} /^ *Height:/{h=$2} END{print w, h}')

# Prints "<functions> <decorations>" from _MOTIF_WM_HINTS, or nothing if unset.
motif_hints() {
  awk -F' = ' '/=/{split($2, v, ", "); print v[1], v[2], v[3]}' <<<"$(property "$1" _MOTIF_WM_HINTS)"
}

# Prints "<width> <height>" of the given WM_NORMAL_HINTS size line.
size_hint() {
  awk -v what="$2" '$0 ~ what && !seen {print $(NF-2), $NF; seen = 1}' <<<"$(property "$1" WM_NORMAL_HINTS)"
}

# check_shown_window <label> <window id> <scale> <expected width> <expected height>:
# what a window manager reads when the program asks for the window to be shown.
check_shown_window() {
  local label=$1 id=$2 scale=$3 want_w=$4 want_h=$5
  has_property "$id" _NET_WM_NAME "\"$kTitle\"" ||
    fail "$label: the window shown first is titled $(property "$id" _NET_WM_NAME), expected \"$kTitle\""

  local x y w h
  read -r x y w h < <(geometry "$id")
  [[ "$w" == "$want_w" && "$h" == "$want_h" ]] ||
    fail "$label: client size is ${w}x${h}, expected ${want_w}x${want_h}"
  local want_x=$(((screen_width - w) / 2)) want_y=$(((screen_height - h) / 2))
  ((x - want_x <= 1 && want_x - x <= 1 && y - want_y <= 1 && want_y - y <= 1)) ||
    fail "$label: window at $x,$y, expected centred at $want_x,$want_y"

  local min max
  min=$(size_hint "$id" "minimum size")
  max=$(size_hint "$id" "maximum size")
  [[ "$min" == "$want_w $want_h" && "$max" == "$want_w $want_h" ]] ||
    fail "$label: resizable: WM_NORMAL_HINTS minimum '${min:-unset}', maximum '${max:-unset}', expected '$want_w $want_h' for both"

  local flags functions decorations
  read -r flags functions decorations < <(motif_hints "$id")
  if [[ -z "${flags:-}" ]]; then
    fail "$label: _MOTIF_WM_HINTS unset, so a window manager offers maximise"
  else
    ((flags & kMwmHintsFunctions)) && ! ((functions & kMwmFuncAll)) && ! ((functions & kMwmFuncMaximize)) ||
      fail "$label: _MOTIF_WM_HINTS functions $functions (flags $flags) allow maximising"
    ((flags & kMwmHintsDecorations)) && ! ((decorations & kMwmDecorAll)) && ! ((decorations & kMwmDecorMaximize)) ||
      fail "$label: _MOTIF_WM_HINTS decorations $decorations (flags $flags) show a maximise button"
  fi

  # The icon drawn for the screen's density: 32 pixels, or 64 at twice the density.
  local icon=$((32 * scale))
  has_property "$id" _NET_WM_ICON "Icon ($icon x $icon)" ||
    fail "$label: the window carries no $icon x $icon icon (_NET_WM_ICON) when it asks to be shown"

  has_property "$id" WM_PROTOCOLS WM_DELETE_WINDOW ||
    fail "$label: the window does not take WM_DELETE_WINDOW"
}

# check_pages <label> <window id>: the tab row has the focus, and the arrow
# keys switch pages; each page is saved as a picture once it shows.
check_pages() {
  local label=$1 id=$2
  await "$kEventSeconds" is_painted "$id" || fail "$label: the window shows nothing"
  local shot="$out_dir/e2e-$label.png"
  import -window "$id" "$shot" 2>>"$log" || fail "$label: screenshot failed"
  [[ -s "$shot" ]] && echo "screenshot: $shot"

  xdotool windowfocus --sync "$id" 2>/dev/null
  local page before
  for page in 2 3 4 5 6 7; do
    before=$(pixels "$id")
    xdotool key Right
    if ! await "$kEventSeconds" shows_other_than "$id" "$before"; then
      fail "$label: the Right key did not bring page $page to the front"
      return
    fi
    import -window "$id" "$out_dir/e2e-$label-page$page.png" 2>>"$log" || fail "$label: screenshot of page $page failed"
  done
}

is_gone() {
  ! kill -0 "$1" 2>/dev/null
}

# let_through <label>: the held window is shown; it must not have changed
# since it asked to be.
let_through() {
  local label=$1 said
  echo >&"$to_holder"
  read -r -t "$kEventSeconds" said <&"$from_holder"
  case "$said" in
    "changed:") ;;
    "changed: unwatched"*) echo "$label: the window asked to be shown before it could be watched" ;;
    "changed:"*) fail "$label: the window changed after it asked to be shown:${said#changed:}" ;;
    *) fail "$label: no word from the hold_map helper" ;;
  esac
  read -r -t "$kEventSeconds" said <&"$from_holder" && [[ "$said" == mapped ]] ||
    fail "$label: the window was not mapped once let through"
}

# check_reference_window <label> <scale>: the colour-band window, opened by its
# button, has its title and the program's icon when it asks to be shown.
check_reference_window() {
  local label=$1 scale=$2 id
  # From the tab row on the About page back to the resistor page, whose last control is the button.
  xdotool key --delay 30 Left Left shift+Tab space
  if ! read -r -t "$kEventSeconds" id <&"$from_holder"; then
    fail "$label: the colour-band window did not ask to be shown"
    return
  fi
  has_property "$id" _NET_WM_NAME '"色环电阻详解"' ||
    fail "$label: the window opened by the button is titled $(property "$id" _NET_WM_NAME)"
  local icon=$((32 * scale))
  has_property "$id" _NET_WM_ICON "Icon ($icon x $icon)" ||
    fail "$label: the colour-band window carries no $icon x $icon icon (_NET_WM_ICON) when it asks to be shown"
  let_through "$label colour-band window"
  "$close_window" "$id" || fail "$label: could not send WM_DELETE_WINDOW to the colour-band window"
  await "$kEventSeconds" is_hidden "$id" || fail "$label: the colour-band window did not close"
}

# check_run <label> <scale> <expected width> <expected height>
check_run() {
  local label=$1 scale=$2 want_w=$3 want_h=$4
  local log="$out_dir/e2e-$label.log"
  echo "--- $label: QT_SCALE_FACTOR=$scale, expecting ${want_w}x${want_h} on ${screen_width}x${screen_height}"

  # Both ends of the helper's pipes stay open here, so neither side waits on
  # the other to open them; no other process keeps them, so closing ours ends
  # the helper's input.
  local to_holder from_holder said
  mkfifo "$work/$label-to-holder" "$work/$label-from-holder"
  exec {to_holder}<>"$work/$label-to-holder" {from_holder}<>"$work/$label-from-holder"
  "$hold_map" <"$work/$label-to-holder" >"$work/$label-from-holder" 2>>"$log" {to_holder}>&- {from_holder}<&- &
  holder_pid=$!
  read -r -t "$kEventSeconds" said <&"$from_holder" && [[ "$said" == ready ]] ||
    die "$label: the hold_map helper did not start (see $log)"

  # The user's usual UTF-8 locale; the window manager test runs it with none.
  env -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_FONT_DPI \
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" XDG_RUNTIME_DIR="$work" \
    "$program" >>"$log" 2>&1 {to_holder}>&- {from_holder}<&- &
  app_pid=$!

  local id=""
  if read -r -t "$kStartSeconds" id <&"$from_holder"; then
    check_shown_window "$label" "$id" "$scale" "$want_w" "$want_h"
    let_through "$label"
  else
    fail "$label: the program asked for no window to be shown within ${kStartSeconds}s (program output in $log)"
  fi

  if [[ -n "$id" ]] && is_viewable "$id"; then
    check_pages "$label" "$id"
    check_reference_window "$label" "$scale"
    "$close_window" "$id" || fail "$label: could not send WM_DELETE_WINDOW"
  fi
  exec {to_holder}>&-
  await "$kEventSeconds" is_gone "$holder_pid" || fail "$label: the hold_map helper did not end with its input"
  kill "$holder_pid" 2>/dev/null
  wait "$holder_pid" 2>/dev/null
  holder_pid=""
  exec {from_holder}<&-

  if ! await "$kExitSeconds" is_gone "$app_pid"; then
    fail "$label: still running ${kExitSeconds}s after the close message"
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
  else
    wait "$app_pid"
    local code=$?
    ((code == 0)) || fail "$label: exit code $code after closing, expected 0 (program output in $log)"
  fi
  app_pid=""
}

check_run main-window 1 "$kClientWidth" "$kClientHeight"
check_run main-window-x2 2 $((2 * kClientWidth)) $((2 * kClientHeight))

finish_checks "main window"
