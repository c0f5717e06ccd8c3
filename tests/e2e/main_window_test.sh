#!/usr/bin/env bash
# Starts the real program under its own Xvfb and checks the main window as a
# window manager would see it: title, size, centring, fixed size, no maximise,
# the icon, and a clean exit when the close button's message arrives. No
# window manager runs, so the window's position is exactly what the program asked for.
#
# usage: main_window_test.sh <quenlor binary> <close_window helper> <output folder>
set -uo pipefail

program=${1:?program binary}
close_window=${2:?close_window helper}
out_dir=${3:?output folder}

readonly kTitle="Quenlor V1.2"
readonly kClientWidth=487
readonly kClientHeight=317
readonly kScreen=1280x1024
readonly kStartSeconds=20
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

cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

for tool in Xvfb xdotool xwininfo xprop import timeout; do
  command -v "$tool" >/dev/null || die "missing tool '$tool' (scripts/deps.sh --test installs it)"
done
[[ -x "$program" ]] || die "program not found: $program"
[[ -x "$close_window" ]] || die "close_window helper not found: $close_window"
mkdir -p "$out_dir"

# Xvfb picks a free display itself and reports its number on fd 3.
Xvfb -displayfd 3 -screen 0 "${kScreen}x24" -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || die "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
[[ -s "$work/display" ]] || die "Xvfb reported no display number"
export DISPLAY=":$(head -n1 "$work/display")"

read -r screen_width screen_height < <(xwininfo -root | awk '/^ *Width:/{w=$2} /^ *Height:/{h=$2} END{print w, h}')

# Prints "<functions> <decorations>" from _MOTIF_WM_HINTS, or nothing if unset.
motif_hints() {
  xprop -id "$1" _MOTIF_WM_HINTS | awk -F' = ' '/=/{split($2, v, ", "); print v[1], v[2], v[3]}'
}

# Prints "<width> <height>" of the given WM_NORMAL_HINTS size line.
size_hint() {
  xprop -id "$1" WM_NORMAL_HINTS | awk -v what="$2" '$0 ~ what {print $(NF-2), $NF; exit}'
}

# check_run <label> <scale> <expected width> <expected height>
check_run() {
  local label=$1 scale=$2 want_w=$3 want_h=$4
  local log="$out_dir/e2e-$label.log"
  echo "--- $label: QT_SCALE_FACTOR=$scale, expecting ${want_w}x${want_h} on ${screen_width}x${screen_height}"

  env -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_FONT_DPI \
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" XDG_RUNTIME_DIR="$work" \
    "$program" >"$log" 2>&1 &
  app_pid=$!

  local id
  id=$(timeout "$kStartSeconds" xdotool search --sync --onlyvisible --name "^${kTitle}\$" 2>/dev/null | head -n1)
  if [[ -z "$id" ]]; then
    fail "$label: no visible window titled \"$kTitle\" within ${kStartSeconds}s (program output in $log)"
    kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; app_pid=""
    return
  fi
  # Mapped is not yet final: let the first paint and the size settle.
  sleep 0.5

  local info x y w h
  info=$(xwininfo -id "$id")
  x=$(awk '/Absolute upper-left X:/{print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y:/{print $NF}' <<<"$info")
  w=$(awk '/^ *Width:/{print $NF}' <<<"$info")
  h=$(awk '/^ *Height:/{print $NF}' <<<"$info")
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
  xprop -id "$id" _NET_WM_ICON | grep -q "Icon ($icon x $icon)" ||
    fail "$label: the window carries no $icon x $icon icon (_NET_WM_ICON)"

  xprop -id "$id" WM_PROTOCOLS | grep -q WM_DELETE_WINDOW ||
    fail "$label: the window does not take WM_DELETE_WINDOW"

  local shot="$out_dir/e2e-$label.png"
  import -window "$id" "$shot" 2>>"$log" || fail "$label: screenshot failed"
  [[ -s "$shot" ]] && echo "screenshot: $shot"

  # Every page in turn: the tab row has the focus, and the arrow keys switch pages.
  xdotool windowfocus --sync "$id" 2>/dev/null
  local page
  for page in 2 3 4 5 6 7; do
    xdotool key Right
    sleep 0.3
    import -window "$id" "$out_dir/e2e-$label-page$page.png" 2>>"$log" || fail "$label: screenshot of page $page failed"
  done

  "$close_window" "$id" || fail "$label: could not send WM_DELETE_WINDOW"
  local waited=0
  while kill -0 "$app_pid" 2>/dev/null && ((waited < kExitSeconds * 10)); do
    sleep 0.1
    waited=$((waited + 1))
  done
  if kill -0 "$app_pid" 2>/dev/null; then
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
