#!/usr/bin/env bash
# Builds and runs every benchmark under build/bench/bin (under a virtual X
# server, since some need a display). Each prints its figures as a ratio
# against a baseline measured in the same run. Pass names to run only those.
# Ends with one summary table of every goal (the benchmarks' XWSUMMARY lines).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh"
cd "$root/build/bench/bin"
names=("$@")
if ((${#names[@]} == 0)); then
  mapfile -t names < <(find . -maxdepth 1 -type f -perm -u+x -name 'bench_*' -printf '%f\n' | sort)
fi
summary="$(mktemp)"
trap 'rm -f "$summary"' EXIT
for b in "${names[@]}"; do
  echo "== $b"
  xvfb-run -a -s "-screen 0 1920x1080x24" "./$b" | tee -a "$summary" || echo "XWSUMMARY	$b	-	-	-	-	failed" >>"$summary"
done
echo
echo "== summary"
{
  printf 'benchmark\tours\tbaseline\tratio\tgoal\tmet\n'
  grep -a '^XWSUMMARY' "$summary" | cut -f2-
} | column -t -s $'\t'

