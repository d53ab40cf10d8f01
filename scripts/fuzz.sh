#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each in turn, from a corpus seeded
# with the test fixtures and with the book file's dictionary.
#   scripts/fuzz.sh [-t SECONDS | -r RUNS] [-s SEED] [TARGET...]
# -t: time for each target (default 15); -r: executions for each target;
# -s: a reproducible run (as CI makes): that random seed, from the seeds
# alone in a fresh corpus; with -r it is the same run every time.
# Targets: xml abrir engadir ida_volta imaxe (default: all). A finding stops
# the script with exit 1 and leaves the reproducer in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
limite=(-max_total_time=15)
semente=()
while getopts "t:r:s:" opcion; do
  case "$opcion" in
    t) limite=(-max_total_time="$OPTARG") ;;
    r) limite=(-runs="$OPTARG") ;;
    s) semente=(-seed="$OPTARG") ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
alvos=("${@:-xml abrir engadir ida_volta imaxe}")
read -r -a alvos <<<"${alvos[*]}"

scripts/setup.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOVARU_FUZZ=ON -DTOVARU_BUILD_GUI=OFF -DTOVARU_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" >/dev/null

pastas_da_proba() {
  find /dev/shm /tmp -maxdepth 1 -name 'tovaru-fuzz-*' 2>/dev/null | sort
}

sementes=(core/tests/fixtures/bookfile/tipos51.qobe core/tests/fixtures/publish/tipos51.qob
          examples/mostra/mostra.qobe fuzz/sementes/*)
for alvo in "${alvos[@]}"; do
  corpus=build-fuzz/corpus/$alvo
  if [ ${#semente[@]} -gt 0 ]; then
    corpus=build-fuzz/corpus-semente/$alvo
    rm -rf "$corpus"
  fi
  mkdir -p "$corpus"
  # The picture target starts from the pictures, without the book's names.
  orixes=("${sementes[@]}")
  dicionario=(-dict=../fuzz/libro.dict)
  if [ "$alvo" = imaxe ]; then
    orixes=(core/tests/fixtures/imaxes/*.jpg core/tests/fixtures/imaxes/*.png
            core/tests/fixtures/imaxes/*.gif)
    dicionario=()
  fi
  for orixe in "${orixes[@]}"; do
    nome=$corpus/semente-$(basename "$orixe")
    [ -e "$nome" ] && continue
    # The import target reads a range and the book's page count first.
    if [ "$alvo" = engadir ]; then
      { printf '\001\000\000\000\003\000\000\000\002'; cat "$orixe"; } >"$nome"
    else
      cp "$orixe" "$nome"
    fi
  done
  echo "fuzz_$alvo:"
  antes=$(pastas_da_proba)
  (cd build-fuzz && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "fuzz/fuzz_$alvo" "${corpus#build-fuzz/}" "${dicionario[@]}" -max_len=8192 \
    -print_final_stats=1 "${limite[@]}" "${semente[@]}" 2>&1 | grep -E "^(Done|stat::number_of_executed_units|==|SUMMARY|artifact_prefix|Test unit written|first save|second save)" || true
    test "${PIPESTATUS[0]}" -eq 0)
  # A run keeps its books in a private folder, which must go with it.
  restos=$(comm -13 <(echo "$antes") <(pastas_da_proba))
  if [ -n "$restos" ]; then
    echo "fuzz_$alvo left behind: $restos" >&2
    exit 1
  fi
done
