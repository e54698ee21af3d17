#!/usr/bin/env bash
# Builds and runs every test under a virtual X server.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh"
cd "$root/build"
# A failed test is run once more: the clip-playing tests of the video players
# now and then see playback stall in GStreamer (about one full run in five);
# a real fault fails both times.
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j2 --repeat until-pass:2 "$@"
