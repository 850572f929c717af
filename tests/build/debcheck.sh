#!/usr/bin/env bash
# Makes the .deb with CPack and checks its contents and fields with dpkg-deb.
# usage: debcheck.sh BUILD_DIR WORK_DIR WINDOW(ON|OFF)
set -euo pipefail
build=$1
work=$2
window=$3
rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" ||
  { cat "$work/cpack.log"; exit 1; }
package=$(find "$work" -maxdepth 1 -name 'jsonvelmora_*.deb')
[ -n "$package" ] || { echo "cpack made no jsonvelmora_*.deb" >&2; cat "$work/cpack.log"; exit 1; }

contents=$(dpkg-deb -c "$package")
wanted=(./usr/bin/jsonvelmora-cli ./usr/share/man/man1/jsonvelmora-cli.1)
if [ "$window" = ON ]; then
  wanted+=(./usr/bin/jsonvelmora ./usr/share/applications/jsonvelmora.desktop
           ./usr/share/icons/hicolor/scalable/apps/jsonvelmora.svg)
fi
for path in "${wanted[@]}"; do
  grep -q " $path\$" <<<"$contents" || { echo "the package lacks $path:" >&2; echo "$contents" >&2; exit 1; }
done

for field in Package Maintainer Description Depends; do
  [ -n "$(dpkg-deb -f "$package" "$field")" ] || { echo "the package has no $field" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$package" Depends)
needed=(libc6 libstdc++6)
[ "$window" = ON ] && needed+=(libqt6widgets6 libqscintilla2-qt6)
for library in "${needed[@]}"; do
  grep -q "$library" <<<"$depends" || { echo "Depends lacks $library: $depends" >&2; exit 1; }
done
echo "$(basename "$package"): ${#wanted[@]} files checked; Depends: $depends"
