#!/usr/bin/env bash
# The README's pictures in docs/ are the program as it is: each one taken
# again from the real program, of its window's size, equal pixel for pixel,
# shown in the README, and no picture there that the program no longer makes.
#
# usage: screenshots_test.sh <quenlor binary> <output folder> <source tree>
set -uo pipefail

program=${1:?program binary}
out_dir=${2:?output folder}/screenshots
tree=${3:?source tree}

# shellcheck source=../shell/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../shell/checks.sh"

# picture|size of the window it shows
readonly kPictures="
sg3525|487x317
tl494|487x317
wire|487x317
power|487x317
resistor|487x317
capacitor|487x317
about|487x317
colour-bands|487x283
capacitor-basics|479x283"

command -v compare >/dev/null || die "missing tool 'compare' (scripts/deps.sh --test installs imagemagick)"
rm -rf "$out_dir"
"$tree/scripts/screenshots.sh" "$program" "$out_dir" || die "scripts/screenshots.sh failed"

readonly kRemake="remake them with: scripts/screenshots.sh <build>/src/quenlor docs"
while IFS='|' read -r name size; do
  [[ -n "$name" ]] || continue
  fresh=$out_dir/$name.png stored=$tree/docs/$name.png
  [[ "$(identify -format '%wx%h' "$fresh")" == "$size" ]] || fail "the program's $name window is not $size"
  if [[ ! -f "$stored" ]]; then
    fail "docs/$name.png is missing; $kRemake"
    continue
  fi
  [[ "$(identify -format '%wx%h' "$stored")" == "$size" ]] || fail "docs/$name.png is not $size"
  differing=$(compare -metric AE "$fresh" "$stored" null: 2>&1)
  [[ "$differing" == 0 ]] || fail "docs/$name.png differs from the program in $differing pixels; $kRemake"
  grep -qF "(docs/$name.png)" "$tree/README.md" || fail "the README does not show docs/$name.png"
done <<<"$kPictures"

for stored in "$tree"/docs/*.png; do
  name=$(basename "$stored" .png)
  grep -q "^$name|" <<<"$kPictures" || fail "docs/$name.png is no picture the program makes"
done

finish_checks "screenshots"
