#pragma once

#include "hazard.h"

#include <optional>
#include <string_view>

class TJSONTreeTag;
struct StructureNode;

// The hazard a member's facts from every item show for the type it has (as
// fixed so far), if any: null or missing where a scalar cannot tell, a null
// sample before other values, fractions and wider numbers in later items,
// values of another kind. A member that occurs once has no such hazard.
std::optional<Hazard> MemberFactHazard(const TJSONTreeTag& tag, std::string_view type);

// The hazard the items of an array show when only its first item made the
// structure: members its item class lacks, or objects after a first item that
// is none.
std::optional<Hazard> ItemsFactHazard(const StructureNode& array);
