#!/usr/bin/env bash
# Start-up as measured from outside the program: the time from starting a
# program until `xdotool search --onlyvisible` finds a viewable window of its
# class, polled every 5 ms, on an X server of its own, with no window manager
# or under openbox. The search stops at its first match: past it, xdotool
# would go on through the frame's windows and report later than it saw.
# Two programs run alternately, so drift of a loaded machine hits both alike.
# Prints each run and the medians, as reported and less half the poll cycle
# that found the window (on average it showed that much earlier).
# With --this-display, the caller's DISPLAY and window manager are used. With
# --alongside, each program is started through the bench's shown_window_time,
# and the bench's times of each run are set beside xdotool's.
# usage: visible_window_times.sh [--wm openbox | --this-display] [--alongside SHOWN_WINDOW_TIME] [--runs N]
#        PROGRAM CLASS REFERENCE CLASS
set -euo pipefail

wm="" runs=15 own_server=yes alongside=""
while [[ "${1:-}" == --* ]]; do
  case "$1" in
    --wm) wm=$2 ;;
    --runs) runs=$2 ;;
    --alongside) alongside=$2 ;;
    --this-display) own_server=""; shift; continue ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
[[ $# -eq 4 ]] || { sed -n 's/^# usage: //p; s/^#        //p' "$0" >&2; exit 2; }
programs=("$1" "$3")
classes=("$2" "$4")

work=$(mktemp -d)
cleanup() {
  [[ -n "${wm_pid:-}" ]] && kill "$wm_pid" 2>/dev/null
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
start_server() {
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 200); do [[ -s "$work/display" ]] && break; sleep 0.05; done
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
  [[ -n "$wm" ]] || return 0
  "$wm" >"$work/wm.log" 2>&1 &
  wm_pid=$!
  # The window manager is in place once it names itself on the root window.
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
}
[[ -n "$own_server" ]] && start_server
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}

# A pause without starting a process: a read that times out on a pipe
# nobody writes to.
exec {pause_fd}<> <(:)
pause() { read -r -t "$1" -u "$pause_fd" _ || true; }

# run_once INDEX: prints times in milliseconds from the start: when xdotool
# reported the program's window viewable, and that less half the last poll
# cycle, where on average the window became viewable. With --alongside, the
# bench's own two times of the same run follow: viewable, and painted.
run_once() {
  local program=${programs[$1]} class=${classes[$1]} start poll previous found bench=""
  start=${EPOCHREALTIME/./}
  if [[ -n "$alongside" ]]; then
    "$alongside" --text "$program" >"$work/bench" 2>&1 &
  else
    "$program" >/dev/null 2>&1 &
  fi
  local pid=$!
  poll=$start
  while true; do
    previous=$poll
    poll=${EPOCHREALTIME/./}
    xdotool search --limit 1 --onlyvisible --classname "^$class\$" >/dev/null 2>&1 && break
    kill -0 "$pid" 2>/dev/null || { echo "$program ended before its window showed" >&2; return 1; }
    pause 0.005
  done
  found=${EPOCHREALTIME/./}
  [[ -n "$alongside" ]] || kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  if [[ -n "$alongside" ]]; then
    # The bench's clock starts at its fork, a little after ours.
    read -r start bench <"$work/bench" || { cat "$work/bench" >&2; return 1; }
  fi
  awk -v s="$start" -v p="$previous" -v q="$poll" -v f="$found" -v b="$bench" \
    'BEGIN{printf "%.1f %.1f %s\n", (f - s) / 1000, (f - s - (q - p) / 2) / 1000, b}'
}

median() { sort -n | awk '{v[NR]=$1} END{print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

: >"$work/0"
: >"$work/1"
for round in $(seq "$runs"); do
  # Which of the two goes first alternates too.
  for index in $((round % 2)) $((1 - round % 2)); do
    times=$(run_once "$index")
    echo "$times" >>"$work/$index"
    read -r reported estimated viewable painted <<<"$times"
    echo "run $round $(basename "${programs[$index]}"): reported $reported ms, estimated $estimated ms" \
      "${viewable:+(bench: viewable $viewable ms, painted $painted ms)}"
  done
done
columns=("reported" "less half a poll")
[[ -n "$alongside" ]] && columns+=("the bench's viewable" "the bench's painted")
for column in "${!columns[@]}"; do
  first=$(cut -d' ' -f$((column + 1)) "$work/0" | median)
  second=$(cut -d' ' -f$((column + 1)) "$work/1" | median)
  echo "median ${wm:-no window manager}, ${columns[$column]}: $(basename "${programs[0]}") $first ms," \
    "$(basename "${programs[1]}") $second ms, ratio $(awk -v a="$first" -v b="$second" 'BEGIN{printf "%.3f", a/b}')"
done
