#pragma once

#include <QString>

// Opens the wizard on the sample and drives it through its steps by its own
// controls, saving a PNG of the window at each one into directory. False, with
// why set, when a picture cannot be saved.
bool SaveStepScreenshots(const QString& directory, QString& why);
