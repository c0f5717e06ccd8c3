#!/usr/bin/env bash
# Runs the real program under its own Xvfb with a real window manager
# (openbox), which frames the windows, and checks that the main window, the
# failure report, the plain message box and the reference windows stand
# centred on the screen frame included. The boxes are opened as a user would:
# keys through the X server, a text pasted from the clipboard. On a small
# screen or at a large scale factor, a window whose frame does not fit starts
# at the screen's edge along that side instead, so its title bar and left edge show.
#
# usage: window_manager_test.sh <quenlor binary> <output folder> [<screen WxH> <scale factor>]
set -uo pipefail

program=${1:?program binary}
out_dir=${2:?output folder}
screen=${3:-1280x1024}
scale=${4:-1}

readonly kTitle="Quenlor V1.2"
readonly kWaitSeconds=20
# The files this run leaves, apart from those of a run on another screen.
if (($# > 2)); then run="e2e-wm-$screen-x$scale"; else run=e2e-wm; fi
# A window's inside is placed in whole pixels of its own, so at a scale factor
# its frame may stand a device pixel or two from the exact spot.
if [[ "$scale" == 1 ]]; then readonly kSlack=1; else readonly kSlack=3; fi

work=$(mktemp -d)
pids=()
# shellcheck source=../shell/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../shell/checks.sh"

cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

for tool in Xvfb openbox xdotool xwininfo xprop xclip import timeout; do
  command -v "$tool" >/dev/null || die "missing tool '$tool' (scripts/deps.sh --test installs it)"
done
mkdir -p "$out_dir"

Xvfb -displayfd 3 -screen 0 "${screen}x24" -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || die "Xvfb reported no display number: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
read -r screen_width screen_height < <(xwininfo -root | awk '/^ *Width:/{w=$2} /^ *Height:/{h=$2} END{print w, h}')

HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

# The visible windows titled so, newest last.
windows_titled() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null
}

# Waits for a visible window titled so that is not among the ids given; prints its id.
new_window_titled() {
  local title=$1
  shift
  local waited=0 id
  while ((waited < kWaitSeconds * 10)); do
    for id in $(windows_titled "$title"); do
      [[ " $* " == *" $id "* ]] && continue
      # Framed once the window manager has set its frame extents.
      xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q "=" && { echo "$id"; return 0; }
    done
    sleep 0.1
    waited=$((waited + 1))
  done
  return 1
}

# placed_along <frame size> <screen size>: where the frame should start
# along one side, and whether that is the centre.
placed_along() {
  local size=$1 room=$2
  if ((size <= room)); then echo "$(((room - size) / 2)) centred"; else echo "0 at-the-edge"; fi
}

# check_over_main <label> <window id>: the window system is told that it stands over the main window,
# and that it is modal.
check_over_main() {
  local label=$1 id=$2 parent
  parent=$(xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | awk '/window id/{print $NF}')
  echo "$label: WM_TRANSIENT_FOR ${parent:-none}, main window $main"
  if [[ -z "$parent" ]]; then
    fail "$label: no WM_TRANSIENT_FOR"
  elif ((parent != main)); then
    fail "$label: WM_TRANSIENT_FOR is $parent, not the main window $main"
  fi
  xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "$label: _NET_WM_STATE lacks _NET_WM_STATE_MODAL"
}

# The client windows from the bottom of the stack to its top, in decimal.
stacking() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g' | xargs -n1 printf '%d\n'
}

# check_centred <label> <window id>: the frame, as the window manager drew it,
# is centred; along a side it does not fit, it starts at the screen's edge.
check_centred() {
  local label=$1 id=$2
  sleep 0.5  # let the window manager finish placing it
  local info x y w h left right top bottom
  info=$(xwininfo -id "$id")
  x=$(awk '/Absolute upper-left X:/{print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y:/{print $NF}' <<<"$info")
  w=$(awk '/^ *Width:/{print $NF}' <<<"$info")
  h=$(awk '/^ *Height:/{print $NF}' <<<"$info")
  IFS=', ' read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //')
  local frame_x=$((x - left)) frame_y=$((y - top)) frame_w=$((w + left + right)) frame_h=$((h + top + bottom))
  local want_x how_x want_y how_y
  read -r want_x how_x < <(placed_along "$frame_w" "$screen_width")
  read -r want_y how_y < <(placed_along "$frame_h" "$screen_height")
  echo "$label: frame ${frame_w}x${frame_h} at $frame_x,$frame_y (extents $left,$right,$top,$bottom)" \
    "on ${screen_width}x${screen_height}; wanted $want_x,$want_y ($how_x, $how_y)"
  ((frame_x >= 0 && frame_y >= 0)) || fail "$label: frame at $frame_x,$frame_y starts off the screen"
  ((frame_x - want_x <= kSlack && want_x - frame_x <= kSlack && frame_y - want_y <= kSlack &&
    want_y - frame_y <= kSlack)) || fail "$label: frame at $frame_x,$frame_y, expected $want_x,$want_y ($how_x, $how_y)"
  import -window root "$out_dir/$run-$label.png" 2>/dev/null || true
}

# Pastes a text into the focused field from the clipboard, as Shift+Insert does.
# xclip serves the clipboard until another owner takes it or the server ends.
paste() {
  printf '%s' "$1" | xclip -selection clipboard
  sleep 0.2
  xdotool key shift+Insert
  sleep 0.1
}

XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" >"$out_dir/$run.log" 2>&1 &
app=$!
pids+=($app)
main=$(new_window_titled "$kTitle") || die "no framed main window within ${kWaitSeconds}s (see $out_dir/$run.log)"
check_centred main-window "$main"
((main = main))

# check_box_over_main <label> <title>: the box that has just opened stands over the main window;
# then it is closed by Esc, which also closes one that was not found, so the next steps start as
# they would, while the main window itself takes no Esc.
check_box_over_main() {
  local label=$1 title=$2 id
  if id=$(new_window_titled "$title"); then
    check_over_main "$label" "$id"
  else
    fail "$label: no window \"$title\" opened"
  fi
  xdotool key Escape
  sleep 0.3
}

# The help key's box, then the warning prompt of Calculate with no input; it puts the focus into
# RT, from where six Tabs lead back to the tab row.
xdotool key F1
check_box_over_main help-box "About..."
xdotool key --delay 30 Tab space
check_box_over_main warning-prompt "消息"
xdotool key --delay 30 Tab Tab Tab Tab Tab Tab

# The tab row has the focus; five Tabs reach RT, then RD and CT two apart (each unit selector between).
xdotool key --delay 30 Tab Tab Tab Tab Tab
paste "1e999"
xdotool key --delay 30 Tab Tab 1 Tab Tab 1
# From CT past its selector, round to the tab row, then the Calculate button.
xdotool key --delay 30 Tab Tab Tab space
report=$(new_window_titled "$kTitle" "$main") || fail "no failure report after a value beyond the double range"
if [[ -n "${report:-}" ]]; then
  check_centred failure-report "$report"
  check_over_main failure-report "$report"
  xdotool key Return
  sleep 0.3
fi

# RT unreadable: the page's own plain message box. The Calculate button has the focus again.
xdotool key --delay 30 Tab Tab Tab Tab
paste "x"
xdotool key --delay 30 shift+Tab shift+Tab shift+Tab shift+Tab space
plain=$(new_window_titled "$kTitle" "$main") || fail "no plain message box for an unreadable text"
if [[ -n "${plain:-}" ]]; then
  check_centred plain-message "$plain"
  check_over_main plain-message "$plain"
  xdotool key Return
fi

# The reference windows, opened by their buttons: centred at the first opening,
# scrolled to the bottom by the keyboard, closed by Alt+F4, and where the user
# left them at the next opening. From the Calculate button: back to the tab
# row, then to the resistor page, whose last control is its button.
open_reference() {
  local label=$1 title=$2
  xdotool key space
  local id
  id=$(new_window_titled "$title") || { fail "$label: the window \"$title\" did not open"; return; }
  check_centred "$label-top" "$id"
  check_over_main "$label" "$id"
  # A click on the main window's title bar, which shows above the window, leaves the window on top.
  local main_x main_y top
  main_x=$(xwininfo -id "$main" | awk '/Absolute upper-left X:/{print $NF}')
  main_y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y:/{print $NF}')
  top=$(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //' | awk -F', ' '{print $3}')
  xdotool mousemove $((main_x + 40)) $((main_y - top + 3)) click 1
  sleep 0.3
  local order
  order=$(stacking | grep -nxE "$main|$((id))" | tr '\n' ' ')
  [[ $(stacking | grep -xE "$main|$((id))" | tail -n1) == "$((id))" ]] ||
    fail "$label: after a click on the main window it is above the window (stacking $order)"
  import -window root "$out_dir/e2e-wm-$label-after-click.png" 2>/dev/null
  xdotool key End
  sleep 0.3
  import -window root "$out_dir/$run-$label-bottom.png" 2>/dev/null
  local before
  before=$(xwininfo -id "$id" | awk '/Absolute upper-left/{printf "%s ", $NF}')
  xdotool key alt+F4
  sleep 0.5
  xdotool key space  # the opening button has the focus again
  id=$(new_window_titled "$title") || { fail "$label: the window \"$title\" did not open again"; return; }
  sleep 0.5
  local after
  after=$(xwininfo -id "$id" | awk '/Absolute upper-left/{printf "%s ", $NF}')
  [[ "$after" == "$before" ]] || fail "$label: reopened at $after, left at $before"
  import -window root "$out_dir/$run-$label-reopened.png" 2>/dev/null
  xdotool key alt+F4
  sleep 0.5
}
xdotool key --delay 50 shift+Tab Right Right Right Right shift+Tab
open_reference colour-bands "色环电阻详解"
# From that button on to the tab row, the capacitor page, and its button.
xdotool key --delay 50 Tab Right shift+Tab
open_reference capacitor-basics "电容基础知识"

kill -0 "$app" 2>/dev/null || fail "the program ended during the test (see $out_dir/$run.log)"
finish_checks "window manager on ${screen} at x${scale}"
