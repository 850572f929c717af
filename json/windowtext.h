#pragma once

namespace jsonvelmora {

// Marks a text the window shows, which the core cannot translate: it stays the
// English text here, lupdate collects it under `context` (scripts/update-translations.sh
// reads WINDOW_TEXT as QT_TRANSLATE_NOOP), and the window translates it in that context.
#define WINDOW_TEXT(context, text) text

}  // namespace jsonvelmora
