#pragma once

#include "hazard.h"
#include "json/placefacts.h"

#include <optional>
#include <string>
#include <string_view>

namespace jsonvelmora {

class JsonTreeTag;
struct StructureNode;

// The hazard a member's facts from every item show for the type it has (as
// fixed so far), if any: null or missing where a scalar cannot tell, a null
// sample before other values, fractions and wider numbers in later items,
// values of another kind than the type holds. A member that occurs once (in one
// item, and once in it) has no such hazard. With nullSafe, hazards whose only
// harm is an initializer that raises are left out: null-safe ones do not. With
// writeBack (the classes write themselves back), a scalar that is null or
// missing in some item, or a boolean with values of other kinds, is a hazard
// too: the write-back would write 0, NO or false for what it never read.
std::optional<Hazard> memberFactHazard(const JsonTreeTag& tag, std::string_view type, bool nullSafe,
                                       bool writeBack = false);

// The number type to fix a member to where its sample's literal needs fix: fix,
// or a type that also holds every other item's number where fix would not.
std::string numberFixForItems(const JsonTreeTag& tag, std::string fix);

// The same for a member whose key repeats within an object where the document
// keeps no facts (outside arrays, unless every item is read): values counts
// the values of every occurrence of the key, with the first that is not null.
std::optional<Hazard> repeatedKeyHazard(const JsonTreeTag& tag, const PlaceFacts& values, std::string_view type,
                                        bool nullSafe, bool writeBack = false);

// The hazard the items of an array show: items that are no objects in an
// array of objects (unless nullSafe), and, when only its first item made the
// structure, members its item class lacks, or objects after a first item that
// is none.
std::optional<Hazard> itemsFactHazard(const StructureNode& array, bool nullSafe);

}  // namespace jsonvelmora
