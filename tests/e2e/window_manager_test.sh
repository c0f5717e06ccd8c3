#!/usr/bin/env bash
# Runs the real program under its own Xvfb with a real window manager
# (openbox), which frames the windows, and checks that the main window, the
# failure report, the plain message box and the reference windows stand
# centred on the screen frame included, over the main window as its
# transients. The boxes are opened as a user would: keys through the X server,
# a text pasted from the clipboard. On a small screen or at a large scale
# factor, a window whose frame does not fit starts at the screen's edge along
# that side instead, so its title bar and left edge show. The program runs
# with no locale set, as a bare session starts it; every title must still read
# as Chinese.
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
# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

need_tools Xvfb openbox xdotool xwininfo xprop xclip import timeout
mkdir -p "$out_dir"

start_xvfb "$work" "$screen"
pids+=("$xvfb_pid")
read -r screen_width screen_height < <(xwininfo -root | awk '/^ *Width:/{w=$2} /^ *Height:/{h=$2} END{print w, h}')

window_manager_runs() {
  [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]]
}
window_manager_answered() {
  window_manager_runs || ! kill -0 "$openbox_pid" 2>/dev/null
}
HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
pids+=("$openbox_pid")
await "$kWaitSeconds" window_manager_answered && window_manager_runs ||
  die "openbox did not start on $DISPLAY: $(cat "$work/openbox.log"); the X server $(kill -0 "$xvfb_pid" 2>/dev/null &&
    echo runs || echo has ended): $(cat "$work/xvfb.log")"

# The program's visible windows titled so, newest last, by the UTF-8 title
# that current window managers show.
windows_titled() {
  local id
  for id in $(xdotool search --onlyvisible --class '^quenlor$' 2>/dev/null); do
    [[ "$(property "$id" _NET_WM_NAME)" == *" = \"$1\"" ]] && echo "$id"
  done
}

# framed_window_titled TITLE [ID...]: prints the id of a visible window so
# titled and not among the ids given, once the window manager has framed it.
framed_window_titled() {
  local title=$1 id
  shift
  for id in $(windows_titled "$title"); do
    [[ " $* " == *" $id "* ]] && continue
    has_property "$id" _NET_FRAME_EXTENTS "=" && { echo "$id"; return 0; }
  done
  return 1
}

# new_window_titled TITLE [ID...]: waits for such a window; sets found_window.
# Older window managers, taskbars and tools read the title from WM_NAME,
# which must say the same.
new_window_titled() {
  found_window=$(await "$kWaitSeconds" framed_window_titled "$@") || return 1
  local wm_name
  wm_name=$(property "$found_window" WM_NAME)
  [[ "$wm_name" == *" = \"$1\"" ]] || fail "the window titled \"$1\" has $wm_name"
}

# Prints "<x> <y> <width> <height> <left> <right> <top> <bottom>": the frame as
# the window manager drew it, and its extents around the client area.
frame() {
  local x y w h left right top bottom
  read -r x y w h < <(geometry "$1")
  IFS=', ' read -r left right top bottom < <(property "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom)) $left $right $top $bottom"
}

# placed_along <frame size> <screen size>: where the frame should start
# along one side, and whether that is the centre.
placed_along() {
  local size=$1 room=$2
  if ((size <= room)); then echo "$(((room - size) / 2)) centred"; else echo "0 at-the-edge"; fi
}

# wanted_place <frame width> <frame height>: "<x> <how> <y> <how>".
wanted_place() {
  local want_x how_x want_y how_y
  read -r want_x how_x < <(placed_along "$1" "$screen_width")
  read -r want_y how_y < <(placed_along "$2" "$screen_height")
  echo "$want_x $how_x $want_y $how_y"
}

is_centred() {
  local x y w h want_x want_y
  read -r x y w h _ < <(frame "$1")
  read -r want_x _ want_y _ < <(wanted_place "$w" "$h")
  ((x >= 0 && y >= 0 && x - want_x <= kSlack && want_x - x <= kSlack && y - want_y <= kSlack &&
    want_y - y <= kSlack))
}

# check_over_main <label> <window id>: the window system is told that it stands over the main window,
# and that it is modal.
check_over_main() {
  local label=$1 id=$2 parent
  parent=$(property "$id" WM_TRANSIENT_FOR | awk '/window id/{print $NF}')
  echo "$label: WM_TRANSIENT_FOR ${parent:-none}, main window $main"
  if [[ -z "$parent" ]]; then
    fail "$label: no WM_TRANSIENT_FOR"
  elif ((parent != main)); then
    fail "$label: WM_TRANSIENT_FOR is $parent, not the main window $main"
  fi
  has_property "$id" _NET_WM_STATE _NET_WM_STATE_MODAL || fail "$label: _NET_WM_STATE lacks _NET_WM_STATE_MODAL"
}

# The client windows from the bottom of the stack to its top, in decimal.
stacking() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g' | xargs -n1 printf '%d\n'
}

# is_above_main <window id>: of the two, the window is the higher in the stack.
is_above_main() {
  [[ $(stacking | grep -xE "$main|$(($1))" | tail -n1) == "$(($1))" ]]
}

# check_centred <label> <window id>: the frame, once the window manager has
# placed it, is centred; along a side it does not fit, it starts at the screen's edge.
check_centred() {
  local label=$1 id=$2
  await "$kWaitSeconds" is_centred "$id"
  local centred=$? x y w h left right top bottom
  read -r x y w h left right top bottom < <(frame "$id")
  local want_x how_x want_y how_y
  read -r want_x how_x want_y how_y < <(wanted_place "$w" "$h")
  echo "$label: frame ${w}x${h} at $x,$y (extents $left,$right,$top,$bottom)" \
    "on ${screen_width}x${screen_height}; wanted $want_x,$want_y ($how_x, $how_y)"
  ((centred == 0)) || fail "$label: frame at $x,$y, expected $want_x,$want_y ($how_x, $how_y)"
  import -window root "$out_dir/$run-$label.png" 2>/dev/null || true
}

# close_box <label> <box id> <key>: the key reaches the box, which closes,
# and the main window has the keyboard again.
close_box() {
  local label=$1 id=$2 key=$3
  await "$kWaitSeconds" has_focus "$id" || fail "$label: the window did not get the keyboard"
  xdotool key "$key"
  await "$kWaitSeconds" is_hidden "$id" || { fail "$label: $key did not close the window"; return 1; }
  await "$kWaitSeconds" has_focus "$main" || { fail "$label: the main window did not get the keyboard back"; return 1; }
}

clipboard_holds() {
  [[ "$(xclip -o -selection clipboard 2>/dev/null)" == "$1" ]]
}

# Pastes a text into the focused field from the clipboard, as Shift+Insert does.
# xclip serves the clipboard until another owner takes it or the server ends.
# The program fetches the text as it takes the key, before any later key.
paste() {
  printf '%s' "$1" | xclip -selection clipboard
  await "$kWaitSeconds" clipboard_holds "$1" || fail "the clipboard did not take \"$1\""
  xdotool key shift+Insert
}

without_locale XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$program" >"$out_dir/$run.log" 2>&1 &
app=$!
pids+=("$app")
new_window_titled "$kTitle" || die "no framed main window within ${kWaitSeconds}s (see $out_dir/e2e-wm.log)"
main=$found_window
check_centred main-window "$main"
await "$kWaitSeconds" has_focus "$main" || die "the main window did not get the keyboard"
((main = main))

# check_box_over_main <label> <title>: the box that has just opened stands over the main window;
# then Esc closes it. Esc also goes out when none was found, so that the next steps start as they
# would, while the main window itself takes no Esc.
check_box_over_main() {
  local label=$1 title=$2
  if new_window_titled "$title" "$main"; then
    check_over_main "$label" "$found_window"
    close_box "$label" "$found_window" Escape
  else
    fail "$label: no window \"$title\" opened"
    xdotool key Escape
  fi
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
if new_window_titled "$kTitle" "$main"; then
  report=$found_window
  check_centred failure-report "$report"
  check_over_main failure-report "$report"
  close_box failure-report "$report" Return
else
  fail "no failure report after a value beyond the double range"
fi

# RT unreadable: the page's own plain message box. The Calculate button has the focus again.
xdotool key --delay 30 Tab Tab Tab Tab
paste "x"
xdotool key --delay 30 shift+Tab shift+Tab shift+Tab shift+Tab space
if new_window_titled "$kTitle" "$main"; then
  plain=$found_window
  check_centred plain-message "$plain"
  check_over_main plain-message "$plain"
  close_box plain-message "$plain" Return
else
  fail "no plain message box for an unreadable text"
fi

# Prints "<x> <y>", where the window's client area stands on the screen.
place() {
  local x y
  read -r x y _ < <(geometry "$1")
  echo "$x $y"
}

# is_at <window id> "<x> <y>": the window stands there, to the slack a scale
# factor leaves (the place is kept in the window's own pixels).
is_at() {
  local x y want_x want_y slack=0
  [[ "$scale" == 1 ]] || slack=$kSlack
  read -r x y < <(place "$1")
  read -r want_x want_y <<<"$2"
  ((x - want_x <= slack && want_x - x <= slack && y - want_y <= slack && want_y - y <= slack))
}

# stays_above_main <window id>: still above after the window manager has had
# time to answer a click; no event tells that it has chosen not to restack.
stays_above_main() {
  local look
  for look in 1 2 3 4 5 6; do
    is_above_main "$1" || return 1
    sleep 0.05
  done
}

# The reference windows, opened by their buttons: centred at the first opening,
# scrolled to the bottom by the keyboard, closed by Alt+F4, and where the user
# left them at the next opening. From the Calculate button: back to the tab
# row, then to the resistor page, whose last control is its button.
open_reference() {
  local label=$1 title=$2
  xdotool key space
  new_window_titled "$title" || { fail "$label: the window \"$title\" did not open"; return; }
  local id=$found_window
  check_centred "$label-top" "$id"
  check_over_main "$label" "$id"
  await "$kWaitSeconds" has_focus "$id" || fail "$label: the window did not get the keyboard"
  # A click on the main window's title bar, which shows beside the window, leaves the window on top.
  local main_x main_y extents
  read -r main_x main_y _ < <(geometry "$main")
  read -r _ _ _ _ _ _ extents _ < <(frame "$main")
  xdotool mousemove $((main_x + 40)) $((main_y - extents + 3)) click 1
  stays_above_main "$id" || fail "$label: after a click on the main window it is below it (stacking $(stacking | tr '\n' ' '))"
  import -window root "$out_dir/$run-$label-after-click.png" 2>/dev/null
  await "$kWaitSeconds" has_focus "$id" || fail "$label: the window lost the keyboard to the main window"
  local top
  top=$(pixels "$id")
  xdotool key End
  await "$kWaitSeconds" shows_other_than "$id" "$top" || fail "$label: End did not scroll the picture"
  import -window root "$out_dir/$run-$label-bottom.png" 2>/dev/null
  local before
  before=$(place "$id")
  close_box "$label" "$id" alt+F4 || return
  xdotool key space  # the opening button has the focus again
  new_window_titled "$title" || { fail "$label: the window \"$title\" did not open again"; return; }
  id=$found_window
  await "$kWaitSeconds" is_at "$id" "$before" || fail "$label: reopened at $(place "$id"), left at $before"
  import -window root "$out_dir/$run-$label-reopened.png" 2>/dev/null
  close_box "$label-reopened" "$id" alt+F4
}
xdotool key --delay 50 shift+Tab Right Right Right Right shift+Tab
open_reference colour-bands "色环电阻详解"
# From that button on to the tab row, the capacitor page, and its button.
xdotool key --delay 50 Tab Right shift+Tab
open_reference capacitor-basics "电容基础知识"

kill -0 "$app" 2>/dev/null || fail "the program ended during the test (see $out_dir/e2e-wm.log)"
finish_checks "window manager on ${screen} at x${scale}"
