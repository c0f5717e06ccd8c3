# The test command's stages, for sourcing: `stage "<heading>" <command>...`
# prints the heading, runs the command with its output passed on (and kept),
# says so when it has been silent for a minute, and ends with the time it took.
# `stage_beside "<heading>" <command>...` runs a stage in the background, beside
# the stages that follow, and `stage_join` waits for it and prints its output:
# for a stage that mostly waits (on wine, on X servers), while others compute.
# `stage_summary` prints every stage's time and the whole run's, and last the
# closing lines of the last CTest run, so that the log still ends with CTest's
# verdict.

stage_logs=$(mktemp -d)
stage_count=0
stage_table=()
stage_began=$SECONDS
beside_pid="" beside_heading="" beside_start=0 beside_log=""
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

_stage_log() {
  stage_count=$((stage_count + 1))
  printf '%s/%02d.log' "$stage_logs" "$stage_count"
}

_stage_ended() { # <heading> <status> <seconds> [<note>]
  if (($2 == 0)); then
    printf '=== %s: done in %d s\n' "$1" "$3"
    stage_table+=("$(printf '%6d s  %s%s' "$3" "$1" "${4:-}")")
  else
    printf '=== %s: FAILED (exit status %d) after %d s\n' "$1" "$2" "$3"
    stage_table+=("$(printf '%6d s  %s%s: FAILED' "$3" "$1" "${4:-}")")
  fi
}

stage() {
  local heading=$1 start=$SECONDS status took log
  shift
  local -
  set +e
  log=$(_stage_log)
  printf '\n=== %s\n' "$heading"
  (set -e; "$@") 2>&1 | _stage_pass_on "$heading" "$start" "$log"
  status=${PIPESTATUS[0]}
  took=$((SECONDS - start))
  _stage_ended "$heading" "$status" "$took"
  return "$status"
}

# One at a time: its own process group, so that a run that stops early ends
# it with all its children.
stage_beside() {
  beside_heading=$1 beside_start=$SECONDS
  shift
  beside_log=$(_stage_log)
  printf '\n=== %s: started beside the next stages; its output follows when it ends\n' "$beside_heading"
  set -m
  (set -e; "$@") >"$beside_log" 2>&1 &
  beside_pid=$!
  set +m
}

stage_join() {
  local status=0 said=$SECONDS
  [[ -n "$beside_pid" ]] || return 0
  printf '\n=== %s (beside)\n' "$beside_heading"
  while kill -0 "$beside_pid" 2>/dev/null; do
    if ((SECONDS - said >= kStageQuietSeconds)); then
      printf -- '--- %s: still running after %d s\n' "$beside_heading" $((SECONDS - beside_start))
      said=$SECONDS
    fi
    sleep 1
  done
  wait "$beside_pid" || status=$?
  beside_pid=""
  cat "$beside_log"
  _stage_ended "$beside_heading" "$status" $((SECONDS - beside_start)) " (beside)"
  return "$status"
}

_stage_stop_beside() {
  [[ -n "$beside_pid" ]] || return 0
  kill -- -"$beside_pid" 2>/dev/null || true
  wait "$beside_pid" 2>/dev/null || true
  printf '\n=== %s: stopped, the run ended first; its output so far:\n' "$beside_heading"
  cat "$beside_log"
  beside_pid=""
}

stage_summary() {
  local row last_ctest=""
  _stage_stop_beside
  printf '\n=== stages\n'
  for row in "${stage_table[@]}"; do
    printf '%s\n' "$row"
  done
  printf '%6d s  in all (from the first stage to the last)\n' $((SECONDS - stage_began))
  last_ctest=$(grep -l 'tests passed, ' "$stage_logs"/*.log 2>/dev/null | tail -n 1) || true
  if [[ -n "$last_ctest" ]]; then
    printf '\n'
    sed -n '/tests passed, /,$p' "$last_ctest"
  fi
  rm -rf "$stage_logs"
}
