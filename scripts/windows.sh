#!/usr/bin/env bash
# Builds Quenlor for 64-bit Windows on Debian and packs it, in build-windows/:
# quenlor-<version>-win64.zip, a portable folder, and
# quenlor-<version>-win64-setup.exe, its installer. Qt, libjpeg and GoogleTest
# come from a cache that scripts/windows_cache.sh builds once per machine.
# usage: windows.sh [--no-installer] [configure arguments...]
# With --no-installer the installer is left for scripts/windows_installer.sh.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QUENLOR_WINDOWS_BUILD:-$top/build-windows}
installer=yes
if [[ ${1:-} == --no-installer ]]; then
  installer=no
  shift
fi

"$top/scripts/deps.sh" --windows

# apt-get source needs source entries; they are added for the archive that is
# configured already, once.
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
  echo "Adding the source entries of the configured Debian archive" >&2
  for list in /etc/apt/sources.list.d/*.sources; do
    [[ -e $list && $list != */quenlor-sources.sources ]] || continue
    grep -q '^Types:.*deb-src' "$list" && continue
    sed -n '/^Types:/{/deb-src/!s/\bdeb\b/deb-src/};p' "$list"
    echo
  done | "${as_root[@]}" tee /etc/apt/sources.list.d/quenlor-sources.sources >/dev/null
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list |
      "${as_root[@]}" tee /etc/apt/sources.list.d/quenlor-sources.list >/dev/null
  fi
  "${as_root[@]}" apt-get update -qq
fi

prefix=$("$top/scripts/windows_cache.sh")
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_TOOLCHAIN_FILE=$top/cmake/mingw-w64-x86_64.cmake" "-DQUENLOR_WINDOWS_PREFIX=$prefix" \
  "-DCMAKE_PREFIX_PATH=$prefix" -DQT_HOST_PATH=/usr "-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$multiarch/cmake" \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$top/tests/windows/wine.sh" "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=quenlor-$version-win64
folder=$build/package/$name
rm -rf "$build/package"
cmake --install "$build" --prefix "$folder" --strip >/dev/null

# The same bytes from every build of one commit: the files dated by the last
# commit (or SOURCE_DATE_EPOCH), in one order, with one set of permissions,
# and no owner or extended times in the zip.
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
  SOURCE_DATE_EPOCH=$(git -C "$top" log -1 --format=%ct 2>/dev/null || stat -c %Y "$top/CMakeLists.txt")
fi
find "$folder" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
find "$folder" -exec touch --no-dereference -d "@$SOURCE_DATE_EPOCH" {} +
rm -f "$build/$name.zip"
(cd "$build/package" && find "$name" -type f | LC_ALL=C sort | TZ=UTC zip -X -D -9 -q "$build/$name.zip" -@)

if [[ $installer == yes ]]; then
  "$top/scripts/windows_installer.sh" "$build"
else
  echo "windows.sh: $build/$name.zip"
fi
