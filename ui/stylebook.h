#pragma once

#include <QString>

namespace jsonvelmora {

// The window's own looks, as one style sheet: the bars and the editor's client
// area are filled F4F4F4 and bordered 979797 on the sides each one lists.
QString styleBook2();

}  // namespace jsonvelmora
