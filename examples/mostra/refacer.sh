#!/usr/bin/env bash
# Writes mostra.qobe again from mostra.volcado through the program's own book
# writer (tovaru-probe write). Media paths in the dump are relative to this
# folder; the writer stores them relative to the book file.
set -euo pipefail
cd "$(dirname "$0")"
probe=${1:-../../build/tools/probe/tovaru-probe}
dump=$(mktemp)
trap 'rm -f "$dump"' EXIT
sed "s|@DIR@|$PWD|g" mostra.volcado > "$dump"
"$probe" write "$dump" "$PWD/mostra.qobe"
