#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal
# build, once under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer (any report fails the run; the build, format and docs checks,
# which run no code of ours under test, run once). A compiler warning fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJSONVELMORA_WERROR=ON
cmake --build build -j2
(cd build && ctest --output-on-failure -j2)

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DJSONVELMORA_SANITIZE=ON -DJSONVELMORA_WERROR=ON
cmake --build build-sanitize -j2
(cd build-sanitize &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j2 -LE 'build|format|docs')
