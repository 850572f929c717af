#!/usr/bin/env bash
# Builds the converter, one test program of its and a bench in a build of
# their own with the window switched off, where asking for Qt at all is an
# error (CMAKE_DISABLE_FIND_PACKAGE_Qt6), and runs those tests there.
# Unoptimized and without debug information, so that it stays quick.
# usage: windowoff.sh SOURCE_DIR BUILD_DIR [COMPILER_LAUNCHER]
set -euo pipefail
source_dir=$1
build_dir=$2
launcher=${3:-}
mkdir -p "$build_dir"
cmake -S "$source_dir" -B "$build_dir" -DJSONVELMORA_WINDOW=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON \
  -DJSONVELMORA_WERROR=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
  ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} >"$build_dir/configure.log" ||
  { cat "$build_dir/configure.log"; exit 1; }
if grep -E '^(Qt6|QSCINTILLA)[A-Za-z_]*:' "$build_dir/CMakeCache.txt"; then
  echo "the build without the window still looked for Qt or QScintilla" >&2
  exit 1
fi
cmake --build "$build_dir" -j2 --target jsonvelmora-cli test_converter test_clioptiontable stage_times
cd "$build_dir"
ctest --output-on-failure -j2 -R '^(Converter|CliOption)'
# The converter built there runs.
code=$(./jsonvelmora-cli --quiet --sample)
grep -q '^@interface' <<<"$code" || { echo "the converter built without the window wrote: $code" >&2; exit 1; }
