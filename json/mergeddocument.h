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

}  // namespace jsonvelmora
