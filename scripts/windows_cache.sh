#!/usr/bin/env bash
# Builds Qt (Core, Gui, Widgets, the Windows platform plugin and styles),
# libjpeg and GoogleTest for 64-bit Windows from Debian's sources, once per
# machine, and prints the folder that holds them. The folder's name is a key
# of the source versions, the compiler and the settings below, so a change of
# any of them builds a new one; a build is made in a folder of its own and
# renamed into place only when it is complete.
# usage: windows_cache.sh   (the packages come from deps.sh --windows)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$top/cmake/mingw-w64-x86_64.cmake
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quenlor
# Other builds may share the machine; Qt's is the long one.
jobs=$(($(nproc) < 8 ? $(nproc) : 8))

# Qt's host tools (moc, rcc, uic) are Debian's, so the source is the same
# version as they are.
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }
qt_version=$(source_version qt6-base-dev)
jpeg_version=$(source_version libjpeg62-turbo-dev)
gtest_version=$(dpkg-query -W -f='${Version}' googletest)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

qt_settings=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr "-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$multiarch/cmake"
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  # The Windows platform plugin asks for OpenGL unless its input says no.
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
  # The Wacom headers are not in Debian's source.
  -DFEATURE_tabletevent=OFF
  -DFEATURE_pkg_config=OFF
  # A second platform plugin, which nothing here loads; one without the other fails to link.
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
  # Qt's own copies of the libraries it uses, so that the folder needs no others.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
  # Only Core, Gui and Widgets are used; the program decodes its JPEGs itself.
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_testlib=OFF -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_opengl_widget=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_sql_sqlite=OFF -DFEATURE_openssl=OFF
)
jpeg_settings=(-DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=ON -DENABLE_STATIC=OFF
  -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF)
gtest_settings=(-DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON)

key=$(
  {
    echo "qt6-base $qt_version libjpeg-turbo $jpeg_version googletest $gtest_version"
    dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
    x86_64-w64-mingw32-g++-posix --version | head -1
    printf '%s\n' "${qt_settings[@]}" "${jpeg_settings[@]}" "${gtest_settings[@]}"
    grep -v '^#' "$toolchain"
  } | sha256sum | cut -c1-16
)
prefix=$cache/mingw-$key
if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
# One build at a time; a second caller waits and then finds it done.
exec 9>"$cache/.mingw.lock"
flock 9
if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi

# With the lock held no other build runs: what a failed one left (its log) goes.
rm -rf "$cache"/.build-*
work=$(mktemp -d "$cache/.build-$key.XXXXXX")
trap 'rm -rf "$work"' EXIT
stage=$work/stage$prefix
log=$work/log
echo "Building Qt $qt_version, libjpeg-turbo $jpeg_version and GoogleTest for Windows into $prefix" >&2
echo "(once per machine, about 30 CPU-minutes)" >&2

cross=(-G Ninja "-DCMAKE_TOOLCHAIN_FILE=$toolchain" "-DQUENLOR_WINDOWS_PREFIX=$stage"
  "-DCMAKE_INSTALL_PREFIX=$prefix")
build_and_stage() { # source folder, build folder, settings...
  local source=$1 build=$2
  shift 2
  cmake -S "$source" -B "$build" "${cross[@]}" "$@" >>"$log" 2>&1
  cmake --build "$build" --parallel "$jobs" >>"$log" 2>&1
  DESTDIR=$work/stage cmake --install "$build" >>"$log" 2>&1
}
fail() {
  tail -40 "$log" >&2
  echo "windows_cache.sh: building $1 failed; the log was $log" >&2
  trap - EXIT
  exit 1
}

(cd "$work" && apt-get source -qq "qt6-base=$qt_version" "libjpeg-turbo=$jpeg_version") >>"$log" 2>&1 ||
  fail "the sources (apt-get source needs deb-src entries)"
build_and_stage "$work"/libjpeg-turbo-*/ "$work/jpeg" "${jpeg_settings[@]}" || fail libjpeg-turbo
build_and_stage /usr/src/googletest "$work/gtest" "${gtest_settings[@]}" || fail GoogleTest
build_and_stage "$work"/qt6-base-*/ "$work/qt" "${qt_settings[@]}" || fail Qt
touch "$stage/.complete"
mv -T "$stage" "$prefix"
echo "$prefix"
