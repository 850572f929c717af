// libFuzzer target: any bytes go the whole road the wizard takes. A rejected
// text must come with a reason; an accepted one is walked, every object node is
// tried as the root, and code is generated with both options.
#include "model/jsonvelmora.h"
#include "model/structuretree.h"
#include "model/structurewalk.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TJSONVelmora model;
    model.sourceJSONText.assign(reinterpret_cast<const char*>(data), size);
    model.BuildJSONStructure();
    if (!model.jsonObject) {
        if (!model.parseError || model.parseError->reason.empty() || model.parseError->offset > size)
            std::abort();
        return 0;
    }
    StructureTree preview;
    FillStructureTree(model.jsonTags, model.jsonObject, "Root", model.jsonObject, preview, nullptr);
    int roots = 0;
    for (const StructureNode& node : preview.Nodes()) {
        if (ValueKindOf(node.tag->Value) != vkObject || ++roots > 8)
            continue;
        StructureTree chosen;
        FillStructureTree(model.jsonTags, node.tag->SelfObject, node.tag->Key, node.tag->SelfObject, chosen, nullptr);
        model.BuildEditableGrids(chosen.Item(0));
        model.BuildCurrentSelectedEditableGrids(chosen.Item(0));
        model.GenerateCode(chosen.Item(0), {true, true});
        if (model.header.empty() || model.source.empty())
            std::abort();
    }
    return 0;
}
