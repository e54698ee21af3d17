#!/usr/bin/env bash
# Runs one test on an X server of its own. Keyboard focus and window activation
# belong to a display: GUI tests sharing one server take the focus from each
# other when CTest runs them side by side, and a shortcut then goes nowhere.
# Xvfb picks a free display itself (-displayfd), so parallel starts never clash.
# XW_TEST_SCREEN=1024x768 runs a test on a screen of that size instead.
set -u
screen_size="${XW_TEST_SCREEN:-1920x1080}"
coproc XVFB { exec Xvfb -displayfd 1 -screen 0 "${screen_size}x24" -nolisten tcp 2>/dev/null; }
xvfb_pid=$XVFB_PID
trap 'kill "$xvfb_pid" 2>/dev/null' EXIT
trap 'exit 143' TERM INT
if ! read -r -t 60 number <&"${XVFB[0]}"; then
  echo "run-on-own-display: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$number"
"$@"
