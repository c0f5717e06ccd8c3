#!/usr/bin/env bash
# A maximise the compositor starts: weston's Super+Shift+M on the real
# program's main window. weston runs in an X server of its own with its X11
# backend, which gives it a keyboard the keys are sent to (the headless
# backend has none). weston ignores the window's fixed size and ends the
# connection at a frame of any size but the maximised one, so the window takes
# it for a frame and then asks for its own back. Afterwards the program keeps
# its size and limits, answers keys, and the connection still stands.
#
# usage: wayland_maximise_test.sh <quenlor binary> <output folder>
set -uo pipefail

program=${1:?program binary}
out_dir=${2:?output folder}

readonly kSocket=quenlor-maximise kSize="489, 343"

# shellcheck source=../shell/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../shell/checks.sh"
# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
need_tools weston Xvfb xdotool

# shellcheck source=compositor_runtime.sh
source "$(dirname "${BASH_SOURCE[0]}")/compositor_runtime.sh"
mkdir -p "$out_dir"

start_xvfb "$runtime" 1280x900
pids+=("$xvfb_pid")
printf '[shell]\nanimation=none\nfocus-animation=none\npanel-position=none\nbinding-modifier=super\n' >"$runtime/weston.ini"
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --config="$runtime/weston.ini" \
  --socket="$kSocket" --width=1024 --height=768 --idle-time=0 >"$out_dir/e2e-wayland-maximise-weston.log" 2>&1 &
pids+=("$!")
await 20 test -S "$runtime/$kSocket" || die "weston opened no socket (see $out_dir/e2e-wayland-maximise-weston.log)"

log="$out_dir/e2e-wayland-maximise-program.log"
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$kSocket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" >"$log" 2>&1 &
app=$!
pids+=("$app")
await 20 grep -q 'wl_keyboard@[0-9]*\.enter' "$log" || die "the main window got no keyboard (see $log)"

# The log from weston's maximise on. Its readers read it whole: one that stops at the first
# match (grep -q) ends sed with SIGPIPE, which fails the pipeline.
after_maximise() { sed -n '/xdg_toplevel@[0-9]*\.configure(1024, 768,/,$p' "$log"; }
answered() { after_maximise | grep 'xdg_toplevel@[0-9]*\.configure(0, 0,' >/dev/null; }
xdotool keydown super keydown shift key m keyup shift keyup super
await 20 grep -q 'xdg_toplevel@[0-9]*\.configure(1024, 768,' "$log" || die "weston did not maximise the window (see $log)"
# Its answer to the window's request for its own state back.
await 20 answered ||
  fail "the compositor was not asked to take the maximised state back (see $log)"
# A key makes the window draw again, which a wrong size would not survive: the compositor
# answers a frame's commit, or ends the connection, before it tells that the frame was shown.
count() { grep -c "$1" "$log"; }
more_than() { (($(count "$1") > $2)); }
commits=$(count 'wl_surface@[0-9]*\.commit')
xdotool key Tab Tab
await 20 more_than 'wl_surface@[0-9]*\.commit' "$commits" || fail "the window did not draw again (see $log)"
shown=$(count 'wl_callback@[0-9]*\.done')
# A program the compositor ended is shown no frame; the checks below say so.
await 20 more_than 'wl_callback@[0-9]*\.done' "$shown"
kill -0 "$app" 2>/dev/null || fail "the program ended after the maximise (see $log)"
grep -q 'Protocol error\|wl_display@[0-9]*\.error' "$log" && fail "the connection ended with a protocol error (see $log)"
[[ "$(after_maximise | grep -o 'set_window_geometry([^)]*)' | tail -n1)" == "set_window_geometry(0, 0, $kSize)" ]] ||
  fail "the window did not go back to its size (see $log)"
after_maximise | grep "set_max_size($kSize)" >/dev/null || fail "the window did not tell its fixed size again (see $log)"

finish_checks "wayland maximise"
