#!/usr/bin/env bash
# Makes the wine prefix the Windows tests start from, once per build tree:
# a fresh Windows user whose SimSun (宋体), the program's font, is drawn with
# WenQuanYi Zen Hei, as close as Debian comes to a Chinese Windows. Tests
# that change the prefix take a copy of it.
# usage: wine_prefix.sh <prefix folder>
set -euo pipefail
prefix=${1:?prefix folder}
[[ -f $prefix/.ready ]] && exit 0
rm -rf "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all,err+all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver
# No display: wineboot needs none, and must not open windows on the caller's.
unset DISPLAY WAYLAND_DISPLAY
# What wine says is kept, and shown only when a step fails.
log=$(mktemp)
show_log_on_failure() {
  local status=$?
  ((status == 0)) || { echo "wine_prefix: a step failed (exit $status); wine said:"; cat "$log"; }
  rm -f "$log"
}
trap show_log_on_failure EXIT
quietly() { "$@" >>"$log" 2>&1; }
# A wineserver left from an earlier prefix of the same path is ended first.
quietly "$wineserver" -k || true
if ! quietly "$wine" wineboot --init; then
  echo "wineboot failed once; trying again in a new prefix" >>"$log"
  quietly "$wineserver" -k || true
  rm -rf "$prefix"
  quietly "$wine" wineboot --init
fi
for name in SimSun 宋体 NSimSun 新宋体; do
  quietly "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
    /v "$name" /d "WenQuanYi Zen Hei" /f
  quietly "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$name" /d "WenQuanYi Zen Hei" /f
done
quietly "$wineserver" -w
touch "$prefix/.ready"
