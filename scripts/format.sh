#!/usr/bin/env bash
# Formats every C++ source of the project: its own includes in the one style
# (scripts/include_style.py), then clang-format with .clang-format. With
# --check nothing is changed, and any file that would change fails the run.
# The generated Objective-C (tests/data, tests/objc) is not C++ source.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find app bench cli heap json objc project structure tests ui -name '*.cpp' -o -name '*.h' |
                     grep -v -E '^tests/(data|objc)/' | sort)
if [ "${1:-}" = --check ]; then
  status=0
  python3 scripts/include_style.py --check "${files[@]}" || status=1
  clang-format --dry-run -Werror "${files[@]}" || status=1
  exit $status
fi
python3 scripts/include_style.py --write "${files[@]}"
clang-format -i "${files[@]}"
