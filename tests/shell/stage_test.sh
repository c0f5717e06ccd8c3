#!/usr/bin/env bash
# The test command's stages (scripts/stage.sh), run in small scripts of their
# own: a stage beside others shows its output and its verdict when it is
# joined, a failure there fails the run, and a run that stops early takes the
# stage beside it down with all its children.
# usage: stage_test.sh <scripts folder>
set -uo pipefail
scripts=${1:?scripts folder}
# shellcheck source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run_stages <body>: the body run after sourcing stage.sh, as test.sh does;
# its output in $work/out, its exit status returned.
run_stages() {
  cat >"$work/run.sh" <<EOF
set -euo pipefail
kStageQuietSeconds=1
source "$scripts/stage.sh"
trap stage_summary EXIT
$1
EOF
  bash "$work/run.sh" >"$work/out" 2>&1
}
says() { grep -qF -- "$1" "$work/out" || fail "$2: no '$1' in:
$(cat "$work/out")"; }
before() { # <first> <second> <case>: both lines shown, the first above
  local first second
  first=$(grep -nF -- "$1" "$work/out" | head -n1 | cut -d: -f1)
  second=$(grep -nF -- "$2" "$work/out" | head -n1 | cut -d: -f1)
  [[ -n $first && -n $second && $first -lt $second ]] || fail "$3: '$1' is not shown before '$2'"
}

# Beside, while a stage runs in front: its output comes whole at the join.
run_stages '
stage_beside "waiting" bash -c "sleep 2; echo from-beside"
stage "in front" bash -c "echo from-front"
stage_join
echo after-join' || fail "a passing run beside another failed: $(cat "$work/out")"
before "from-front" "from-beside" "joined output"
before "from-beside" "=== waiting: done in" "joined verdict"
says "still running after" "a join that waits long"
says " s  waiting (beside)" "the stages' table"
says "after-join" "the run after the join"

# A failure beside fails the run at the join, with its output.
run_stages '
stage_beside "failing" bash -c "echo its-last-words; exit 3"
stage "in front" true
stage_join' && fail "a run whose stage beside failed passed"
says "its-last-words" "a failed stage beside"
says "=== failing: FAILED (exit status 3)" "a failed stage beside"

# A stage in front fails first: the one beside is stopped, children and all.
run_stages "
stage_beside \"long\" bash -c 'sleep 300 & echo \$! >\"$work/child\"; wait'
until [[ -s \"$work/child\" ]]; do sleep 0.1; done
stage \"in front\" false
stage_join" && fail "a run whose stage in front failed passed"
says "=== long: stopped, the run ended first" "a run that stops early"
child=$(cat "$work/child" 2>/dev/null)
if [[ -n $child ]]; then
  for _ in $(seq 50); do kill -0 "$child" 2>/dev/null || break; sleep 0.1; done
  ! kill -0 "$child" 2>/dev/null || { fail "the stage beside left its child running"; kill "$child"; }
else
  fail "the stage beside never started its child"
fi

finish_checks "stages"
