#include "classemitter.h"

#include "../model/jsonvelmora.h"

void TJSONVelmora::GenerateCode(const StructureNode* RootItem, const TCodeFormats& formats)
{
    EmitClasses(*RootItem, formats, header, source);
}
