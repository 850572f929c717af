#include "rootchoice.h"

namespace jsonvelmora {

bool canBeRoot(const JsonTreeTag& tag)
{
    const JsonValueKind kind = valueKindOf(tag.value);
    return kind == JsonValueKind::Object || (kind == JsonValueKind::Array && tag.selfObject);
}

std::optional<std::string> rootRefusal(const StructureNode& node)
{
    const JsonTreeTag& tag = *node.tag;
    if (canBeRoot(tag))
        return std::nullopt;
    const JsonValueKind kind = valueKindOf(tag.value);
    std::string what = node.parent == nullptr ? "the text" : "\"" + tag.key.str() + "\"";
    if (kind != JsonValueKind::Array)
        what.append(" is ").append(valueKindText(kind));
    else if (tag.value.count() == 0)
        what.append(" is an empty array");
    else if (tag.value.document()->allItems)
        what.append(" is an array whose items are no objects");
    else
        what.append(" is an array whose first item is no object");
    return what + ": there are no members to model";
}

}  // namespace jsonvelmora
