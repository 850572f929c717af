#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what is there: every file
# and nothing else, a desktop entry desktop-file-validate passes, a man page
# groff renders without a warning, programs that start from their installed
# place, and a converter that gives the build's own output.
# usage: installcheck.sh BUILD_DIR WORK_DIR WINDOW(ON|OFF)
set -euo pipefail
build=$1
work=$2
window=$3
prefix=$work/prefix
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(bin/jsonvelmora-cli share/man/man1/jsonvelmora-cli.1)
if [ "$window" = ON ]; then
  expected+=(bin/jsonvelmora share/applications/jsonvelmora.desktop
             share/icons/hicolor/scalable/apps/jsonvelmora.svg)
fi
# The translations are built into the window program, so they install with it.
diff -u <(printf '%s\n' "${expected[@]}" | sort) \
        <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) ||
  { echo "the installed files are not the expected ones (- expected, + installed)" >&2; exit 1; }

warnings=$(groff -man -Tutf8 -ww -z "$prefix/share/man/man1/jsonvelmora-cli.1" 2>&1)
[ -z "$warnings" ] || { echo "groff warns on the man page: $warnings" >&2; exit 1; }

sample='{"id":1,"name":"Ada","tags":["x"],"owner":{"login":"a"}}'
installed=$(printf '%s' "$sample" | "$prefix/bin/jsonvelmora-cli" --tree)
built=$(printf '%s' "$sample" | "$build/jsonvelmora-cli" --tree)
[ -n "$installed" ] && [ "$installed" = "$built" ] ||
  { echo "the installed converter printed: $installed" >&2; exit 1; }

if [ "$window" = ON ]; then
  desktop-file-validate "$prefix/share/applications/jsonvelmora.desktop"
  # Bad usage ends before a window opens, but only once the program and its
  # libraries have loaded.
  status=0
  "$prefix/bin/jsonvelmora" --no-such-option 2>/dev/null || status=$?
  [ "$status" = 2 ] || { echo "the installed window program exited $status on bad usage" >&2; exit 1; }
fi
echo "installed and checked: ${expected[*]}"
