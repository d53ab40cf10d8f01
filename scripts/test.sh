#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the core
# and widget tests, the core tests and the widget test of damaged books again
# under AddressSanitizer and UndefinedBehaviorSanitizer (any undefined
# behaviour aborts), a short run of the fuzz targets, and the player and
# SCORM script tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOVARU_SANITIZE=ON -DTOVARU_BUILD_GUI=ON \
  -DTOVARU_BUILD_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The fuzz targets under clang's sanitizers: a fixed run from the seeds,
# the same every time (about a minute in all).
scripts/fuzz.sh -s 1 -r 20000

for suite in tests/js/run.sh tests/e2e/run.sh; do
  if [ -x "$suite" ]; then "$suite" build; fi
done
