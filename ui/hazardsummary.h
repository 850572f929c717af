#pragma once

#include "objc/hazardcheck.h"

#include <QString>

// What needs attention, counted by kind: "7 names and 2 types need attention",
// or that nothing does.
QString hazardSummary(const HazardCounts& counts);
