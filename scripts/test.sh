#!/usr/bin/env bash
# Builds everything and runs every test: the plain build, then the same tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer (halting on the first report, leaks on),
# the thread tests with ThreadSanitizer and each fuzz target for FUZZ_SECONDS (default 45).
# The plain build's tests also cross-build and check the Windows and Mac plug-ins and the
# package of all three; the Windows build is played under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh all
jobs=${JOBS:-2}

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== the Windows build played under Wine"
scripts/test-windows.sh build/windows build

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQURVEL_SANITIZE=ON -DQURVEL_GUI=OFF >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-asan --output-on-failure -j"$jobs"
unset ASAN_OPTIONS UBSAN_OPTIONS

echo "== thread tests with ThreadSanitizer"
scripts/tsan.sh

# Each fuzz target for a bounded time on a copy of its seeds; any finding fails the run.
echo "== fuzzing, ${FUZZ_SECONDS:-45} s per target"
scripts/fuzz.sh "${FUZZ_SECONDS:-45}"
echo "== all tests passed"
