#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal build and once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh --fuzz

jobs=$(nproc)
export PANQUETTE_QUIET=1
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

build_tree() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

passed=0
failed=0
run_tree() {
  build_tree "$@"
  local log="$1/ctest-summary.log"
  local rc=0
  ctest --test-dir "$1" -j "$jobs" --output-on-failure --timeout 300 | tee "$log" || rc=$?
  # "100% tests passed, 0 tests failed out of 548"
  local line total bad
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$line")
  passed=$((passed + ${total:-0} - ${bad:-0}))
  failed=$((failed + ${bad:-0}))
  return $rc
}

build_tree build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
# A short run of every benchmark, so none of them rots (the figures come from longer runs).
for bench in build/release/*_bench; do
  [ -x "$bench" ] && "$bench" --benchmark_min_time=0.01 >/dev/null
done
run_tree build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_tree build/sanitize -DCMAKE_BUILD_TYPE=Debug -DPANQUETTE_SANITIZE=ON -DPANQUETTE_BENCHMARKS=OFF
# A short run of every file-loader fuzzer (clang, ASan + UBSan); tools/fuzz.sh alone runs an hour.
fuzz_rc=0
./tools/fuzz.sh --each 15 --build build/fuzz --jobs "$jobs" || fuzz_rc=$?
if [ "$fuzz_rc" -ne 0 ]; then
  echo "fuzzing found a fault (see build/fuzz/fuzz-findings)"
  failed=$((failed + 1))
fi
echo "tests: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
