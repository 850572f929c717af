#pragma once

#include "codeformats.h"

namespace jsonvelmora {

struct LineText;
struct PlannedClass;

// The write-back of one class (the ToDictionary option): the declarations of
// dictionaryRepresentation, modelWithJSONData:error: and JSONDataWithError:
// for its interface.
void appendWriteBackDeclarations(const CodeFormats& formats, LineText& out);

// Their definitions for its implementation, each member written back as the
// plan reads it.
void appendWriteBackDefinitions(const PlannedClass& planned, const CodeFormats& formats, LineText& out);

}  // namespace jsonvelmora
