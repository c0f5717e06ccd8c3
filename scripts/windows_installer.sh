#!/usr/bin/env bash
# Packs the installer, quenlor-<version>-win64-setup.exe, from the folder that
# scripts/windows.sh has put in place (and zipped) in the Windows build.
# usage: windows_installer.sh [build folder]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${QUENLOR_WINDOWS_BUILD:-$top/build-windows}}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=quenlor-$version-win64
folder=$build/package/$name
[[ -d $folder ]] || { echo "windows_installer.sh: no $folder; scripts/windows.sh makes it" >&2; exit 1; }

# The uninstaller removes exactly the files the installer wrote.
list=$build/package/uninstall.nsh
(cd "$folder" && find . -type f | LC_ALL=C sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
 cd "$folder" && find . -mindepth 1 -type d | LC_ALL=C sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|') >"$list"
makensis -V2 -INPUTCHARSET UTF8 "-DVERSION=$version" "-DFOLDER=$folder" "-DICON=$top/res/pictures/quenlor.ico" \
  "-DUNINSTALL_LIST=$list" "-DOUTFILE=$build/$name-setup.exe" "$top/res/windows/installer.nsi" >/dev/null
echo "windows_installer.sh: $build/$name.zip and $build/$name-setup.exe"
