#pragma once

#include <QString>

#include <functional>

namespace jsonvelmora {

// Runs a handler's work; a failure (such as running out of memory) is caught
// here and told to `failed` in the user's words, so that the window stays usable.
void runGuarded(const std::function<void()>& work, const std::function<void(const QString&)>& failed);

}  // namespace jsonvelmora
