#!/usr/bin/env bash
# Gives the start-up benchmark a desktop's fonts without installing them: the
# Noto families are unpacked into a folder of their own (with the system's
# fonts, about 2,000 with the extra packages, 430 without), and two fontconfig
# files are written there for FONTCONFIG_FILE:
#   many.conf  the system's configuration and fonts, and the Noto families
#   few.conf   the system's rules with only the WenQuanYi and DejaVu fonts
# Nothing outside the folder changes, so other programs and tests on the
# machine keep their fonts and their pixels.
# usage: desktop_fonts.sh FOLDER [--no-extra]
set -euo pipefail

folder=${1:?usage: desktop_fonts.sh FOLDER [--no-extra]}
packages=(fonts-noto-core fonts-noto-cjk)
[[ "${2:-}" == --no-extra ]] || packages+=(fonts-noto-extra fonts-noto-cjk-extra)
mkdir -p "$folder/debs" "$folder/root"
folder=$(cd "$folder" && pwd)

(cd "$folder/debs" && apt-get download "${packages[@]}")
for deb in "$folder"/debs/*.deb; do dpkg-deb -x "$deb" "$folder/root"; done
# dpkg-deb keeps the packages' folder times, which fontconfig would take for
# folders it has scanned before.
find "$folder/root/usr/share/fonts" -type d -exec touch {} +

cjk_rules=$folder/root/usr/share/fontconfig/conf.avail/70-fonts-noto-cjk.conf
cat >"$folder/many.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$folder/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$folder/root/usr/share/fonts</dir>
  <include ignore_missing="yes">$cjk_rules</include>
</fontconfig>
EOF
cat >"$folder/few.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/wqy</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$folder/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF
# The caches are made now, not in the first timed start.
for config in many few; do
  FONTCONFIG_FILE=$folder/$config.conf fc-cache
  echo "FONTCONFIG_FILE=$folder/$config.conf: $(FONTCONFIG_FILE=$folder/$config.conf fc-list | wc -l) fonts"
done
