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
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
# No display: wineboot needs none, and must not open windows on the caller's.
unset DISPLAY WAYLAND_DISPLAY
"$wine" wineboot --init >/dev/null 2>&1
for name in SimSun 宋体 NSimSun 新宋体; do
  "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
    /v "$name" /d "WenQuanYi Zen Hei" /f >/dev/null 2>&1
  "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$name" /d "WenQuanYi Zen Hei" /f >/dev/null 2>&1
done
/usr/lib/wine/wineserver -w
touch "$prefix/.ready"
