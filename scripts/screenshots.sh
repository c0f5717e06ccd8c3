#!/usr/bin/env bash
# Takes the README's pictures of the real program under an X server of its
# own: the main window with each of its seven pages in front, and the two
# reference windows as they open. No window manager runs, so each picture is
# the window's client area alone, the same on every run with the same fonts.
#
# usage: screenshots.sh <quenlor binary> <output folder>
# e.g.   scripts/screenshots.sh build/src/quenlor docs
set -euo pipefail

program=${1:?quenlor binary}
out_dir=${2:?output folder}
top=$(cd "$(dirname "$0")/.." && pwd)
readonly kWaitSeconds=20
# In tab order; the page control starts on the first and the arrow keys move on.
readonly kPages=(sg3525 tl494 wire power resistor capacitor about)

for tool in Xvfb xdotool import timeout; do
  command -v "$tool" >/dev/null ||
    { echo "screenshots.sh: missing '$tool' (scripts/deps.sh --test installs it)" >&2; exit 1; }
done
[[ -x "$program" ]] || { echo "screenshots.sh: no program at $program" >&2; exit 1; }
mkdir -p "$out_dir"

# shot <window id> <name> [<picture it must differ from>]: the window's
# picture once it has settled, without the time stamps a PNG would carry.
# Settled is two pictures alike in a row, after any change that was asked for;
# a window of one colour is not painted yet.
shot() {
  local id=$1 file=$out_dir/$2.png before=${3:-} last="" now tries
  for ((tries = 0; tries < kWaitSeconds * 20; tries++)); do
    now=$out_dir/.shot-$tries.png
    import -window "$id" -strip "png:$now"
    if [[ -n "$before" ]] && cmp -s "$now" "$before" || [[ "$(identify -format %k "$now")" == 1 ]]; then
      rm -f "$now"
    elif [[ -n "$last" ]] && cmp -s "$now" "$last"; then
      mv "$now" "$file"
      rm -f "$last"
      return 0
    else
      [[ -n "$last" ]] && rm -f "$last"
      last=$now
    fi
    sleep 0.05
  done
  rm -f "$last"
  echo "screenshots.sh: the picture $2 did not settle within ${kWaitSeconds}s" >&2
  return 1
}

# window <title>: the id of the visible window titled so, once it is shown.
window() {
  local id
  id=$(timeout "$kWaitSeconds" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
  [[ -n "$id" ]] || { echo "screenshots.sh: no window \"$1\" within ${kWaitSeconds}s" >&2; return 1; }
  echo "$id"
}

# run_program <keys>...: starts the program, gives its main window (id in
# $main) the focus, types the keys and leaves it running.
run_program() {
  env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
    "$program" >/dev/null 2>&1 &
  program_pid=$!
  main=$(window "Quenlor V1.2")
  xdotool windowfocus --sync "$main"
  (($#)) && xdotool key --delay 100 "$@"
  return 0
}

program_pid=""
stop_program() {
  [[ -n "$program_pid" ]] || return 0
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
}

take_all() {
  local page previous=""
  run_program
  for page in "${kPages[@]}"; do
    [[ -n "$previous" ]] && xdotool key Right
    shot "$main" "$page" "$previous"
    previous=$out_dir/$page.png
  done
  stop_program

  # Each reference window from its page's button, the page's last control;
  # a program of its own each, as without a window manager nothing closes one.
  run_program Right Right Right Right shift+Tab space
  shot "$(window 色环电阻详解)" colour-bands
  stop_program
  run_program Right Right Right Right Right shift+Tab space
  shot "$(window 电容基础知识)" capacitor-basics
  stop_program
}

if [[ -z "${QUENLOR_SCREENSHOTS_DISPLAY:-}" ]]; then
  QUENLOR_SCREENSHOTS_DISPLAY=1 exec "$top/scripts/with_xvfb.sh" "$0" "$@"
fi
trap stop_program EXIT
take_all
echo "screenshots.sh: $((${#kPages[@]} + 2)) pictures in $out_dir"
