#!/usr/bin/env bash
# Runs the program on a real Wayland compositor: weston with its headless
# backend, on a socket and in a runtime folder of its own. First the real
# program starts there; then the window-system test drives the real windows
# through Qt on the same compositor: typing and Calculate, the prompts, the
# failure report, the plain message box, F1, both reference windows, and
# each window's own title bar. The protocol log shows what the
# compositor was told: the main window's surface is the window itself, with
# no decoration of Qt's round it; every toplevel after the main window names
# the main window as its parent; the main window's minimise button asked to
# minimise it. The same test
# then runs through the compositor's XWayland, where it reads each window's
# WM_TRANSIENT_FOR from the X server.
#
# usage: wayland_test.sh <quenlor binary> <window-system test binary> <output folder>
set -uo pipefail

program=${1:?program binary}
window_test=${2:?window-system test binary}
out_dir=${3:?output folder}

readonly kSocket=quenlor-test
readonly kWaitSeconds=20

# shellcheck source=../shell/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../shell/checks.sh"
need_tools weston

# shellcheck source=compositor_runtime.sh
source "$(dirname "${BASH_SOURCE[0]}")/compositor_runtime.sh"
mkdir -p "$out_dir"

# No animations, so that a screenshot shows the windows as they stand, and no panel.
cat >"$runtime/weston.ini" <<'EOF'
[shell]
animation=none
close-animation=none
startup-animation=none
focus-animation=none
panel-position=none
EOF
# Its screenshooter is there with --debug; the pixman renderer draws what it shoots.
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --debug --xwayland \
  --config="$runtime/weston.ini" --socket="$kSocket" --width=1024 --height=768 --idle-time=0 >"$out_dir/e2e-wayland-weston.log" 2>&1 &
pids+=($!)
for _ in $(seq $((kWaitSeconds * 10))); do
  [[ -S "$runtime/$kSocket" ]] && break
  kill -0 "${pids[0]}" 2>/dev/null || die "weston ended (see $out_dir/e2e-wayland-weston.log)"
  sleep 0.1
done
[[ -S "$runtime/$kSocket" ]] || die "weston opened no socket within ${kWaitSeconds}s"

on_weston=(env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$kSocket" QT_QPA_PLATFORM=wayland)

# The real program: it maps its window (its first buffer attached and committed after the
# compositor's configuration) and is still running.
log="$out_dir/e2e-wayland-program.log"
"${on_weston[@]}" WAYLAND_DEBUG=1 "$program" >"$log" 2>&1 &
app=$!
pids+=("$app")
mapped=0
for _ in $(seq $((kWaitSeconds * 10))); do
  grep -q 'ack_configure' "$log" && grep -q 'wl_surface@[0-9]*\.commit' "$log" && { mapped=1; break; }
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
((mapped)) || fail "the program mapped no window (see $log)"
grep -q 'set_title("Quenlor V1.2")' "$log" || fail "the main window is not titled \"Quenlor V1.2\""
# The inside, 487 x 317, with the program's frame: a pixel a side and a 24-pixel bar above. Qt's
# own decoration would make the surface larger than the window's fixed size.
grep -q 'set_max_size(489, 343)' "$log" || fail "the main window does not tell its fixed size"
grep -q 'set_window_geometry(0, 0, 489, 343)' "$log" || fail "the main window's surface is not the window alone"
kill -0 "$app" 2>/dev/null || fail "the program ended after start-up (see $log)"
kill "$app" 2>/dev/null
wait "$app" 2>/dev/null

# The windows driven through Qt. The compositor has no seat, so Qt's text input is off:
# without a seat Qt's Wayland text input fails on the test's synthetic clicks into fields.
log="$out_dir/e2e-wayland-windows.log"
"${on_weston[@]}" QT_IM_MODULE=none WAYLAND_DEBUG=1 QUENLOR_SCREENSHOTS="$out_dir/e2e-wayland-screenshots" \
  timeout 120 "$window_test" >"$log" 2>&1
code=$?
((code == 0)) || fail "the window-system test ended with code $code (see $log):
$(grep -E 'FAIL|error|Protocol' "$log" | grep -v '^\[' | head -20)"
grep -q 'Protocol error' "$log" && fail "the connection ended with a protocol error (see $log)"

# Every toplevel made after the first, the main window's, has it as its parent before it is
# first committed. Object numbers are reused once a window is hidden, so each is followed
# from its making.
awk '
  match($0, /get_toplevel\(new id xdg_toplevel@[0-9]+\)/) {
    id = substr($0, RSTART, RLENGTH)
    gsub(/[^0-9]/, "", id)
    if (main == "") { main = id; next }
    if (pending != "") { print "no parent: xdg_toplevel@" pending; bad = 1 }
    pending = id; made++
    next
  }
  pending != "" && index($0, "-> xdg_toplevel@" pending ".set_parent(xdg_toplevel@" main ")") {
    pending = ""
    parented++
  }
  END {
    if (pending != "") { print "no parent: xdg_toplevel@" pending; bad = 1 }
    printf "main window xdg_toplevel@%s; %d more toplevels, %d with it as parent\n", main, made, parented
    exit bad || made < 6
  }' "$log" || fail "a window other than the main window was shown without the main window as its parent"
main_toplevel=$(grep -o -m1 'get_toplevel(new id xdg_toplevel@[0-9]*)' "$log" | tr -cd '0-9')
grep -q -- "-> xdg_toplevel@$main_toplevel.set_minimized()" "$log" ||
  fail "the main window's minimise button did not ask the compositor to minimise it"

# XWayland, started by weston on the display it names once it listens.
x_display=
for _ in $(seq $((kWaitSeconds * 10))); do
  x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$out_dir/e2e-wayland-weston.log")
  [[ -n "$x_display" ]] && break
  sleep 0.1
done
if [[ -z "$x_display" ]]; then
  fail "weston started no XWayland (see $out_dir/e2e-wayland-weston.log)"
else
  log="$out_dir/e2e-xwayland-windows.log"
  env XDG_RUNTIME_DIR="$runtime" DISPLAY="$x_display" QT_QPA_PLATFORM=xcb timeout 120 "$window_test" >"$log" 2>&1
  code=$?
  ((code == 0)) || fail "the window-system test on XWayland ended with code $code (see $log):
$(grep -E 'FAIL|Loc' "$log" | head -20)"
fi

finish_checks "wayland"
