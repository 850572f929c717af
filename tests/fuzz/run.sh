#!/usr/bin/env bash
# Fuzzes with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer:
# fuzz_road, the core (parse, walk, defaults, naming style, fixes, code
# generation under the options its input's first two bytes choose), and
# fuzz_reformat, the layout of a long pasted line against the parser. Needs
# clang 14 and its libFuzzer runtime (libclang-rt-14-dev, which Debian's clang
# brings; scripts/setup.sh installs both). The seeds are the checked-in ones the
# tests replay (tests/fuzz/seeds/NAME); the corpus it grows is
# build-fuzz/corpus-TARGET. Each source is compiled on its own, through ccache
# when there is one, so a second target or run compiles only what changed.
# usage: tests/fuzz/run.sh [SECONDS [TARGET]]
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build-fuzz
target=${2:-fuzz_road}
corpus="$out/corpus-$target"
mkdir -p "$corpus" "$out/obj"
compiler=(clang++)
if command -v ccache >/dev/null; then
  compiler=(ccache clang++)
fi
# RapidJSON 1.1.0's internal stack adds an offset to a null pointer before its
# first allocation (harmless, but clang's pointer-overflow check stops on it).
flags=(-std=c++20 -O1 -g -fsanitize=address,undefined -fno-sanitize=pointer-overflow -fno-sanitize-recover=all -I.)
objects=()
for source in json/*.cpp structure/*.cpp objc/*.cpp project/*.cpp "tests/fuzz/$target.cpp"; do
  object="$out/obj/$(echo "${source%.cpp}" | tr / _).o"
  objects+=("$object")
  "${compiler[@]}" "${flags[@]}" -fsanitize=fuzzer-no-link -c "$source" -o "$object"
done
clang++ "${flags[@]}" -fsanitize=fuzzer "${objects[@]}" -o "$out/$target"
# A blow-up in time or memory (a structure that multiplies, a layout that
# copies without end) is a finding like a crash; the input that found it is
# written to build-fuzz/ (crash-..., leak-..., timeout-..., oom-...).
"$out/$target" -max_total_time="${1:-120}" -max_len=4096 -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=512 \
  -artifact_prefix="$out/" "$corpus" "tests/fuzz/seeds/${target#fuzz_}"
