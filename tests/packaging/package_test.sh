#!/usr/bin/env bash
# Builds the Debian package from a tree configured without the tests and
# checks it as a user gets it: its control fields, that it holds exactly the
# program and its desktop files, that `cmake --install` puts the same files in
# place, that the desktop entry and the store entry validate, and that the
# installed program starts with nothing from the build tree.
#
# usage: package_test.sh <packaged build> [<other build>...]
# Each other build (say, one with the tests) must install the same files.
set -uo pipefail

top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?build folder to package}
shift
other_builds=("$@")

readonly kVersion=1.2
readonly kMetainfo=usr/share/metainfo/com.example.quenlor.metainfo.xml
readonly kDesktopEntry=usr/share/applications/quenlor.desktop
readonly kStartSeconds=20

expected_files() {
  printf '%s\n' usr/bin/quenlor "$kDesktopEntry" "$kMetainfo"
  for size in 16 32 48 64 128 256; do
    echo "usr/share/icons/hicolor/${size}x${size}/apps/quenlor.png"
  done
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=../shell/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../shell/checks.sh"

# same_files <what> <listing file>: the listing holds exactly the expected files.
same_files() {
  local missing extra
  missing=$(comm -23 "$work/expected" <(sort "$2"))
  extra=$(comm -13 "$work/expected" <(sort "$2"))
  [[ -z "$missing" ]] || fail "$1 lacks:"$'\n'"$missing"
  [[ -z "$extra" ]] || fail "$1 has files that do not belong there:"$'\n'"$extra"
}

# installed_files <build> <root>: installs the build under <root> as the package does.
installed_files() {
  DESTDIR="$2" cmake --install "$1" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; die "cmake --install $1 failed"; }
  (cd "$2" && find . -mindepth 1 \( -type f -o -type l \) -printf '%P\n')
}

# control_field <name>: prints one field of the package's control file.
control_field() {
  dpkg-deb -f "$package" "$1"
}

for tool in cmake cpack dpkg dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli readelf identify Xvfb xdotool timeout; do
  command -v "$tool" >/dev/null || die "missing tool '$tool' (scripts/deps.sh --test installs it)"
done
grep -q '^BUILD_TESTING:BOOL=OFF$' "$build/CMakeCache.txt" 2>/dev/null ||
  die "$build is not a tree configured with -DBUILD_TESTING=OFF"
expected_files | sort >"$work/expected"

cmake --build "$build" --parallel "$(nproc)" >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; die "building $build failed"; }
(cd "$build" && cpack -G DEB -B "$work/deb") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; die "cpack -G DEB failed"; }
package=$work/deb/quenlor_${kVersion}_$(dpkg --print-architecture).deb
[[ -f "$package" ]] || die "cpack made no $(basename "$package"); it made: $(ls "$work/deb")"

echo "== $(basename "$package")"
dpkg-deb -I "$package"
while IFS='|' read -r field value; do
  actual=$(control_field "$field")
  [[ "$actual" == "$value" ]] || fail "control field $field is '$actual', expected '$value'"
done <<EOF
Package|quenlor
Version|$kVersion
Architecture|$(dpkg --print-architecture)
Maintainer|Quenlor developers <quenlor@example.com>
Section|electronics
Priority|optional
EOF
[[ -n "$(control_field Description)" ]] || fail "the package has no description"

# The shared libraries come from dpkg-shlibdeps; the font and the Qt
# catalogues are named by hand, since nothing links them.
depends=$(control_field Depends)
for needed in 'libqt6widgets6 (>= ' 'fonts-wqy-zenhei' 'qt6-translations-l10n'; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks '$needed': $depends"
done

dpkg-deb -c "$package" | tee "$work/contents"
awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' "$work/contents" >"$work/packaged"
same_files "the package" "$work/packaged"
grep -q '^-rwxr-xr-x .* \./usr/bin/quenlor$' "$work/contents" || fail "the packaged program is not mode 0755"

root=$work/root
installed_files "$build" "$root" >"$work/installed"
same_files "DESTDIR=<root> cmake --install $build --prefix /usr" "$work/installed"
for other in "${other_builds[@]}"; do
  installed_files "$other" "$work/other-root" >"$work/other-installed"
  same_files "DESTDIR=<root> cmake --install $other --prefix /usr" "$work/other-installed"
  rm -rf "$work/other-root"
done

echo "== validating the installed entries"
# Its hints count too: they name a menu the entry would show up in twice.
if ! desktop-file-validate "$root/$kDesktopEntry" >"$work/desktop.log" 2>&1 || [[ -s "$work/desktop.log" ]]; then
  fail "desktop-file-validate: $(cat "$work/desktop.log")"
fi
appstreamcli validate --no-net "$root/$kMetainfo" || fail "appstreamcli validate rejects the metainfo"
# The tree check also finds the desktop entry the metainfo launches.
appstreamcli validate-tree --no-net "$root/usr" || fail "appstreamcli validate-tree rejects the installed tree"

for icon in "$root"/usr/share/icons/hicolor/*/apps/quenlor.png; do
  folder_size=$(basename "$(dirname "$(dirname "$icon")")")
  picture_size=$(identify -format '%wx%h' "$icon")
  [[ "$picture_size" == "$folder_size" ]] || fail "${icon#"$root"/} is $picture_size"
done

# A build tree's run path would let the program find its libraries only
# where it was built.
runpath=$(readelf -d "$root/usr/bin/quenlor" | grep -E 'RPATH|RUNPATH')
[[ -z "$runpath" ]] || fail "the installed program keeps a run path: $runpath"

echo "== starting the installed and the packaged program"
dpkg-deb -x "$package" "$work/unpacked"
# Started from elsewhere, so that no file of the build or source tree is at hand.
# It must show its main window and still run then.
shows_window() {
  "$1" &
  local pid=$!
  timeout "$kStartSeconds" xdotool search --sync --onlyvisible --name '^Quenlor V1\.2$' >/dev/null
  local shown=$?
  kill -0 "$pid" 2>/dev/null
  local running=$?
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  ((shown == 0)) || echo "no main window within ${kStartSeconds}s"
  ((running == 0)) || echo "the program had ended"
  ((shown == 0 && running == 0))
}
export -f shows_window
export kStartSeconds
for program in "$root/usr/bin/quenlor" "$work/unpacked/usr/bin/quenlor"; do
  (cd "$work" && "$top/scripts/with_xvfb.sh" bash -c 'shows_window "$1"' _ "$program") >"$work/run.log" 2>&1 ||
    fail "$program did not start: $(cat "$work/run.log")"
done

finish_checks "package_test"
