#!/usr/bin/env bash
# Installs what is missing, builds, and opens the wizard window with the sample
# text. Without a display it says so and runs the converter on the sample instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Only the two programs: the tests and benches are the test command's.
cmake --build build -j2 --target jsonvelmora jsonvelmora-cli
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/jsonvelmora "$@"
fi
echo "No display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset):" \
     "running the converter on the sample text instead." >&2
exec ./build/jsonvelmora-cli --sample "$@"
