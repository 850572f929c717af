#pragma once

#include "project/edittext.h"

#include <QString>

namespace jsonvelmora {

// Why the window refuses a text for a field or the class prefix, in the
// window's language: what is wrong with it, then what the field may hold
// ("The name “a;b” holds “;”. A name is letters, digits and _."). Controls and
// line breaks in the text are shown as their pictures, and a long text is cut.
QString textRefusal(TextRole role, const QString& text, const TextProblem& problem);

}  // namespace jsonvelmora
