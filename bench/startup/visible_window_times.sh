#!/usr/bin/env bash
# Start-up as measured from outside the program: the time from starting a
# program until the X server shows a viewable window of its class, and until
# that window's pixels hold its picture, on an X server of its own, with no
# window manager or under openbox. window_events.py observes it from the
# server's events, without polling, and says what observing cost it.
# Two programs run alternately, so drift of a loaded machine hits both alike.
# Prints each run and the medians.
# With --this-display, the caller's DISPLAY and window manager are used. With
# --alongside, each program is started through the bench's shown_window_time,
# and the bench's times of each run are set beside the observer's. With
# --cpus, the programs (and with --alongside, the bench) run on those CPUs.
# usage: visible_window_times.sh [--wm openbox | --this-display] [--alongside SHOWN_WINDOW_TIME]
#        [--cpus LIST] [--runs N] PROGRAM CLASS REFERENCE CLASS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

wm="" runs=15 own_server=yes alongside="" cpus=""
while [[ "${1:-}" == --* ]]; do
  case "$1" in
    --wm) wm=$2 ;;
    --runs) runs=$2 ;;
    --alongside) alongside=$2 ;;
    --cpus) cpus=$2 ;;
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

# run_once INDEX: prints milliseconds from the program's start until
# window_events.py saw its window viewable and painted, then that observer's
# longest handling stretch and its round trip to the server. With
# --alongside, the bench's own two times of the same run follow.
run_once() {
  local program=${programs[$1]} class=${classes[$1]} start viewable painted busiest trip bench=""
  local observe=("$here/window_events.py" ${cpus:+--cpus "$cpus"})
  if [[ -n "$alongside" ]]; then
    "${observe[@]}" --child-output "$work/bench" --wait "$class" "$alongside" --text "$program" >"$work/outside" ||
      return 1
  else
    "${observe[@]}" "$class" "$program" >"$work/outside" || return 1
  fi
  read -r start viewable painted busiest trip <"$work/outside"
  if [[ -n "$alongside" ]]; then
    # The program's start is the bench's fork, a little after the observer's.
    read -r start bench <"$work/bench" || { cat "$work/bench" >&2; return 1; }
  fi
  awk -v s="$start" -v v="$viewable" -v p="$painted" -v c="$busiest" -v t="$trip" -v b="$bench" \
    'BEGIN{printf "%.2f %.2f %.2f %.2f %s\n", (v - s) / 1000, (p - s) / 1000, c / 1000, t / 1000, b}'
}

median() { sort -n | awk '{v[NR]=$1} END{print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

: >"$work/0"
: >"$work/1"
for round in $(seq "$runs"); do
  # Which of the two goes first alternates too.
  for index in $((round % 2)) $((1 - round % 2)); do
    times=$(run_once "$index")
    echo "$times" >>"$work/$index"
    read -r viewable painted busiest trip bench_viewable bench_painted <<<"$times"
    echo "run $round $(basename "${programs[$index]}"): viewable $viewable ms, painted $painted ms" \
      "(observer: busiest $busiest ms, round trip $trip ms)" \
      "${bench_viewable:+(bench: viewable $bench_viewable ms, painted $bench_painted ms)}"
  done
done
columns=("viewable" "painted" "the observer's busiest stretch" "the observer's round trip")
[[ -n "$alongside" ]] && columns+=("the bench's viewable" "the bench's painted")
for column in "${!columns[@]}"; do
  first=$(cut -d' ' -f$((column + 1)) "$work/0" | median)
  second=$(cut -d' ' -f$((column + 1)) "$work/1" | median)
  ratio=", ratio $(awk -v a="$first" -v b="$second" 'BEGIN{printf "%.3f", a/b}')"
  [[ "${columns[$column]}" == *observer* ]] && ratio=""  # its cost is no start-up to compare
  echo "median ${wm:-no window manager}, ${columns[$column]}: $(basename "${programs[0]}") $first ms," \
    "$(basename "${programs[1]}") $second ms$ratio"
done
[[ -n "$alongside" ]] || exit 0
# How far the two measures part, as the medians of their runs' ratios.
for index in 0 1; do
  for pair in "1 5 viewable" "2 6 painted"; do
    read -r ours theirs name <<<"$pair"
    echo "median ${wm:-no window manager}, $(basename "${programs[$index]}"): observer's $name / bench's" \
      "$(awk -v a="$ours" -v b="$theirs" '{print $a / $b}' "$work/$index" | median)"
  done
done
