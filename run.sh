#!/usr/bin/env bash
# Builds the calculator (the program only, no tests) and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Quenlor needs a graphical display (X11 or Wayland), but neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  exit 1
fi
"$top/scripts/deps.sh"
"$top/scripts/build.sh" --target quenlor "$top/build" -DBUILD_TESTING=OFF
exec "$top/build/src/quenlor"
