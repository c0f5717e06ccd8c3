# shellcheck shell=bash
# Shared by the tests that start a compositor: its runtime folder, private to
# this user as a session's is, and the processes (add each to pids) that end
# with the test.
runtime=$(mktemp -d)
chmod 0700 "$runtime"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
