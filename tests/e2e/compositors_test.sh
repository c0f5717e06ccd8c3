#!/usr/bin/env bash
# Runs the program on a compositor that desktop users run, headless, on a
# socket and in a runtime folder of its own:
#   sway    with its headless backend; as an unprivileged user when the test
#           runs as root, which sway refuses;
#   mutter  GNOME's, in a D-Bus session of its own, driven through its
#           remote-desktop interface;
#   kwin    KDE's, on a virtual screen;
#   kwin-xwayland  the same with its X server, the program on X11 there, as
#           under a KDE session with QT_QPA_PLATFORM=xcb.
# First the real program starts: it maps its main window, runs on, and sway
# reports it decorated by sway itself, not by the client. Then ui_compositor
# drives the real windows there (see it). No output may show a protocol error.
# Exits with 77 (skipped) where the compositor cannot start here, saying why.
#
# usage: compositors_test.sh sway|mutter|kwin|kwin-xwayland <quenlor binary> <ui_compositor binary> <output folder>
set -uo pipefail

compositor=${1:?sway, mutter, kwin or kwin-xwayland}
program=${2:?program binary}
window_test=${3:?compositor test binary}
out_dir=${4:?output folder}

readonly kSkip=77
readonly kWaitSeconds=20
readonly kMainTitle="Quenlor V1.2"

# shellcheck source=../shell/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../shell/checks.sh"
skip() {
  echo "SKIP: $*"
  exit "$kSkip"
}

case "$compositor" in
  sway) need_tools sway swaymsg grim wtype setpriv python3 ;;
  mutter) need_tools mutter dbus-run-session ;;
  kwin) command -v kwin_wayland >/dev/null || skip "kwin_wayland is not installed" ;;
  kwin-xwayland)
    command -v kwin_wayland >/dev/null || skip "kwin_wayland is not installed"
    command -v Xwayland >/dev/null || skip "Xwayland is not installed"
    need_tools xdotool
    ;;
  *) die "unknown compositor '$compositor'" ;;
esac
# mutter publishes its remote-desktop interface on the session bus, KWin its scripting: one of our own.
if [[ "$compositor" != sway && -z "${QUENLOR_OWN_BUS:-}" ]]; then
  QUENLOR_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

mkdir -p "$out_dir"
# shellcheck source=compositor_runtime.sh
source "$(dirname "${BASH_SOURCE[0]}")/compositor_runtime.sh"
log_prefix="$out_dir/e2e-$compositor"

alive() { kill -0 "${pids[0]}" 2>/dev/null; }
# sway names its socket itself, the first free "wayland-N".
socket_open() {
  [[ -n "$socket" ]] || socket=$(find "$runtime" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -n 1)
  [[ -n "$socket" && -S "$runtime/$socket" ]]
}
started_or_ended() { socket_open || ! alive; }
# The compositor ended or opened no socket: this sandbox cannot run it.
started_or_skip() {
  await "$kWaitSeconds" started_or_ended
  socket_open && alive && return
  skip "$compositor did not start here: $(grep -v '^\s*$' "$log_prefix-compositor.log" | tail -n 1)"
}

env_vars=(XDG_RUNTIME_DIR="$runtime")
case "$compositor" in
  sway)
    socket=
    as_compositor=(env HOME="$runtime")
    if [[ $(id -u) -eq 0 ]]; then
      # sway refuses root; the test, as root, still reaches the socket in the folder it owns.
      chown 65534:65534 "$runtime"
      as_compositor=(setpriv --reuid=65534 --regid=65534 --clear-groups "${as_compositor[@]}")
    fi
    env_vars+=(SWAYSOCK="$runtime/sway-ipc.sock")
    cat >"$runtime/config" <<'EOF'
output HEADLESS-1 resolution 1024x768 position 0 0
EOF
    chmod 0644 "$runtime/config"
    env "${env_vars[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
      "${as_compositor[@]}" sway --config "$runtime/config" >"$log_prefix-compositor.log" 2>&1 &
    pids+=($!)
    ;;
  mutter)
    socket=quenlor-test
    env "${env_vars[@]}" mutter --headless --wayland --no-x11 --virtual-monitor 1024x768 \
      --wayland-display="$socket" >"$log_prefix-compositor.log" 2>&1 &
    pids+=($!)
    ;;
  kwin | kwin-xwayland)
    socket=quenlor-test
    kwin=kwin_wayland
    # Its file capability (raising its limits) makes a sandbox that grants none refuse to run it;
    # a copy carries no capability and runs the same.
    if ! kwin_wayland --version >/dev/null 2>&1; then
      kwin="$runtime/kwin_wayland"
      cp "$(command -v kwin_wayland)" "$kwin"
    fi
    # KWin picks a free display for its X server and tells it only to the programs it starts.
    x_server=()
    [[ "$compositor" == kwin-xwayland ]] && x_server=(--xwayland "sh -c 'echo \"\$DISPLAY\" >$runtime/display'")
    env "${env_vars[@]}" "$kwin" --virtual --no-lockscreen --socket "$socket" --width 1024 --height 768 \
      "${x_server[@]}" >"$log_prefix-compositor.log" 2>&1 &
    pids+=($!)
    ;;
esac
started_or_skip
on_compositor=(env "${env_vars[@]}" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
  QUENLOR_COMPOSITOR="$compositor")
if [[ "$compositor" == kwin-xwayland ]]; then
  display_told() { [[ -s "$runtime/display" ]] || ! alive; }
  await "$kWaitSeconds" display_told
  [[ -s "$runtime/display" ]] || skip "KWin started no X server here: $(grep -v '^\s*$' "$log_prefix-compositor.log" | tail -n 1)"
  # KWin's scripting prints into its log, which the test reads.
  on_compositor=(env -u WAYLAND_DISPLAY "${env_vars[@]}" DISPLAY="$(cat "$runtime/display")" QT_QPA_PLATFORM=xcb
    QUENLOR_COMPOSITOR="$compositor" QUENLOR_KWIN_LOG="$log_prefix-compositor.log")
fi

main_window_border() {
  "${on_compositor[@]}" swaymsg -r -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("name") == sys.argv[1] and node.get("pid"):
        print(node.get("border"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$kMainTitle"
}

if [[ "$compositor" == sway ]]; then
  # The seat has no keyboard until a client gives it one: a virtual one, kept for the whole run.
  "${on_compositor[@]}" wtype -s 600000 -k Shift_L &
  pids+=($!)
  seat_has_keyboard() { "${on_compositor[@]}" swaymsg -r -t get_seats | grep -q '"capabilities": [2367]'; }
  await "$kWaitSeconds" seat_has_keyboard || fail "sway's seat got no keyboard"
fi

# The real program: it maps its window (on Wayland a buffer committed after the compositor's
# configuration, on X11 a window of that title) and is still running.
log="$log_prefix-program.log"
"${on_compositor[@]}" WAYLAND_DEBUG=1 "$program" >"$log" 2>&1 &
app=$!
if [[ "$compositor" == kwin-xwayland ]]; then
  mapped() { "${on_compositor[@]}" xdotool search --onlyvisible --name "^$kMainTitle\$" >/dev/null; }
  await "$kWaitSeconds" mapped || fail "the program mapped no window titled \"$kMainTitle\" (see $log)"
else
  mapped() { grep -q 'ack_configure' "$log" && grep -q 'wl_surface@[0-9]*\.commit' "$log"; }
  await "$kWaitSeconds" mapped || fail "the program mapped no window (see $log)"
  grep -q "set_title(\"$kMainTitle\")" "$log" || fail "the main window is not titled \"$kMainTitle\""
fi
if [[ "$compositor" == sway ]]; then
  border_drawn() { [[ -n "$(main_window_border)" ]]; }
  await "$kWaitSeconds" border_drawn || fail "sway does not list the main window"
  border=$(main_window_border)
  [[ "$border" != csd ]] || fail "sway holds the main window as decorated by the client"
  echo "sway draws the main window's frame: border \"$border\""
fi
kill -0 "$app" 2>/dev/null || fail "the program ended after start-up (see $log)"
kill "$app" 2>/dev/null
wait "$app" 2>/dev/null

# The windows driven as a user would. Qt's text input is off: the test's synthetic clicks into
# fields need none.
log="$log_prefix-windows.log"
tests=()
# KWin takes input only from clients it trusts: there the frames alone.
[[ "$compositor" == kwin ]] && tests=(titleBars)
# On X11 the window manager's buttons, as KWin itself reports them.
[[ "$compositor" == kwin-xwayland ]] && tests=(windowManagerButtons)
"${on_compositor[@]}" QT_IM_MODULE=none WAYLAND_DEBUG=1 timeout 120 "$window_test" "${tests[@]}" >"$log" 2>&1
code=$?
((code == 0)) || fail "the compositor test ended with code $code (see $log):
$(grep -E '^(FAIL|   Loc)' "$log" | head -20)"
grep -i 'protocol error' "$log_prefix"-*.log && fail "a connection ended with a protocol error"

finish_checks "$compositor"
