#pragma once

#include <QString>

namespace jsonvelmora {

// Opens the wizard on the sample and drives it through its steps by its own
// controls, saving a PNG of the window at each one: at the default size, at
// 1280 x 900 and at the minimum size, each into its own folder of directory
// (924x662, 1280x900, minimum). False, with why set, when a picture cannot be saved.
bool saveStepScreenshots(const QString& directory, QString& why);

}  // namespace jsonvelmora
