#!/usr/bin/env bash
# Builds the Debian package twice from Release trees as the README does, and
# checks it as a user and as Debian get it: byte for byte the same from two
# folders of different names, at different times, under the umasks 0022 and
# 0002, on two file systems (the disk and tmpfs); its control fields, modes and
# size; that it builds without a compiler warning; that it
# holds exactly the program, its desktop files and its documents, and that
# `cmake --install` puts the same files in place; lintian finds nothing; the
# program is hardened and stripped; the manual page, the changelog and the
# copyright file are well formed; the desktop entry and the store entry
# validate; and the installed program starts with nothing from the build tree.
#
# usage: package_test.sh [<other build>...]
# Each other build (say, one with the tests) must install the same files.
# The first package tree is build-package/ at the top, kept between runs.
set -uo pipefail

top=$(cd "$(dirname "$0")/../.." && pwd)
other_builds=("$@")

readonly kVersion=1.2
readonly kMetainfo=usr/share/metainfo/com.example.quenlor.metainfo.xml
readonly kDesktopEntry=usr/share/applications/quenlor.desktop
readonly kStartSeconds=20
readonly kManPage=usr/share/man/man1/quenlor.1.gz
readonly kChangelog=usr/share/doc/quenlor/changelog.gz
readonly kCopyright=usr/share/doc/quenlor/copyright

expected_files() {
  printf '%s\n' usr/bin/quenlor "$kDesktopEntry" "$kMetainfo" "$kManPage" "$kChangelog" "$kCopyright"
  for size in 16 32 48 64 128 256; do
    echo "usr/share/icons/hicolor/${size}x${size}/apps/quenlor.png"
  done
}

work=$(mktemp -d)
second=""  # the second build's folder, on another file system
cleanup() {
  if [[ "$second" == "$work/tmpfs" ]]; then
    umount "$second"
  elif [[ -n "$second" ]]; then
    rm -rf "$second"
  fi
  rm -rf "$work"
}
trap cleanup EXIT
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

# installed_files <build> <root>: installs the build under <root> as the package
# does, under a umask that would leave the folders it makes group-writable.
installed_files() {
  (umask 0002 && DESTDIR="$2" cmake --install "$1" --prefix /usr) >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; die "cmake --install $1 failed"; }
  (cd "$2" && find . -mindepth 1 \( -type f -o -type l \) -printf '%P\n')
}

# control_field <name>: prints one field of the package's control file.
control_field() {
  dpkg-deb -f "$package" "$1"
}

need_tools git cmake cpack dpkg dpkg-deb dpkg-shlibdeps dpkg-parsechangelog desktop-file-validate appstreamcli \
  readelf identify Xvfb timeout lintian man gzip sha256sum xdotool ar jq stat
expected_files | sort >"$work/expected"
arch=$(dpkg --print-architecture)
deb_name=quenlor_${kVersion}_${arch}.deb

# The time the package must carry: the last commit's, as the build takes it.
epoch=$(git -C "$top" log -1 --format=%ct 2>/dev/null) || epoch=$(stat -c %Y "$top/CMakeLists.txt")

# make_package <umask> <source> <build folder> <output folder> [<time>]:
# configures, builds and packages as the README says, with SOURCE_DATE_EPOCH
# only if given. Its log is <work>/<build folder's name>.log.
make_package() {
  local mask=$1
  shift
  local log
  log=$work/$(basename "$2").log
  local time=()
  [[ -n "${4:-}" ]] && time=(SOURCE_DATE_EPOCH="$4")
  (umask "$mask" &&
    env -u SOURCE_DATE_EPOCH -u CXXFLAGS -u CPPFLAGS -u LDFLAGS "${time[@]}" \
      cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF &&
    cmake --build "$2" --parallel "$(nproc)" &&
    cd "$2" && env -u SOURCE_DATE_EPOCH cpack -G DEB -B "$3") >"$log" 2>&1 ||
    { cat "$log" >&2; die "building the package in $2 failed"; }
  [[ -f "$3/$deb_name" ]] || die "cpack made no $deb_name in $3; it made: $(ls "$3")"
}

# A new folder on another file system than the first build's: tmpfs against
# the disk as a rule. Where there is none, root mounts a tmpfs of its own.
other_file_system_folder() {
  local first candidate
  first=$(stat -c %d "$top")
  for candidate in /dev/shm "${TMPDIR:-/tmp}" /tmp /var/tmp; do
    [[ -d "$candidate" && -w "$candidate" && "$(stat -c %d "$candidate")" != "$first" ]] || continue
    mktemp -d "$candidate/quenlor-package.XXXXXX" && return 0
  done
  [[ $(id -u) -eq 0 ]] && mkdir -p "$work/tmpfs" &&
    mount -t tmpfs -o mode=0700 quenlor-package "$work/tmpfs" && echo "$work/tmpfs"
}
second=$(other_file_system_folder) ||
  die "no folder on another file system than $top, and no tmpfs could be mounted (that takes root)"

# The second build from a copy of the sources under other names, its files
# with new times, so that neither a folder nor a file time can hide; on the
# other file system, under another umask.
copy=$second/copied-sources/quenlor-again
mkdir -p "$copy"
if git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$top" && git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf -) |
    tar -C "$copy" --touch -xf -
  # Without the history the copy would take its top file's time.
  copy_time=$epoch
else
  tar -C "$top" --exclude='./build*' --exclude=./fuzz-build -cf - . | tar -C "$copy" --touch -xf -
  copy_time=""
fi

build=$top/build-package
package=$work/deb/$deb_name
again=$second/deb-again/$deb_name
echo "== building the package in $build (umask 0022, $(stat -f -c %T "$top"))"
make_package 0022 "$top" "$build" "$work/deb"
sleep 1  # a second later at least, so that a build time shows
echo "== building it again in $second (umask 0002, $(stat -f -c %T "$second"))"
make_package 0002 "$copy" "$second/package-tree" "$(dirname "$again")" "$copy_time"

# A distributor's compiler at full optimisation and with the hardening flags
# warns where the test command's trees do not.
warnings=$(grep -E ': warning: ' "$work/$(basename "$build").log")
[[ -z "$warnings" ]] || fail "building the package as the README says gives compiler warnings:"$'\n'"$warnings"

echo "== reproducible"
sha256sum "$package" "$again"
if ! cmp "$package" "$again"; then
  dpkg-deb -x "$package" "$work/first-files"
  dpkg-deb -x "$again" "$work/second-files"
  fail "two builds of the same sources give different packages; what differs:"$'\n'"$(
    diff -rq "$work/first-files" "$work/second-files"
    diff <(dpkg-deb -I "$package") <(dpkg-deb -I "$again")
    diff <(dpkg-deb -c "$package") <(dpkg-deb -c "$again")
    diff <(ar tv "$package") <(ar tv "$again"))"
fi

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

# The shared libraries come from dpkg-shlibdeps, with the exact Qt for its
# private API; the font and the Qt catalogues are named by hand, since nothing
# links them. Each is named once.
depends=$(control_field Depends)
for needed in 'libqt6widgets6 (>= ' 'fonts-wqy-zenhei' 'qt6-translations-l10n' 'qt6-base-abi (= 6.'; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks '$needed': $depends"
done
repeated=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//' | sort | uniq -d)
[[ -z "$repeated" ]] || fail "Depends names some twice: $repeated"
[[ "$(control_field Recommends)" == qt6-wayland ]] ||
  fail "Recommends is '$(control_field Recommends)', expected 'qt6-wayland'"

recommends=$(control_field Recommends)
[[ "$recommends" == *qt6-wayland* ]] || fail "Recommends lacks 'qt6-wayland': $recommends"
[[ "$(control_field Suggests)" == man-db ]] || fail "Suggests is '$(control_field Suggests)', expected 'man-db'"

dpkg-deb -c "$package" | tee "$work/contents"
awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' "$work/contents" >"$work/packaged"
same_files "the package" "$work/packaged"
unpacked=$work/unpacked
dpkg-deb -x "$package" "$unpacked"

echo "== modes, owners and size"
# modes_and_size <package> <build>: Debian's modes, 0755 for folders and the
# program and 0644 for the rest, all root's, in the files, the control
# archive and the package's own members; Installed-Size as dpkg-gencontrol
# counts it: each file and link rounded up to whole KiB, 1 KiB for each folder.
modes_and_size() {
  local wrong files size
  wrong=$(dpkg-deb -c "$1" | awk '{ want = ($1 ~ /^d/ || $6 == "./usr/bin/quenlor") ? "rwxr-xr-x" : "rw-r--r--"
                                   if (substr($1, 2) != want || $2 != "root/root") print }')
  [[ -z "$wrong" ]] || fail "the package from $2 holds files of other modes or owners:"$'\n'"$wrong"
  wrong=$(dpkg-deb --ctrl-tarfile "$1" | tar -tv | awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--)$/ || $2 != "root/root"')
  [[ -z "$wrong" ]] || fail "the package from $2 has a control archive of other modes or owners:"$'\n'"$wrong"
  wrong=$(ar tv "$1" | grep -v '^rw-r--r-- 0/0 ')
  [[ -z "$wrong" ]] || fail "the package from $2 has members of other modes or owners than 0644 root:"$'\n'"$wrong"
  files=$work/size-files
  rm -rf "$files" && dpkg-deb -x "$1" "$files"
  size=$(find "$files" -printf '%y %s\n' |
    awk '{ kib += ($1 == "f" || $1 == "l") ? int(($2 + 1023) / 1024) : 1 } END { print kib }')
  [[ "$(dpkg-deb -f "$1" Installed-Size)" == "$size" ]] ||
    fail "the package from $2 gives Installed-Size $(dpkg-deb -f "$1" Installed-Size), but its files come to $size KiB"
}
modes_and_size "$package" "$build"
modes_and_size "$again" "$second/package-tree"

echo "== times and traces of the build"
want_time=$(TZ=UTC date -d "@$epoch" '+%F %T')
times=$(dpkg-deb --fsys-tarfile "$package" | TZ=UTC tar -tv --full-time | awk '{print $4, $5}' | sort -u)
[[ "$times" == "$want_time" ]] ||
  fail "the package's files are not all of the last commit's time $want_time:"$'\n'"$times"
# Compressed files are searched unpacked; a short host name is too common a word.
traces=("$top" "$work")
host=$(hostname)
((${#host} >= 6)) && traces+=("$host")
while IFS= read -r -d '' file; do
  for trace in "${traces[@]}"; do
    if { [[ "$file" == *.gz ]] && zcat "$file" || cat "$file"; } | grep -qaF "$trace"; then
      fail "${file#"$unpacked"/} holds '$trace'"
    fi
  done
done < <(find "$unpacked" -type f -print0)

echo "== lintian"
# Every tag lintian knows of, the pedantic and informative ones among them;
# only errors and warnings fail, and the hardening and strip tags whatever their level.
lintian --info --display-info --pedantic --tag-display-limit 0 "$package" 2>&1 |
  grep -v 'running with root privileges' | tee "$work/lintian.log"
grep -E '^[EW]: ' "$work/lintian.log" && fail "lintian reports errors or warnings"
grep -E 'hardening-|unstripped-|binary-has-unneeded-section|debug-file' "$work/lintian.log" &&
  fail "lintian finds the program not hardened or not stripped"

echo "== hardening"
program=$unpacked/usr/bin/quenlor
readelf -hW "$program" | grep -q 'Type: *DYN' || fail "the program is not position-independent (PIE)"
readelf -lW "$program" | grep -q GNU_RELRO || fail "the program has no read-only relocations (relro)"
readelf -dW "$program" | grep -qE 'FLAGS.*(BIND_NOW| NOW)' || fail "the program binds lazily (no bindnow)"
dynamic_symbols=$(readelf --dyn-syms -W "$program")
grep -q '__stack_chk_fail' <<<"$dynamic_symbols" || fail "the program has no stack protector"
grep -qE '__[a-z]+_chk@' <<<"$dynamic_symbols" || fail "the program calls no fortified functions"
sections=$(readelf -SW "$program")
for section in .symtab .debug_info .comment '.note '; do
  grep -qF " $section" <<<"$sections" && fail "the program keeps its section $section"
done

# release_flags <name> [<variable>=<value>...] [-- <cmake option>...]: the
# hardening flags a Release tree of these sources gives the program, as
# CMake's file API reports them to any generator's user.
release_flags() {
  local folder=$work/flags-$1 settings=() options=() reply target
  shift
  while (($#)) && [[ "$1" != -- ]]; do settings+=("$1"); shift; done
  (($#)) && shift && options=("$@")
  mkdir -p "$folder/.cmake/api/v1/query"
  touch "$folder/.cmake/api/v1/query/codemodel-v2"
  env -u CXXFLAGS -u CPPFLAGS -u LDFLAGS "${settings[@]}" cmake -S "$top" -B "$folder" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "${options[@]}" >"$folder.log" 2>&1 ||
    { cat "$folder.log" >&2; die "configuring $folder failed"; }
  reply=$folder/.cmake/api/v1/reply
  target=$reply/$(jq -r '.configurations[0].targets[] | select(.name == "quenlor") | .jsonFile' \
    "$reply"/codemodel-v2-*.json)
  jq -r '(.compileGroups[]?.compileCommandFragments[]?.fragment),
         (.link.commandFragments[]? | select(.role == "flags") | .fragment)' "$target" |
    grep -oE -- '-(fstack-protector[^ ]*|D_FORTIFY_SOURCE=[0-9]|Wl,-z,[a-z]+|pie|Wformat[^ ]*|Werror=format-security)' |
    sort -u
}
hardening=$(release_flags package)
for needed in -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wl,-z,relro -Wl,-z,now -pie; do
  grep -qxF -- "$needed" <<<"$hardening" || fail "a Release tree is built without $needed"
done
# Without dpkg-dev the same flags are given from the build's own list.
[[ "$(release_flags without-dpkg -- -DQUENLOR_DPKG_BUILDFLAGS=/nonexistent)" == "$hardening" ]] ||
  fail "without dpkg-buildflags a Release tree gets other hardening flags than with it"
for given in CXXFLAGS=-O1 LDFLAGS=-Wl,--as-needed CPPFLAGS=-DNDEBUG; do
  [[ -z "$(release_flags "given-${given%%=*}" "$given")" ]] ||
    fail "a Release tree with $given from the user still gets hardening flags"
done

# Sources without their history (a tarball) are dated by their top file.
if [[ -n "$copy_time" ]]; then
  env -u SOURCE_DATE_EPOCH cmake -S "$copy" -B "$work/no-history" -DBUILD_TESTING=OFF >"$work/no-history.log" 2>&1 ||
    { cat "$work/no-history.log" >&2; die "configuring the copy without history failed"; }
  grep -qF "\"$(stat -c %Y "$copy/CMakeLists.txt")\"" "$work/no-history/CPackTime.cmake" ||
    fail "sources without history are not dated by CMakeLists.txt: $(grep ENV "$work/no-history/CPackTime.cmake")"
fi

echo "== manual page, changelog, copyright"
for gz in "$kManPage" "$kChangelog"; do
  # Header bytes 4 to 8 are the time, byte 3's bit 3 a stored file name; both would vary.
  header=$(od -An -tx1 -N8 "$unpacked/$gz" | tr -d ' ')
  [[ "${header:6:10}" == 0000000000 ]] || fail "$gz keeps a file name or a time in its gzip header ($header)"
  [[ "$(od -An -tx1 -j8 -N1 "$unpacked/$gz" | tr -d ' ')" == 02 ]] || fail "$gz is not compressed with -9"
done
man_warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
  man --warnings -E UTF-8 -l -Tutf8 -Z "$unpacked/$kManPage" 2>&1 >/dev/null)
[[ -z "$man_warnings" ]] || fail "man warns on the manual page:"$'\n'"$man_warnings"
man_text=$(MANWIDTH=200 man -l "$unpacked/$kManPage" 2>/dev/null)
for needed in OPTIONS QT_QPA_PLATFORM QT_SCALE_FACTOR LANG QUENLOR_CONTACT_ADDRESS QUENLOR_CHAT_GROUP \
  quenlor@example.com 12345678 fonts-wqy-zenhei qt6-translations-l10n qt6-wayland; do
  grep -qF -- "$needed" <<<"$man_text" || fail "the manual page does not mention $needed"
done
zcat "$unpacked/$kChangelog" >"$work/changelog"
changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -SVersion 2>&1)
[[ "$changelog_version" == "$kVersion" ]] || fail "the changelog's version is '$changelog_version', expected $kVersion"
"$top/tests/packaging/copyright_check.sh" "$unpacked/$kCopyright" "$top" || fail "the copyright file does not hold"

root=$work/root
installed_files "$build" "$root" >"$work/installed"
same_files "DESTDIR=<root> cmake --install $build --prefix /usr" "$work/installed"
wrong=$(find "$root" -mindepth 1 -type d ! -perm 0755 -printf '%m %P\n')
[[ -z "$wrong" ]] || fail "cmake --install under umask 0002 makes folders of other modes than 0755:"$'\n'"$wrong"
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
for program in "$root/usr/bin/quenlor" "$unpacked/usr/bin/quenlor"; do
  (cd "$work" && "$top/scripts/with_xvfb.sh" bash -c 'shows_window "$1"' _ "$program") >"$work/run.log" 2>&1 ||
    fail "$program did not start: $(cat "$work/run.log")"
done

finish_checks "package_test"
