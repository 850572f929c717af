#!/usr/bin/env bash
# Fuzzes with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer:
# fuzz_road, the core (parse, walk, defaults, code generation), and
# fuzz_reformat, the layout of a long pasted line against the parser. Needs
# clang and libclang-rt-14-dev. The seeds are the checked-in ones the tests
# replay (tests/fuzz/seeds/NAME); the corpus it grows is build-fuzz/corpus-TARGET.
# usage: tests/fuzz/run.sh [SECONDS [TARGET]]
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build-fuzz
target=${2:-fuzz_road}
corpus="$out/corpus-$target"
mkdir -p "$corpus"
# RapidJSON 1.1.0's internal stack adds an offset to a null pointer before its
# first allocation (harmless, but clang's pointer-overflow check stops on it).
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize=pointer-overflow \
  -fno-sanitize-recover=all -I. \
  model/*.cpp emitter/*.cpp "tests/fuzz/$target.cpp" -o "$out/$target"
# A blow-up in time or memory (a structure that multiplies, a layout that
# copies without end) is a finding like a crash.
"$out/$target" -max_total_time="${1:-120}" -max_len=4096 -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=512 \
  "$corpus" "tests/fuzz/seeds/${target#fuzz_}"
