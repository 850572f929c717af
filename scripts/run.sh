#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tool on the sample text.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j2
./build/jsonvelmora-cli --sample "$@"
