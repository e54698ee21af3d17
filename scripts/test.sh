#!/usr/bin/env bash
# Builds and runs every test; each test gets a virtual X server of its own
# (tests/support/run-on-own-display.sh), so parallel GUI tests never share focus.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh"
cd "$root/build"
ctest --output-on-failure -j2 "$@"
