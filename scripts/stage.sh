# The test command's stages, for sourcing: `stage "<heading>" <command>...`
# prints the heading, runs the command with its output passed on (and kept),
# says so when it has been silent for a minute, and ends with the time it took.
# `stage_summary` prints every stage's time, and last the closing lines of the
# last CTest run, so that the log still ends with CTest's verdict.

stage_logs=$(mktemp -d)
stage_count=0
stage_table=()
readonly kStageQuietSeconds=${kStageQuietSeconds:-60}

# A line now and then while the stage is silent, so that a log read as it grows
# shows what is still running.
_stage_pass_on() {
  local heading=$1 start=$2 log=$3 line part="" code
  while true; do
    code=0
    IFS= read -r -t "$kStageQuietSeconds" line || code=$?
    # A time-out (a status above 128) may leave the start of a line.
    if ((code > 128)); then
      part+=$line
      printf -- '--- %s: still running after %d s\n' "$heading" $((SECONDS - start))
      continue
    fi
    line=$part$line
    part=""
    [[ $code -eq 0 || -n "$line" ]] && printf '%s\n' "$line" | tee -a "$log"
    ((code == 0)) || break
  done
}

stage() {
  local heading=$1 start=$SECONDS status took log
  shift
  local -
  set +e
  stage_count=$((stage_count + 1))
  log=$stage_logs/$(printf '%02d' "$stage_count").log
  printf '\n=== %s\n' "$heading"
  (set -e; "$@") 2>&1 | _stage_pass_on "$heading" "$start" "$log"
  status=${PIPESTATUS[0]}
  took=$((SECONDS - start))
  if ((status == 0)); then
    printf '=== %s: done in %d s\n' "$heading" "$took"
    stage_table+=("$(printf '%6d s  %s' "$took" "$heading")")
  else
    printf '=== %s: FAILED (exit status %d) after %d s\n' "$heading" "$status" "$took"
    stage_table+=("$(printf '%6d s  %s: FAILED' "$took" "$heading")")
  fi
  return "$status"
}

stage_summary() {
  local total=0 row last_ctest=""
  printf '\n=== stages\n'
  for row in "${stage_table[@]}"; do
    printf '%s\n' "$row"
    total=$((total + ${row%% s *}))
  done
  printf '%6d s  in all\n' "$total"
  last_ctest=$(grep -l 'tests passed, ' "$stage_logs"/*.log 2>/dev/null | tail -n 1)
  if [[ -n "$last_ctest" ]]; then
    printf '\n'
    sed -n '/tests passed, /,$p' "$last_ctest"
  fi
  rm -rf "$stage_logs"
}
