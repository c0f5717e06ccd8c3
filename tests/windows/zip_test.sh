#!/usr/bin/env bash
# What makes two builds of one commit give different zips, looked for in one
# zip: a folder of the build machine in any file (the compiler's file names,
# debug information), an entry not dated by the commit, entries out of their
# sorted order, or the owner and extended times zip adds unless told not to.
#
# usage: zip_test.sh <zip> <source folder> <build folder> <SOURCE_DATE_EPOCH>
set -uo pipefail
zip=${1:?zip} tree=${2:?source folder} build=${3:?build folder} epoch=${4:?epoch}
# shellcheck source=../shell/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../shell/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[[ -f $zip ]] || die "no zip at $zip"
unzip -q "$zip" -d "$work" || die "the zip does not unpack"

# Named with its closing slash, so that a folder beside it with a longer name
# (say, a cache next to the checkout) is not taken for it.
for folder in "$tree" "$build"; do
  found=$(grep -rlF -- "$folder/" "$work")
  [[ -z $found ]] || fail "the build folder $folder is written in: ${found//$work\//}"
done
listed=$(zipinfo -1 "$zip")
[[ $listed == "$(LC_ALL=C sort <<<"$listed")" ]] || fail "the entries are not in sorted order"
# zip keeps DOS times, in steps of two seconds, rounded up.
want=$(TZ=UTC date -d "@$(((epoch + 1) / 2 * 2))" +%Y%m%d.%H%M%S)
dated=$(zipinfo -T "$zip" | awk -v want="$want" '/^[-d]/ && $7 != want {print $NF}')
[[ -z $dated ]] || fail "entries not dated $want (the commit): $dated"
extras=$(zipinfo -v "$zip" | grep -E "extended-timestamp|Unix UID" | sort -u)
[[ -z $extras ]] || fail "the entries carry $extras"

finish_checks "zip"
