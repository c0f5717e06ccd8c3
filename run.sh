#!/usr/bin/env bash
# Builds Quenlor and starts the calculator.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/deps.sh"
"$top/scripts/build.sh"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Quenlor is built (build/src/quenlor), but no display was found: set DISPLAY or WAYLAND_DISPLAY to start it." >&2
  exit 1
fi
exec "$top/build/src/quenlor"
