/*
 * Replaces header and source from the tree; RootItem must not be null.
 */
#include "classemitter.h"

#include "../model/sampledocument.h"

void SampleDocument::GenerateCode(const StructureNode* RootItem, const CodeFormats& formats)
{
    EmitClasses(*RootItem, formats, header, source);
}
