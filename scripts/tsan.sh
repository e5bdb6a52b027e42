#!/usr/bin/env bash
# Builds the tests with ThreadSanitizer (clang) and runs the thread tests: numbers on a second
# thread while the main thread edits, drags and paints, and the host's scheduler thread (defer's
# rule, script lines delivered there). Any report fails the run, but for the races
# tests/tsan.supp names.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-2}

scripts/setup.sh fuzz       # clang and its sanitizer runtimes
CC=clang CXX=clang++ cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQURVEL_TSAN=ON \
  -DQURVEL_GUI=OFF >/dev/null
cmake --build build-tsan -j"$jobs" --target qurvel_tests
export TSAN_OPTIONS="halt_on_error=1:abort_on_error=1:second_deadlock_stack=1:suppressions=$(pwd)/tests/tsan.supp"
build-tsan/qurvel_tests --gtest_filter='Threads.*:Platform.Defer*:Platform.Scheduler*:Platform.RedrawsAskedOnAnotherThread*:Player.ThreadScheduler*'
