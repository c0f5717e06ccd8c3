#!/usr/bin/env bash
# Builds the fuzz targets of the number texts and of the JPEG decoder with
# clang and libFuzzer into fuzz-build/ and runs each for a bounded time
# (seconds per target, default 60). Exits non-zero when a target finds a
# crash or a wrong answer. The JPEG seeds are made with ImageMagick.
# usage: [QUENLOR_FUZZ_LIBJPEG=/path/to/libjpeg.a] fuzz.sh [seconds-per-target]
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
# The system's libjpeg is not instrumented: the fuzzer is then guided by our
# code around it only. To guide it inside libjpeg too, name a libjpeg.a of the
# system's version built with clang and -fsanitize=fuzzer-no-link,address,undefined.
libjpeg=${QUENLOR_FUZZ_LIBJPEG:--ljpeg}
clang++ "${flags[@]/-fsanitize=fuzzer,/-fsanitize=fuzzer-no-link,}" -c "$top/src/toolkit/jpeg_decoder.cpp" \
  -o "$out/jpeg_decoder.o"

# Small pictures in every layout the decoder meets, and a piece of a real one.
make_jpeg_seeds() {
  local corpus=$1
  convert -size 32x24 gradient:red-blue -quality 80 "$corpus/seed-baseline.jpg"
  convert -size 32x24 gradient:yellow-navy -interlace JPEG "$corpus/seed-progressive.jpg"
  convert -size 24x16 gradient: -colorspace Gray "$corpus/seed-grey.jpg"
  convert -size 24x16 plasma:fractal -sampling-factor 1x1 -define jpeg:restart-interval=1 "$corpus/seed-restarts.jpg"
  convert "$top/res/pictures/capacitor_basics.jpg" -crop 48x48+0+140 +repage -sampling-factor 2x2 \
    -density 96 -units PixelsPerInch -quality 92 "$corpus/seed-picture.jpg"
}

status=0
for target in read_decimal_fuzz read_integer_fuzz write_fixed_fuzz jpeg_decode_fuzz; do
  links=("${objects[@]}")
  max_len=256
  if [[ $target == jpeg_decode_fuzz ]]; then
    links=("$out/jpeg_decoder.o" "$libjpeg")
    max_len=4096
  fi
  clang++ "${flags[@]}" "$top/tests/fuzz/$target.cpp" "${links[@]}" -o "$out/$target"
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
    jpeg_decode_fuzz) make_jpeg_seeds "$corpus" ;;
  esac
  echo "== $target for ${seconds}s"
  if ! "$out/$target" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
      -artifact_prefix="$out/findings/$target/" "$corpus" 2>"$out/$target.log"; then
    echo "!! $target found a problem; see $out/$target.log and $out/findings/$target/"
    tail -n 30 "$out/$target.log"
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$out/$target.log" || true
  fi
done
exit $status
