/*
 * Tells whether a node can become the root class and, if not, words the reason. The refusal relies
 * on canBeRoot having failed, so an array that gets past that test has no selfObject.
 */
#include "rootchoice.h"

namespace jsonvelmora {

bool canBeRoot(const JsonTreeTag& tag)
{
    const JsonValueKind kind = valueKindOf(tag.value);
    return kind == JsonValueKind::Object || (kind == JsonValueKind::Array && tag.selfObject);
}

std::optional<Message> rootRefusal(const StructureNode& node)
{
    const JsonTreeTag& tag = *node.tag;
    if (canBeRoot(tag))
        return std::nullopt;
    const JsonValueKind kind = valueKindOf(tag.value);
    const Message what =
        node.parent == nullptr ? Message(WINDOW_TEXT("CoreMessage", "the text")) : Message("\"" + tag.key.str() + "\"");
    Message is;
    // The order of the cases matters: emptiness is tested before the items are spoken of, so [] is
    // "an empty array", while [1] gets one of the two texts after it, depending on allItems.
    if (kind != JsonValueKind::Array)
        is = Message(valueKindText(kind));
    else if (tag.value.count() == 0)
        is = Message(WINDOW_TEXT("CoreMessage", "an empty array"));
    else if (tag.value.document()->allItems)
        is = Message(WINDOW_TEXT("CoreMessage", "an array whose items are no objects"));
    else
        is = Message(WINDOW_TEXT("CoreMessage", "an array whose first item is no object"));
    return Message(WINDOW_TEXT("CoreMessage", "%1 is %2: there are no members to model"), {what, is});
}

}  // namespace jsonvelmora
