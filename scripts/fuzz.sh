#!/usr/bin/env bash
# Runs every fuzz target of tests/fuzz under libFuzzer with AddressSanitizer
# and UndefinedBehaviorSanitizer, each for [seconds] (default 60) or for a
# budget of executions (--runs N), seeded from the fixtures in tests/data and
# tests/fuzz/seeds/<target>:
#
#   bash scripts/fuzz.sh [seconds | --runs N] [target...]   (targets: envelope
#       lnjson cacheheader lnfsrequest timedlines multipart; default all)
#
# Builds build-fuzz/ with clang (Debian's clang is installed when missing).
# Prints per target the executions run and the crashes found; an input that
# crashes is kept in build-fuzz/fuzz/crashes/<target>/ (add it to
# tests/fuzz/seeds/<target>/ with the fix, so the ordinary tests replay it).
# Exits non-zero when any target crashed or reported.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds=60
total_runs=0
if [ "${1:-}" = "--runs" ]; then
  total_runs="$2"
  shift 2
elif [ $# -gt 0 ]; then
  seconds="$1"
  shift
fi
# A budget of executions is spent in sessions of at most a million, each a
# fresh process on the same corpus: Qt leaks a little on malformed JSON (see
# tests/sanitize/lsan.supp), which over millions of inputs would reach the
# memory limit of a single process.
session_runs=1000000
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(envelope lnjson cacheheader lnfsrequest timedlines multipart)

bash "$root/scripts/setup.sh"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: installing clang"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang
fi

build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DXW_FUZZ=ON -DXW_SANITIZE=address,undefined >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

# Qt is built without frame pointers, so the fast unwinder stops at (or runs
# past with bogus frames through) Qt's first frame. While fuzzing, allocation
# stacks are therefore not kept (the stack depot filled with bogus frames and
# slowed every allocation; a crash input is replayed for its stacks), and leaks
# are not looked for (a leak inside Qt could not be told from one of ours). Every input the run kept is replayed afterwards
# with full stacks and LeakSanitizer on (the suppressions of the sanitized
# suite: only inside Qt and the media engines).
fuzz_asan="detect_leaks=0:malloc_context_size=0:allocator_may_return_null=1"
replay_asan="detect_leaks=1:fast_unwind_on_malloc=0:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitize/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
# The cache reader's target writes a file per input: memory, not the disk.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR="${TMPDIR:-/dev/shm}"
count_reports() {
  grep -c -E '^(==[0-9]+==ERROR|SUMMARY: (Address|UndefinedBehavior|Leak)Sanitizer)|runtime error:' "$1" || true
}
failed=0
summary=()
cd "$build/fuzz"
for t in "${targets[@]}"; do
  corpus="corpus/$t"
  crashes="crashes/$t"
  mkdir -p "$corpus" "$crashes"
  mapfile -t seeds < "$t.seeds"
  if [ "$t" = envelope ]; then
    # One small input per case of the fixture arrays (see fuzz_envelope.cpp).
    rm -rf "split/$t"
    XW_FUZZ_SPLIT_SEEDS="split/$t" ASAN_OPTIONS="$fuzz_asan" "./fuzz_$t" "${seeds[@]}" > "$t.split.log" 2>&1
    seeds=("split/$t" "$root/tests/fuzz/seeds/$t")
  fi
  extra=()
  # Timed lines are parsed one line at a time: a kilobyte holds dozens, and
  # longer inputs only slow the run down (allocations per line).
  [ "$t" = timedlines ] && extra=(-max_len=1024)
  log="$t.log"
  : > "$log"
  set +e
  start=$SECONDS
  done_runs=0
  rc=0
  while :; do
    if [ "$total_runs" -gt 0 ]; then
      left=$((total_runs - done_runs))
      [ "$left" -gt 0 ] || break
      limit=(-runs="$((left < session_runs ? left : session_runs))")
    else
      limit=(-max_total_time="$seconds")
    fi
    ASAN_OPTIONS="$fuzz_asan" "./fuzz_$t" "${limit[@]}" "${extra[@]}" -print_final_stats=1 -timeout=20 -rss_limit_mb=4096 \
      -artifact_prefix="$crashes/" "$corpus" "${seeds[@]}" > "$log.session" 2>&1
    rc=$?
    cat "$log.session" >> "$log"
    ran="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log.session" | tail -n 1)"
    done_runs=$((done_runs + ${ran:-0}))
    [ "$rc" -eq 0 ] && [ "$total_runs" -gt 0 ] && [ "${ran:-0}" -gt 0 ] || break
  done
  rm -f "$log.session"
  secs=$((SECONDS - start))
  ASAN_OPTIONS="$replay_asan" "./fuzz_$t" -runs=0 -rss_limit_mb=4096 "$corpus" "${seeds[@]}" > "$t.leaks.log" 2>&1
  leak_rc=$?
  set -e
  runs=$done_runs
  kept="$(find "$corpus" -type f | wc -l)"
  found="$(find "$crashes" -type f | wc -l)"
  reports="$(count_reports "$log")"
  leaks="$(count_reports "$t.leaks.log")"
  line="fuzz_$t: ${runs:-0} executions in ${secs}s, $found crash inputs, $reports sanitizer reports (exit $rc); replay of $kept kept inputs: $leaks leak/sanitizer reports (exit $leak_rc)"
  echo "$line"
  summary+=("$line")
  if [ "$rc" -ne 0 ] || [ "$found" -ne 0 ] || [ "$reports" -ne 0 ]; then
    failed=1
    tail -n 40 "$log"
  fi
  if [ "$leak_rc" -ne 0 ] || [ "$leaks" -ne 0 ]; then
    failed=1
    tail -n 40 "$t.leaks.log"
  fi
done
echo
printf '%s\n' "${summary[@]}"
exit "$failed"
