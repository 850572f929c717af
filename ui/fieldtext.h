#pragma once

#include "objc/hazard.h"
#include "structure/tagfield.h"

#include <QString>

namespace jsonvelmora {

// A field of a tag as the window names it in a sentence ("name", "item class"),
// in the window's language; empty for the node as a whole.
QString fieldText(HazardField field);
QString fieldText(TagField field);

}  // namespace jsonvelmora
