#!/usr/bin/env bash
# Checks a copyright file in Debian's machine-readable format against the
# source tree: every Files pattern names files that exist, every file and
# every picture among them is covered (the pictures by a paragraph of their
# own, which says where they come from), every paragraph has its Copyright
# and License, and every licence named is written out or points to
# /usr/share/common-licenses.
#
# usage: copyright_check.sh <copyright file> <source tree>
set -uo pipefail

copyright=${1:?copyright file}
tree=${2:?source tree}
readonly kFormat=https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/

# shellcheck source=../shell/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../shell/checks.sh"

if git -C "$tree" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git -C "$tree" ls-files --cached --others --exclude-standard)
else
  mapfile -t files < <(cd "$tree" && find . -path './build*' -prune -o -path ./fuzz-build -prune -o \
    -type f -printf '%P\n')
fi
((${#files[@]} > 0)) || die "no files found in $tree"

# matches <pattern>... -- <name>...: whether a Files pattern takes one of the names.
matches() {
  local patterns=() pattern name
  while [[ "$1" != -- ]]; do patterns+=("$1"); shift; done
  shift
  for name; do
    for pattern in "${patterns[@]}"; do
      # shellcheck disable=SC2053  # the pattern is a glob on purpose
      [[ "$name" == $pattern ]] && return 0
    done
  done
  return 1
}

[[ "$(head -n1 "$copyright")" == "Format: $kFormat" ]] || fail "the first line is not 'Format: $kFormat'"

# Paragraphs as records of files, copyright, licence and licence text, split
# by the unit separator: a tab would fold empty fields together.
records=$(awk '
  function flush() {
    if (seen) printf "%s\037%s\037%s\037%s\n", files, copy, lic, body
    files = ""; copy = ""; lic = ""; body = ""; field = ""; seen = 0
  }
  /^$/ { flush(); next }
  { seen = 1 }
  /^[A-Za-z-]+:/ {
    field = $1; value = substr($0, length($1) + 2); sub(/^ +/, "", value)
    if (field == "Files:") files = value
    if (field == "Copyright:") copy = value
    if (field == "License:") lic = value
    next
  }
  /^[ \t]/ {
    line = $0; sub(/^[ \t]+/, "", line)
    if (field == "Files:") files = files " " line
    if (field == "License:") body = body " " line
  }
  END { flush() }' "$copyright")

declare -A written_out=() named=()
patterns_of_pictures=()
all_patterns=()
# The patterns are matched against the tree's names, never expanded here.
set -f
while IFS=$'\037' read -r files_field copy_field licence body; do
  if [[ -z "$files_field" ]]; then
    # A standalone licence: its text, or where Debian keeps it.
    [[ -n "$licence" ]] || continue
    [[ "$body" == *"/usr/share/common-licenses/"* || ${#body} -gt 2000 ]] ||
      fail "the licence $licence gives neither its text nor its place in /usr/share/common-licenses"
    written_out[$licence]=1
    continue
  fi
  [[ -n "$copy_field" ]] || fail "Files: $files_field has no Copyright"
  [[ -n "$licence" ]] || { fail "Files: $files_field has no License"; continue; }
  named[$licence]=1
  if [[ "$files_field" == "*" ]]; then
    main_licence=$licence
    main_copyright=$copy_field
  fi
  for pattern in $files_field; do
    all_patterns+=("$pattern")
    [[ "$pattern" != "*" ]] && patterns_of_pictures+=("$pattern")
    matches "$pattern" -- "${files[@]}" || fail "Files: $pattern names no file of the tree"
  done
done <<<"$records"
set +f

for licence in "${!named[@]}"; do
  [[ -n "${written_out[$licence]:-}" ]] || fail "the licence $licence has no paragraph of its own"
done
[[ " ${all_patterns[*]} " == *" * "* ]] || fail "no paragraph covers every file (Files: *)"

# Pictures say where they come from: a paragraph of their own, not only "*".
for file in "${files[@]}"; do
  [[ "$file" =~ \.(png|bmp|jpg|ico)$ ]] || continue
  matches "${patterns_of_pictures[@]}" -- "$file" || fail "the picture $file is covered only by 'Files: *'"
done

if [[ -n "${main_licence:-}" ]]; then
  licence_file=$tree/LICENSE
  grep -qxF "SPDX-License-Identifier: $main_licence" "$licence_file" 2>/dev/null ||
    fail "LICENSE lacks the line 'SPDX-License-Identifier: $main_licence'"
  grep -qxF "Copyright $main_copyright" "$licence_file" 2>/dev/null ||
    fail "LICENSE lacks the line 'Copyright $main_copyright'"
  [[ "$main_licence" != GPL-3.0* ]] || grep -qF /usr/share/common-licenses/GPL-3 "$licence_file" 2>/dev/null ||
    fail "LICENSE does not say where the full text is found on Debian"
  grep -qF "<project_license>$main_licence</project_license>" "$tree"/res/*.metainfo.xml ||
    fail "the store entry names another licence than $main_licence"
fi

finish_checks "copyright_check"
