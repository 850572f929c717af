#!/usr/bin/env bash
# Adds the window's new texts (every tr() and translate() in ui/ and app/, and the
# texts the core marks with WINDOW_TEXT: the code options' and the core's messages,
# context "CoreMessage") to the translation files, and drops the ones the sources
# no longer have. A new text
# arrives unfinished: translate it in Qt Linguist (linguist translations/*.ts) or
# in the file itself, until the translation test (ctest -R Translations) passes.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate 2>/dev/null || true)
[ -x "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
for language in en zh_CN; do
  "$lupdate" -silent -no-obsolete -locations none -source-language en \
    -tr-function-alias QT_TRANSLATE_NOOP+=WINDOW_TEXT \
    -target-language "$language" ui app json structure objc project -ts "translations/jsonvelmora_$language.ts"
done
