#!/usr/bin/env bash
# Start-up as measured from outside the program: the time from starting a
# program until `xdotool search --onlyvisible` finds a viewable window of its
# class, polled every 5 ms, on an X server of its own, with no window manager
# or under openbox. Two programs run alternately, so drift of a loaded machine
# hits both alike. Prints each run and the medians.
# usage: visible_window_times.sh [--wm openbox] [--runs N] PROGRAM CLASS REFERENCE CLASS
set -euo pipefail

wm="" runs=15
while [[ "${1:-}" == --* ]]; do
  case "$1" in
    --wm) wm=$2 ;;
    --runs) runs=$2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
[[ $# -eq 4 ]] || { sed -n 's/^# usage: //p' "$0" >&2; exit 2; }
programs=("$1" "$3")
classes=("$2" "$4")

work=$(mktemp -d)
cleanup() {
  [[ -n "${wm_pid:-}" ]] && kill "$wm_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do [[ -s "$work/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR=$work
if [[ -n "$wm" ]]; then
  "$wm" >"$work/wm.log" 2>&1 &
  wm_pid=$!
  # The window manager is in place once it names itself on the root window.
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
fi

now_us() { echo $((${EPOCHREALTIME/./})); }

# run_once INDEX: prints the milliseconds until the program's window is viewable.
run_once() {
  local program=${programs[$1]} class=${classes[$1]} start found
  start=$(now_us)
  "$program" >/dev/null 2>&1 &
  local pid=$!
  until xdotool search --onlyvisible --classname "^$class\$" >/dev/null 2>&1; do
    sleep 0.005
    kill -0 "$pid" 2>/dev/null || { echo "$program ended before its window showed" >&2; return 1; }
  done
  found=$(now_us)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  echo "$(((found - start) / 100))" | sed 's/\(.\)$/.\1/'
}

median() { sort -n | awk '{v[NR]=$1} END{print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

: >"$work/0"
: >"$work/1"
for round in $(seq "$runs"); do
  # Which of the two goes first alternates too.
  for index in $((round % 2)) $((1 - round % 2)); do
    ms=$(run_once "$index")
    echo "$ms" >>"$work/$index"
    echo "run $round $(basename "${programs[$index]}"): $ms ms"
  done
done
first=$(median <"$work/0")
second=$(median <"$work/1")
echo "median ${wm:-no window manager}: $(basename "${programs[0]}") $first ms, $(basename "${programs[1]}") $second ms," \
  "ratio $(awk -v a="$first" -v b="$second" 'BEGIN{printf "%.3f", a/b}')"
