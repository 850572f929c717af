#!/usr/bin/env bash
# Fails on an own include that climbs with "../": a path relative to the
# including file reaches around the layers' include folders (CMakeLists.txt),
# so a lower layer could name a higher one's header that way.
# usage: includepaths.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if grep -rnE '^\s*#\s*include\s*"[^"]*\.\./' --include='*.cpp' --include='*.h' --include='*.inc' \
  app bench cli heap json objc project structure tests ui; then
  echo "an include above climbs with ../: name the header by its path from the repository's root" >&2
  exit 1
fi
