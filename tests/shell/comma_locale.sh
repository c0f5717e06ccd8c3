#!/usr/bin/env bash
# Compiles the German locale, whose decimal separator is ",", into a folder of
# the build tree; the tests that run in it name that folder in LOCPATH. So no
# installed locale and no root are needed, only the locale sources.
#
# usage: comma_locale.sh <folder>
set -euo pipefail

folder=${1:?folder}
readonly kLocale=de_DE.UTF-8

[[ -s "$folder/$kLocale/LC_NUMERIC" ]] && exit 0
command -v localedef >/dev/null || { echo "FAIL: localedef is missing (Debian's libc-bin)" >&2; exit 1; }
[[ -e /usr/share/i18n/locales/de_DE ]] ||
  { echo "FAIL: no locale sources (scripts/deps.sh --test installs Debian's locales)" >&2; exit 1; }
mkdir -p "$folder"
# A partly built locale is taken apart again, so that a later run builds it whole.
if ! localedef -i de_DE -f UTF-8 "$folder/$kLocale.part"; then
  rm -rf "$folder/$kLocale.part"
  echo "FAIL: localedef could not build $kLocale" >&2
  exit 1
fi
rm -rf "${folder:?}/$kLocale"
mv -T "$folder/$kLocale.part" "$folder/$kLocale"
echo "built $kLocale in $folder"
