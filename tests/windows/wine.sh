#!/usr/bin/env bash
# Runs a Windows program under wine64, as CTest's emulator for the
# cross-built tests: in the prefix WINEPREFIX names, with wine's own messages
# off, no offer to download .NET or Gecko, and the compiler's runtime
# libraries on the search path (the test programs are not packed with them).
# usage: wine.sh <program.exe> [arguments...]
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX names the prefix}"
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
runtime=()
for library in libstdc++-6.dll libwinpthread-1.dll; do
  folder=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$library)")
  runtime+=("Z:${folder//\//\\}")
done
WINEPATH=$(IFS=';' && echo "${runtime[*]}")
export WINEPATH
exec /usr/lib/wine/wine64 "$@"
