#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs the whole CTest suite there (LeakSanitizer on):
#
#   bash scripts/test-sanitized.sh [ctest arguments, e.g. -R tst_lnjson]
#
# Every report goes to build-sanitize/sanitizer-reports/ (one file per process
# that reported); the script ends with their count and those that name a
# source file of this project. Leaks inside Qt, GStreamer and libvlc are
# suppressed by tests/sanitize/lsan.supp (each entry says why); nothing of
# ours is. Exits non-zero on a failed test or any report.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-sanitize"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DXW_SANITIZE=address,undefined >/dev/null
cmake --build "$build" -j"$(nproc)"

reports="$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
# Qt's JIT and the media engines load plug-ins that were built without ASan;
# new/delete of one library freed by another are not mismatches of ours.
# Qt is built without frame pointers: with the fast unwinder a stack stops at
# Qt's first frame, and no suppression below (all name functions inside Qt)
# can match. Full unwinding is slower but lets them work.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:verify_asan_link_order=0:halt_on_error=1:alloc_dealloc_mismatch=0:detect_odr_violation=0:log_path=$reports/asan"
export LSAN_OPTIONS="suppressions=$root/tests/sanitize/lsan.supp:print_suppressions=0"
# Full unwinding deadlocks in libgcc once Mesa's JIT has registered its unwind
# tables; the preloaded stub keeps them unregistered (see its comment). The
# stub is not built with ASan, hence verify_asan_link_order=0 above.
cc -shared -fPIC -O2 -o "$build/libxw_no_jit_unwind_tables.so" "$root/tests/sanitize/no_jit_unwind_tables.c"
export LD_PRELOAD="$build/libxw_no_jit_unwind_tables.so"
# Qt Test's own watchdog (5 minutes a test function) scaled like the tests'
# timeouts.
export QTEST_FUNCTION_TIMEOUT=1500000
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
cd "$build"
set +e
ctest --output-on-failure -j2 --timeout 1500 "$@"
rc=$?
set -e
total="$(find "$reports" -type f | wc -l)"
ours="$(grep -l -E "$root/(LNTools|app|webapi|video|windows|views|sandbox|tests|main\.cpp)" "$reports"/* 2>/dev/null | wc -l || true)"
echo "sanitizer reports: $total (naming our sources: $ours) in $reports"
[ "$rc" -eq 0 ] && [ "$total" -eq 0 ]
