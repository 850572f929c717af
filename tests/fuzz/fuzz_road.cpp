// libFuzzer target: any bytes go the whole road a conversion takes, once with
// first items and once with every item read. A rejected text must come with a
// reason; an accepted one is walked, every node that can be the root (an object
// or an array of objects) is tried as the root, checked for hazards (with and
// without null-safe initializers, in turn), and code is generated with every
// option, then again with every fix applied, after which no hazard may still
// name a fix. The edits made under every root must show again after a second
// parse. The bytes are also classified for colouring.
#include "emitter/conversion.h"
#include "model/jsontokenkinds.h"
#include "model/nodepointer.h"
#include "model/rootchoice.h"

#include <cstdint>
#include <cstdlib>
#include <string>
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

// The pointers of the nodes that can be the root, at most eight. A member of a
// repeated key after its first has no pointer of its own (its pointer names the
// first member), so only the nodes their pointer names are tried.
std::vector<std::string> Roots(const Conversion& conversion)
{
    std::vector<std::string> roots;
    std::string why;
    for (const StructureNode& node : conversion.Preview().Nodes()) {
        std::string pointer = NodePointer(node);
        if (CanBeRoot(*node.tag) && roots.size() < 8 && conversion.FindNode(pointer, why) == &node)
            roots.push_back(std::move(pointer));
    }
    return roots;
}

void Road(const std::uint8_t* data, std::size_t size, bool allItems)
{
    Conversion conversion;
    conversion.SetAllItems(allItems);
    conversion.SetText(std::string(reinterpret_cast<const char*>(data), size));
    if (!conversion.Parse()) {
        const std::optional<ParseError>& fault = conversion.ParseFault();
        if (!fault || fault->reason.empty() || fault->offset > size)
            std::abort();
        return;
    }
    int round = 0;
    for (const std::string& root : Roots(conversion)) {
        if (conversion.ChooseRoot(root))
            std::abort();
        const CodeFormats formats{true, true, (++round % 2) == 0};
        conversion.SetCodeOptions({true, true, true});
        LineList header;
        LineList source;
        conversion.GenerateCode(header, source);
        conversion.SetCodeOptions(formats);
        conversion.Hazards();
        conversion.ApplyFixes();
        if (NamesAFix(conversion.Hazards()))
            std::abort();
        conversion.GenerateCode(header, source);
        if (header.empty() || source.empty())
            std::abort();
        conversion.SetEdit(root, TagField::Name, "edited");
    }
    // Every edit, the fixes' among them, shows again after a second parse.
    conversion.Parse();
    for (const std::string& root : Roots(conversion)) {
        const std::optional<std::string>& name = conversion.Edits().Find(root, TagField::Name);
        if (conversion.ChooseRoot(root) || !name || conversion.Root()->tag->GeneratedName != *name)
            std::abort();
    }
    if (!conversion.StaleEdits().empty())
        std::abort();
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
