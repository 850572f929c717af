// libFuzzer target: any bytes go the whole road the wizard takes, once with
// first items and once with every item read. A rejected text must come with a
// reason; an accepted one is walked, every node that can be the root (an object
// or an array of objects) is tried as the root, checked for hazards (with and
// without null-safe initializers, in turn), and code is generated with every
// option, then again with every fix applied, after which no hazard may still
// name a fix. The bytes are also classified for colouring.
#include "model/applyfixes.h"
#include "model/hazardcheck.h"
#include "model/jsontokenkinds.h"
#include "model/sampledocument.h"
#include "model/rootchoice.h"
#include "model/structuretree.h"
#include "model/structurewalk.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// Whether a hazard left after every fix still names a fix: the fixes would
// then not have been applied, or the check would judge what the code does not hold.
bool NamesAFix(const HazardReport& report)
{
    for (std::size_t i = 0; i < report.Size(); ++i) {
        if (!report.HazardAt(i).fix.empty())
            return true;
    }
    return false;
}

void Road(const std::uint8_t* data, std::size_t size, bool allItems)
{
    SampleDocument model;
    model.parseOptions.allItems = allItems;
    model.sourceJSONText.assign(reinterpret_cast<const char*>(data), size);
    model.BuildJSONStructure();
    if (!model.jsonObject) {
        if (!model.parseError || model.parseError->reason.empty() || model.parseError->offset > size)
            std::abort();
        return;
    }
    StructureTree preview;
    FillStructureTree(model.jsonTags, model.jsonObject, "Root", model.jsonObject, preview, nullptr);
    int roots = 0;
    for (const StructureNode& node : preview.Nodes()) {
        if (!CanBeRoot(*node.tag) || ++roots > 8)
            continue;
        StructureTree chosen;
        FillChosenTree(model.jsonTags, *node.tag, chosen);
        model.BuildEditableGrids(chosen.Item(0));
        const CodeFormats formats{true, true, (roots % 2) == 0};
        CheckHazards(*chosen.Item(0), formats);
        model.GenerateCode(chosen.Item(0), {true, true, true});
        ApplyFixes(*chosen.Item(0), formats);
        if (NamesAFix(CheckHazards(*chosen.Item(0), formats)))
            std::abort();
        model.GenerateCode(chosen.Item(0), formats);
        if (model.header.empty() || model.source.empty())
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Road(data, size, false);
    Road(data, size, true);
    std::vector<JsonTokenKind> kinds(size);
    ClassifyJsonText(std::string_view(reinterpret_cast<const char*>(data), size), kinds);
    return 0;
}
