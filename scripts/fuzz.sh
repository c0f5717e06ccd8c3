#!/usr/bin/env bash
# Builds every fuzz target in tests/fuzz/ with clang and libFuzzer into
# fuzz-build/ and runs them side by side (as many at once as there are cores),
# each for the given time (seconds per target, default 60). Reports per target
# the inputs run, the coverage reached and the peak memory, and exits non-zero
# when any target finds a crash, a leak, a hang or a wrong answer. The JPEG
# seeds are made with ImageMagick.
# usage: [QUENLOR_FUZZ_LIBJPEG=/path/to/libjpeg.a] fuzz.sh [seconds-per-target]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
out=$top/fuzz-build
mkdir -p "$out"
if ! command -v clang++ >/dev/null || [[ ! -e $(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a) ]]; then
  echo "fuzz.sh needs clang and libFuzzer: apt-get install clang libclang-rt-dev" >&2
  exit 2
fi

flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
       -fno-omit-frame-pointer -I"$top/src")
library_flags=("${flags[@]/-fsanitize=fuzzer,/-fsanitize=fuzzer-no-link,}")

# Our code that the targets exercise, as archives: each target takes from them
# only what it calls, so its coverage counts its own code alone.
build_archive() {
  local archive=$1
  shift
  local objects=()
  for source in "$@"; do
    local object=$out/$(basename "$source" .cpp).o
    clang++ "${library_flags[@]}" -c "$top/src/$source" -o "$object"
    objects+=("$object")
  done
  rm -f "$archive"
  ar rcs "$archive" "${objects[@]}"
}
build_archive "$out/libnumtext_fuzz.a" numtext/{read_decimal,read_integer,write_fixed,write_integer,separator,filters}.cpp
build_archive "$out/libjpeg_decoder_fuzz.a" pictures/jpeg_decoder.cpp
# The system's libjpeg is not instrumented: the fuzzer is then guided by our
# code around it only. To guide it inside libjpeg too, name a libjpeg.a of the
# system's version built with clang and -fsanitize=fuzzer-no-link,address,undefined.
libjpeg=${QUENLOR_FUZZ_LIBJPEG:--ljpeg}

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

text_seeds() {
  local corpus=$1
  shift
  for seed in "$@"; do
    printf '%s' "$seed" >"$corpus/seed-$(printf '%s' "$seed" | md5sum | cut -c1-8)"
  done
}

targets=()
for source in "$top"/tests/fuzz/*_fuzz.cpp; do
  target=$(basename "$source" .cpp)
  targets+=("$target")
  clang++ "${flags[@]}" "$source" "$out/libnumtext_fuzz.a" "$out/libjpeg_decoder_fuzz.a" "$libjpeg" -o "$out/$target"
  corpus=$out/corpus/$target
  mkdir -p "$corpus" "$out/findings/$target"
  case $target in
    read_decimal_fuzz) text_seeds "$corpus" ". 1.5 " ",1,5" ".1e499" ".-.e-" ". +12.5E+3 " ".1e5000" ;;
    read_integer_fuzz) text_seeds "$corpus" "007" " -\$80000000" "0x7FFFFFFF" "2147483648" "-X1f" ;;
    jpeg_decode_fuzz) make_jpeg_seeds "$corpus" ;;
  esac
done

# Each run leaves its exit code beside its log, whichever way it is waited for.
# One input taking ten seconds counts as a hang.
run_target() {
  local target=$1 max_len=256 code=0
  [[ $target == jpeg_* ]] && max_len=4096
  "$out/$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$out/findings/$target/" "$out/corpus/$target" >"$out/$target.log" 2>&1 || code=$?
  echo "$code" >"$out/$target.exit"
}

echo "== ${#targets[@]} targets for ${seconds}s each: ${targets[*]}"
for target in "${targets[@]}"; do
  rm -f "$out/$target.exit"
  while (($(jobs -rp | wc -l) >= $(nproc))); do wait -n || true; done
  run_target "$target" &
done
wait

status=0
failed=()
printf '%-20s %12s %10s %10s %12s  %s\n' target runs coverage features peak-rss-mb result
for target in "${targets[@]}"; do
  result=ok
  if [[ $(cat "$out/$target.exit" 2>/dev/null) != 0 ]]; then
    result="FOUND A PROBLEM: see $out/$target.log and $out/findings/$target/"
    failed+=("$target")
    status=1
  fi
  log=$out/$target.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  features=$(grep -o 'ft: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  printf '%-20s %12s %10s %10s %12s  %s\n' "$target" "${runs:--}" "${coverage:--}" "${features:--}" "${peak:--}" "$result"
done
for target in "${failed[@]}"; do
  echo "-- $target"
  tail -n 30 "$out/$target.log"
done
exit $status
