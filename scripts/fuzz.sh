#!/usr/bin/env bash
# Builds the number-text fuzz targets with clang and libFuzzer into
# fuzz-build/ and runs each for a bounded time (seconds per target, default 60).
# Exits non-zero when a target finds a crash or a wrong answer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
out=$top/fuzz-build
mkdir -p "$out"

flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
       -fno-omit-frame-pointer -I"$top/src")
library=(read_decimal read_integer write_fixed write_integer separator filters)
objects=()
for source in "${library[@]}"; do
  clang++ "${flags[@]/-fsanitize=fuzzer,/-fsanitize=fuzzer-no-link,}" -c "$top/src/numtext/$source.cpp" \
    -o "$out/$source.o"
  objects+=("$out/$source.o")
done

status=0
for target in read_decimal_fuzz read_integer_fuzz write_fixed_fuzz; do
  clang++ "${flags[@]}" "$top/tests/fuzz/$target.cpp" "${objects[@]}" -o "$out/$target"
  corpus=$out/corpus/$target
  mkdir -p "$corpus" "$out/findings/$target"
  case $target in
    read_decimal_fuzz)
      for seed in ". 1.5 " ",1,5" ".1e499" ".-.e-" ". +12.5E+3 " ".1e5000"; do
        printf '%s' "$seed" >"$corpus/seed-$(printf '%s' "$seed" | md5sum | cut -c1-8)"
      done ;;
    read_integer_fuzz)
      for seed in "007" " -\$80000000" "0x7FFFFFFF" "2147483648" "-X1f"; do
        printf '%s' "$seed" >"$corpus/seed-$(printf '%s' "$seed" | md5sum | cut -c1-8)"
      done ;;
  esac
  echo "== $target for ${seconds}s"
  if ! "$out/$target" -max_total_time="$seconds" -max_len=256 -print_final_stats=1 \
      -artifact_prefix="$out/findings/$target/" "$corpus" 2>"$out/$target.log"; then
    echo "!! $target found a problem; see $out/$target.log and $out/findings/$target/"
    tail -n 30 "$out/$target.log"
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$out/$target.log" || true
  fi
done
exit $status
