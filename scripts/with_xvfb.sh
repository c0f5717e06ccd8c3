#!/usr/bin/env bash
# Runs a command with DISPLAY set to an Xvfb of its own, which ends with it.
# usage: with_xvfb.sh <command> [arguments...]
set -uo pipefail

command -v Xvfb >/dev/null || { echo "with_xvfb.sh: Xvfb is missing (scripts/deps.sh --test installs it)" >&2; exit 1; }
work=$(mktemp -d)
# Xvfb picks a free display itself and reports its number on fd 3. It does
# not reset when its last client leaves, so a client that comes next connects.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "with_xvfb.sh: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "with_xvfb.sh: Xvfb reported no display" >&2; exit 1; }
DISPLAY=":$(head -n1 "$work/display")" "$@"
