#pragma once

#include "json/blocklist.h"
#include "json/compacttext.h"
#include "json/jsonobject.h"
#include "linelist.h"

#include <memory>
#include <string_view>

namespace jsonvelmora {

class JsonTreeTag;

// The list that owns every tag; new tags add themselves to it.
using TagList = BlockList<JsonTreeTag>;

// A menu the editor offers for a type or storage cell. The fixed menus are one
// list shared by every tag that offers them.
using Menu = std::shared_ptr<const LineList>;

// Everything the later steps know about one node of a structure tree.
class JsonTreeTag {
public:
    // Makes a tag and hands it to registry (a wizard model's jsonTags), which owns it from then on.
    static JsonTreeTag* create(TagList& registry, JsonObject parentObject, JsonObject selfObject, std::string_view key,
                               JsonValue value);
    JsonTreeTag(const JsonTreeTag&) = delete;
    JsonTreeTag& operator=(const JsonTreeTag&) = delete;

    // Fills the generated name, type, storage attribute, their menus and, for an
    // array of objects, the item class name, from the key and the value.
    void generateDefault();
    // The class the code declares for this node when it is a class: an array's
    // item class, otherwise its type. The root class's name.
    std::string_view className() const;
    // Whether this node is an array whose first item (or merged item) is an
    // object: the one kind of node with an item class.
    bool isArrayOfObjects() const { return valueKindOf(value) == JsonValueKind::Array && selfObject; }

    JsonObject parentObject;  // the object of which this node is a member; empty on a root node
    JsonObject selfObject;    // the object whose members are this node's children, if any
    CompactText key;
    JsonValue value;  // plain reference into the document
    CompactText generatedName;
    CompactText generatedType;
    Menu generatedTypeList;  // absent when the editor offers no choices
    CompactText storageType;
    Menu storageTypeList;
    CompactText arrayItemType;
    CompactText presence;  // a member's "required" or "optional" (structure/presence.h); empty on a root node
    // A member's default value, one JSON value as the user wrote it, and the
    // keys it is read from when its own is missing, a JSON array of strings;
    // both empty unless edited.
    CompactText defaultValue;
    CompactText fallbackKeys;

    // Only Create can make one of these, and so a tag.
    class Registration {
        friend JsonTreeTag;
        Registration() = default;
    };
    JsonTreeTag(Registration, JsonObject parentObject, JsonObject selfObject, std::string_view key, JsonValue value);
};

}  // namespace jsonvelmora
