#pragma once

#include "jsondocument.h"

namespace jsonvelmora {

// A document made from the facts of a text read with every item counted: each
// place becomes one node. An object holds the members of every object seen at
// its place, in order of first appearance; an array holds one element, its
// items' place; a value is its place's first value that is not null (null when
// all are), except that items are an object when any item is one. The facts
// move into the new document, whose nodes refer to them.
JsonDocument mergedDocument(JsonDocument&& facts);

// The same for the facts of several texts read as samples of one API (their
// top values share place 0), whose nodes keep the first items of each text:
// only the places where a kept node stands become nodes, and items are an
// object when a kept item is one. Without kept nodes every place counts, as
// above.
JsonDocument mergedSamples(JsonDocument&& facts, std::uint32_t samples);

}  // namespace jsonvelmora
