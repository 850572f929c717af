#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal
# build, once under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer (any report fails the run). The build, format and docs checks
# and the template fill's compile checks, which run no code of ours under test,
# run once, and so do the Objective-C checks, which test what clang makes of the
# generated code: in the normal build only. The sanitizer build runs each test
# program's cases in one process. A compiler warning fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# Where ccache is installed it compiles each source once for every clone of the
# repository: paths under this folder are hashed relative to it. It caches the
# compiles that use a precompiled header only when told that the header's
# macros and times may be taken as they are.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJSONVELMORA_WERROR=ON "${launcher[@]}"
cmake --build build -j2
(cd build && ctest --output-on-failure -j2)

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DJSONVELMORA_SANITIZE=ON -DJSONVELMORA_WERROR=ON "${launcher[@]}"
cmake --build build-sanitize -j2
(cd build-sanitize &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j2 -LE 'build|format|docs')
