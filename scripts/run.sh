#!/usr/bin/env bash
# Builds everything, starts the sandbox server on its default ports and runs
# the client against it. The sandbox stops when the client ends.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh"
bin="$root/build/bin"
sandbox_pid=""
if [ -x "$bin/xw-sandbox" ]; then
  "$bin/xw-sandbox" --api-port 18700 --media-port 18701 --data "$root/build/sandbox-data" &
  sandbox_pid=$!
  trap '[ -n "$sandbox_pid" ] && kill "$sandbox_pid" 2>/dev/null || true' EXIT
fi
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1920x1080x24" "$bin/qyclient" "$@"
else
  "$bin/qyclient" "$@"
fi
