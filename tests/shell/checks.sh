# Shared by the shell tests: count failed checks, stop on a fatal one or a
# missing tool, wait for an event with a deadline, and end with one verdict
# line so a CTest log shows at once what went wrong.

failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

die() {
  echo "FAIL: $*" >&2
  exit 1
}

# need_tools TOOL...: stops, naming it, at the first tool not installed.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || die "missing tool '$tool' (scripts/deps.sh --test installs it)"
  done
}

# await SECONDS COMMAND...: runs COMMAND until it succeeds, so a test goes on
# at the event it needs however slow the machine is; fails when SECONDS pass.
await() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS <= deadline)) || return 1
    sleep 0.05
  done
}

# finish_checks NAME: exit 1 if any check failed, else say NAME passed.
finish_checks() {
  if ((failures > 0)); then
    echo "$1: $failures check(s) failed" >&2
    exit 1
  fi
  echo "$1: all checks passed"
}
