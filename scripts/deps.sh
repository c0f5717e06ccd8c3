#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quenlor need.
# Does nothing when all of them are there already.
# usage: deps.sh [--package | --test | --windows]
#   --package  also what `cpack -G DEB` needs to make the Debian package
#   --test     also what the tests need (the package's tools among them)
#   --windows  also what building and testing the Windows program needs
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libwayland-dev libgl-dev
  libjpeg-dev libfontconfig-dev libxcb1-dev
  fonts-wqy-zenhei fonts-dejavu-core qt6-translations-l10n
)
# cpack's DEB generator asks dpkg-shlibdeps (dpkg-dev) for the libraries and
# file(1) which files to strip; dpkg-buildflags gives the hardening flags.
package_tools=(dpkg-dev file)
case "${1:-}" in
  "") ;;
  --package) packages+=("${package_tools[@]}") ;;
  --test)
    packages+=(
      "${package_tools[@]}"
      libgtest-dev libbenchmark-dev
      xvfb x11-utils xdotool imagemagick libx11-dev libxdamage-dev locales openbox xclip python3-xlib
      desktop-file-utils appstream lintian man-db clang-format jq
      at-spi2-core python3-pyatspi dbus-daemon
      qt6-gtk-platformtheme
      weston qt6-wayland xwayland
      sway grim wtype mutter kwin-wayland
    )
    ;;
  --windows)
    # The cross compiler, Qt's host tools and sources (apt-get source needs
    # dpkg-dev), the packers, and wine with what its tests read the screen with.
    packages+=(
      g++-mingw-w64-x86-64-posix mingw-w64-tools ninja-build perl dpkg-dev googletest
      nsis zip unzip wine64 xvfb xdotool x11-utils xclip imagemagick
    )
    ;;
  *) echo "usage: deps.sh [--package | --test | --windows]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing Debian packages: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
  as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
