#pragma once

#include "jsonobject.h"
#include "linelist.h"

#include <memory>
#include <string>
#include <vector>

class TJSONTreeTag;

// The list that owns every tag; new tags add themselves to it.
using TagList = std::vector<std::unique_ptr<TJSONTreeTag>>;

// A menu the editor offers for a type or storage cell. The fixed menus are one
// list shared by every tag that offers them.
using Menu = std::shared_ptr<const LineList>;

// Everything the later steps know about one node of a structure tree.
class TJSONTreeTag {
public:
    // Makes a tag and hands it to registry (a wizard model's jsonTags), which owns it from then on.
    static TJSONTreeTag* Create(TagList& registry, JsonObject ParentObject, JsonObject SelfObject, std::string Key,
                                JsonValue Value);
    virtual ~TJSONTreeTag() = default;

    TJSONTreeTag(const TJSONTreeTag&) = delete;
    TJSONTreeTag& operator=(const TJSONTreeTag&) = delete;

    // Fills the generated name, type, storage attribute, their menus and, for an
    // array of objects, the item class name, from the key and the value.
    void GenerateDefault();

    JsonObject ParentObject;  // the object of which this node is a member; empty on a root node
    JsonObject SelfObject;    // the object whose members are this node's children, if any
    std::string Key;
    JsonValue Value;          // plain reference into the document
    std::string GeneratedName;
    std::string GeneratedType;
    Menu GeneratedTypeList;  // absent when the editor offers no choices
    std::string StorageType;
    Menu StorageTypeList;
    std::string ArrayItemType;

private:
    TJSONTreeTag(JsonObject parentObject, JsonObject selfObject, std::string key, JsonValue value);
};
