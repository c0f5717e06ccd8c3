#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quenlor need.
# Does nothing when all of them are there already.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libwayland-dev libgl-dev
  libjpeg-dev libfontconfig-dev libxcb1-dev
  fonts-wqy-zenhei fonts-dejavu-core qt6-translations-l10n
)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(
    libgtest-dev libbenchmark-dev
    xvfb x11-utils xdotool imagemagick libx11-dev locales openbox xclip
    dpkg-dev file desktop-file-utils appstream
    weston qt6-wayland xwayland
  )
fi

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
