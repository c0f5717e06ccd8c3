#!/usr/bin/env bash
# The installer under wine, in an X server and a prefix of its own: /S
# installs for the user alone into the folder /D= names (with a blank and
# Chinese characters), with a Start-menu entry and an entry among the
# installed programs that names publisher, version and icon; the installed
# program starts; the uninstaller's /S takes the folder, the entries and the
# registry key away again, and leaves the user's own file in the folder alone.
#
# usage: installer_test.sh <setup.exe> <wine prefix>
set -uo pipefail
setup=${1:?setup.exe} template=${2:?prefix}
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../shell/checks.sh
source "$here/../shell/checks.sh"
# shellcheck source=../e2e/x_session.sh
source "$here/../e2e/x_session.sh"
# shellcheck source=wine_session.sh
source "$here/wine_session.sh"
readonly kKey='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quenlor'
readonly kMachineKey='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quenlor'
readonly kTarget='C:\安装 测试\Quenlor' kWaitSeconds=180

wine=/usr/lib/wine/wine64
[[ -f $setup ]] || die "no installer at $setup"
wine_session "$template"
folder=$WINEPREFIX/drive_c/安装\ 测试/Quenlor
value() { # <key> <name>: the value's data, as reg prints it
  "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v n="$2" '$1 == n {sub(/^ *[^ ]+ +[^ ]+ +/, ""); print}'
}
start_menu_entry() {
  find "$WINEPREFIX/drive_c/users" -path '*Start Menu/Programs/Quenlor.lnk' 2>/dev/null | head -n1
}

# As typed at a prompt: /D= is the last argument and takes the rest of the
# line, blanks and all, unquoted; wine would quote an argument it is given.
(cd "$(dirname "$setup")" && "$wine" cmd /c "$(basename "$setup") /S /D=$kTarget")
/usr/lib/wine/wineserver -w
[[ -f $folder/quenlor.exe && -f $folder/platforms/qwindows.dll && -f $folder/uninstall.exe ]] ||
  die "/S /D= did not install into $kTarget: $(ls "$folder" 2>&1)"
[[ -n $(start_menu_entry) ]] || fail "no Start-menu entry"
[[ $(value "$kKey" DisplayVersion) == 1.2 ]] || fail "uninstall entry: DisplayVersion is '$(value "$kKey" DisplayVersion)'"
[[ $(value "$kKey" Publisher) == "Quenlor developers" ]] || fail "uninstall entry: Publisher is '$(value "$kKey" Publisher)'"
# reg prints in the console's code page, where the Chinese folder name is lost.
[[ $(value "$kKey" DisplayIcon) == 'C:\'*'\Quenlor\quenlor.exe,0' ]] || fail "uninstall entry: DisplayIcon is '$(value "$kKey" DisplayIcon)'"
[[ $(value "$kKey" QuietUninstallString) == *'uninstall.exe" /S' ]] || fail "uninstall entry: no quiet uninstall"
[[ -z $(value "$kMachineKey" DisplayName) ]] || fail "the installer wrote for all users (HKLM)"

"$wine" "$folder/quenlor.exe" >/dev/null 2>&1 &
app_pid=$!
timeout "$kWaitSeconds" xdotool search --sync --onlyvisible --name '^Quenlor V1.2$' >/dev/null 2>&1 ||
  fail "the installed program opened no window within ${kWaitSeconds}s"
kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
app_pid=""
/usr/lib/wine/wineserver -w

echo "the user's own" >"$folder/notes.txt"
"$wine" "$folder/uninstall.exe" /S
# The uninstaller runs on from a copy of itself; the server ends with it.
/usr/lib/wine/wineserver -w
[[ $(ls -A "$folder" 2>&1) == notes.txt ]] || fail "the uninstaller left or took: $(ls -A "$folder" 2>&1)"
rm -f "$folder/notes.txt"
[[ -z $(start_menu_entry) ]] || fail "the Start-menu entry is still there"
"$wine" reg query "$kKey" >/dev/null 2>&1 && fail "the uninstall entry is still there"

finish_checks "installer"
