#pragma once

#include "objc/hazardcheck.h"

#include <QString>

namespace jsonvelmora {

// What needs attention, counted by kind: "7 names and 2 types need attention",
// or that nothing does.
QString hazardSummary(const HazardCounts& counts);

}  // namespace jsonvelmora
