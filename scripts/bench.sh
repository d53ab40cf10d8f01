#!/usr/bin/env bash
# Builds and runs the benchmarks: every step of the program against its
# baseline, then the table of ratios and targets. Extra arguments go to
# Google Benchmark (e.g. --benchmark_filter=abrir).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --bench
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
nice cmake --build build -j4 --target tovaru-bench
build/bench/tovaru-bench "$@"
