#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer, leaks on)
# and runs each for SECONDS (default 60) on a copy of its seeds in fuzz/corpus/<target>/.
# Fails on any finding: the input is left in build-fuzz/run/<target>/findings/; keep it in
# tests/fuzz_regressions/<target>/ once the fault is fixed, so that the tests replay it.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${JOBS:-2}
root=$(pwd)

scripts/setup.sh fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQURVEL_FUZZ=ON \
  -DQURVEL_GUI=OFF >/dev/null
cmake --build build-fuzz -j"$jobs"

# An allocation above 1 GB fails as in a host out of memory (the object must cope with it),
# rather than being called out of memory by libFuzzer.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1:max_allocation_size_mb=1024
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
passed=0
failed=0
for src in fuzz/fuzz_*.cpp; do
  target=$(basename "$src" .cpp)
  run=build-fuzz/run/$target
  rm -rf "$run"
  mkdir -p "$run/corpus" "$run/findings"
  cp fuzz/corpus/"$target"/* "$run/corpus/"
  # Units are small sessions; one that runs for 30 s or grows past 2 GB is a finding too.
  if (cd "$run" && "$root/build-fuzz/$target" -max_total_time="$seconds" -timeout=30 \
        -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 -artifact_prefix=findings/ \
        corpus >log 2>&1); then
    result=ok
    passed=$((passed + 1))
  else
    result=FINDING
    status=1
    failed=$((failed + 1))
  fi
  execs=$(awk '/stat::number_of_executed_units/ {print $2}' "$run/log")
  echo "$target: $result, ${execs:-0} executions in $seconds s, corpus $(ls "$run/corpus" | wc -l) inputs"
  if [ "$result" != ok ]; then
    grep -E "ERROR|SUMMARY|Test unit written" "$run/log" | head -5 || true
  fi
done
echo "fuzz: $passed passed, $failed failed"
exit $status
