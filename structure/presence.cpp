/*
 * Decides from the sample whether a member starts as required or optional, first by its own value
 * and then by the counts the document keeps for its place.
 */
#include "presence.h"

#include "json/jsondocument.h"

namespace jsonvelmora {

std::string_view defaultPresence(const JsonTreeTag& member)
{
    if (valueKindOf(member.value) == JsonValueKind::Null)
        return kOptional;
    const JsonDocument* document = member.value.document();
    const PlaceFacts* facts = document == nullptr ? nullptr : document->facts(member.value.index());
    if (facts == nullptr || facts->parent == PlaceFacts::None)
        return kRequired;
    // A member present in 2 of the 3 objects at its parent's place is optional, since 2 < 3;
    // present in all 3 and never null, it is required.
    const bool nullOrMissing = facts->kinds[JsonValueKind::Null] > 0 ||
                               facts->present < document->places[facts->parent].kinds[JsonValueKind::Object];
    return nullOrMissing ? kOptional : kRequired;
}

const Menu& presenceMenu()
{
    static const Menu menu = std::make_shared<const LineList>(LineList{std::string(kRequired), std::string(kOptional)});
    return menu;
}

}  // namespace jsonvelmora
