#pragma once

#include "codeformats.h"

#include <string_view>

namespace jsonvelmora {

class ClassPlan;
struct LineText;
struct PlannedClass;

// The checked reading (the Validate option): each class's
// modelWithDictionary:error:, which reads a dictionary as initWithDictionary:
// does only once every member is checked against the plan (a required member
// there and not null, every value of its member's kind, nested objects and the
// items of arrays of objects each checked as their classes read them), and
// otherwise gives nil and an error naming the value by its JSON Pointer.

// Whether a property of this name would clash with the method it adds to every class.
bool isCheckedReadingMethodName(std::string_view name);

// The method's declaration for a class's interface.
void appendCheckedDeclaration(const CodeFormats& formats, LineText& out);

// The functions the checks call, at the top of the implementation: those that
// the classes of plan use, so that none is left unused.
void appendCheckedHelpers(const ClassPlan& plan, LineText& out);

// The function that checks a dictionary as the class reads it, before its implementation.
void appendCheckFunction(const PlannedClass& planned, const CodeFormats& formats, LineText& out);

// The method's definition, in the class's implementation.
void appendCheckedReading(const PlannedClass& planned, const CodeFormats& formats, LineText& out);

}  // namespace jsonvelmora
