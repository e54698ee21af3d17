#!/usr/bin/env bash
# Builds everything, starts the sandbox server on its default ports and runs
# the client against it. The sandbox stops when the client ends.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh"
bin="$root/build/bin"
sandbox_pid=""
if [ -x "$bin/xw-sandbox" ]; then
  # Its request log goes to build/sandbox.log; the client starts once both
  # sockets listen (the first start also generates the sample media).
  sandbox_log="$root/build/sandbox.log"
  "$bin/xw-sandbox" --api-port 18700 --media-port 18701 --data "$root/build/sandbox-data" >"$sandbox_log" 2>&1 &
  sandbox_pid=$!
  trap '[ -n "$sandbox_pid" ] && kill "$sandbox_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 1 600); do
    grep -q "media listening" "$sandbox_log" 2>/dev/null && break
    if ! kill -0 "$sandbox_pid" 2>/dev/null; then
      echo "run: xw-sandbox ended:" >&2
      cat "$sandbox_log" >&2
      exit 1
    fi
    sleep 0.2
  done
  grep "listening" "$sandbox_log" || true
fi
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1920x1080x24" "$bin/qyclient" "$@"
else
  "$bin/qyclient" "$@"
fi
