/*
 * Gives a JSON value's kind by asking the value itself.
 */
#include "valuekind.h"

#include "jsonvalue.h"

TJSONValueKind ValueKindOf(const JsonValue& value)
{
    return value.kind();
}
