#!/usr/bin/env bash
# Installs what is missing, builds Tovaru and starts it with the sample book.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVARU_BUILD_TESTS=OFF
cmake --build build --target tovaru
sample=examples/mostra/mostra.qobe
if [ -f "$sample" ]; then exec build/app/tovaru "$sample"; else exec build/app/tovaru; fi
