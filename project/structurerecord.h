#pragma once

#include "structure/structuretree.h"

#include "json/message.h"

#include <string>
#include <vector>

namespace jsonvelmora {

// One node of a structure as a project file records it: its JSON Pointer from
// the top value and the kind of its value ("object", "array", "string", "number",
// "boolean", "null").
struct RecordedNode {
    std::string pointer;
    std::string kind;

    bool operator==(const RecordedNode&) const = default;
};

// A structure as recorded, its nodes parents first. A record stops at
// kRecordDepth levels below the top and at kRecordBytes of pointers, so that
// no text makes it large; `complete` says whether it holds every node.
struct StructureRecord {
    static constexpr std::size_t kRecordDepth = 32;
    static constexpr std::size_t kRecordBytes = 16 * 1024 * 1024;

    std::vector<RecordedNode> nodes;
    bool complete = true;

    bool operator==(const StructureRecord&) const = default;
};

// The record of a preview tree (the whole document's structure).
StructureRecord recordStructure(const StructureTree& preview);

// What changed from `before` to `now`, one line a change: members added
// ("/a: added (string)"), gone ("/b: gone (was number)") and changed in kind
// ("/statuses/0/geo: null → object"), in the order of `now` and then of
// `before`. Added members are told only when `before` is complete.
std::vector<Message> structureDrift(const StructureRecord& before, const StructureRecord& now);

}  // namespace jsonvelmora
