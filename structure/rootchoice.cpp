#include "rootchoice.h"

bool CanBeRoot(const JsonTreeTag& tag)
{
    const JsonValueKind kind = ValueKindOf(tag.Value);
    return kind == vkObject || (kind == vkArray && tag.SelfObject);
}

std::optional<std::string> RootRefusal(const StructureNode& node)
{
    const JsonTreeTag& tag = *node.tag;
    if (CanBeRoot(tag))
        return std::nullopt;
    const JsonValueKind kind = ValueKindOf(tag.Value);
    std::string what = node.parent == nullptr ? "the text" : "\"" + tag.Key.str() + "\"";
    if (kind != vkArray)
        what.append(" is ").append(ValueKindText(kind));
    else if (tag.Value.count() == 0)
        what.append(" is an empty array");
    else if (tag.Value.document()->allItems)
        what.append(" is an array whose items are no objects");
    else
        what.append(" is an array whose first item is no object");
    return what + ": there are no members to model";
}
