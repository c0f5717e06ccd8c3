# shellcheck shell=bash
# Shared by the tests that run the packed program under wine: a folder of
# their own ($work) and, from wine_session on, a copy of the tests' prefix and
# an X server, all ended with the test, as is the program in $app_pid. Source
# it after ../shell/checks.sh and ../e2e/x_session.sh.

work=$(mktemp -d)
xvfb_pid="" app_pid=""
_end_wine_session() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null
  [[ -d $work/prefix ]] && WINEPREFIX=$work/prefix /usr/lib/wine/wineserver -k 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap _end_wine_session EXIT

# wine_session <prefix>: wine set up for this test in a copy of the prefix
# (the tests change it), quiet and with no offer to download .NET or Gecko,
# and an X server of its own for the windows.
wine_session() {
  cp -a "$1" "$work/prefix"
  export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  start_xvfb "$work" 1280x1024
}
