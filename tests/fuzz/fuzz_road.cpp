// libFuzzer target: any bytes go the whole road a conversion takes. The first
// two bytes choose the options (see RoadOptions), the rest is the text; a form
// feed, which no JSON text holds, divides it into samples of one API. A
// rejected text must come with a reason; an accepted one is walked, every node
// that can be the root (an object or an array of objects) is tried as the root,
// given the naming style when chosen, checked for hazards and its code
// generated, then, with fix chosen, every fix is applied, after which no hazard
// may still name a fix, and the code is generated again. The edits made under
// every root must show again after a second parse. The text is also classified
// for colouring.
#include "project/conversion.h"
#include "objc/codeoptions.h"
#include "json/jsontokenkinds.h"
#include "objc/namingstyle.h"
#include "structure/nodepointer.h"
#include "structure/rootchoice.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jsonvelmora {

namespace {

// Whether a hazard left after every fix still names a fix: the fixes would
// then not have been applied, or the check would judge what the code does not hold.
bool namesAFix(const HazardReport& report)
{
    for (std::size_t i = 0; i < report.size(); ++i) {
        if (!report.hazardAt(i).fix.empty())
            return true;
    }
    return false;
}

// The pointers of the nodes that can be the root, at most eight. A member of a
// repeated key after its first has no pointer of its own (its pointer names the
// first member), so only the nodes their pointer names are tried.
std::vector<std::string> roots(const Conversion& conversion)
{
    std::vector<std::string> roots;
    Message why;
    for (const StructureNode& node : conversion.preview().nodes()) {
        std::string pointer = nodePointer(node);
        if (canBeRoot(*node.tag) && roots.size() < 8 && conversion.findNode(pointer, why) == &node)
            roots.push_back(std::move(pointer));
    }
    return roots;
}

// What the option bytes choose: each code option, the fixes, reading every
// item, and the naming style with its parts, one bit each.
struct RoadOptions {
    CodeFormats formats;
    bool fix = false;
    bool allItems = false;
    std::optional<NamingStyle> style;
};

// Byte 0: bit i the code option kCodeOptions[i] (autosynthesize, declare
// ivars, null-safe, modern, write-back, value semantics), 6 fix, 7 all items. Byte 1:
// bit 0 camel names, 1 copy storage, 2 the class prefix "XY"; the style is
// applied when any of them is set; bit 3 on the code options after the sixth
// (the checked reading). A missing byte chooses nothing.
RoadOptions readOptions(const std::uint8_t* data, std::size_t size)
{
    const auto bit = [&](std::size_t byte, int number) { return byte < size && ((data[byte] >> number) & 1) != 0; };
    RoadOptions options;
    static_assert(kCodeOptions.size() <= 11, "byte 0 holds six code options, byte 1 the rest in bits 3 to 7");
    for (std::size_t i = 0; i < kCodeOptions.size(); ++i)
        options.formats.*kCodeOptions[i].member = i < 6 ? bit(0, static_cast<int>(i)) : bit(1, static_cast<int>(i - 3));
    options.fix = bit(0, 6);
    options.allItems = bit(0, 7);
    if (bit(1, 0) || bit(1, 1) || bit(1, 2))
        options.style =
            NamingStyle{.camelNames = bit(1, 0), .classPrefix = bit(1, 2) ? "XY" : "", .copyStorage = bit(1, 1)};
    return options;
}

// The style's edits on the chosen tree; refused only with a reason.
void applyStyle(Conversion& conversion, const NamingStyle& style)
{
    Message why;
    if (!conversion.applyStyle(style, why) && why.empty())
        std::abort();
}

void road(const RoadOptions& options, std::string text)
{
    const std::size_t size = text.size();
    Conversion conversion;
    conversion.setAllItems(options.allItems);
    conversion.setCodeOptions(options.formats);
    std::vector<std::string> samples;
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = text.find('\f', start);
        samples.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    }
    conversion.setText(std::move(samples.front()));
    conversion.setMoreTexts(std::vector<std::string>(samples.begin() + 1, samples.end()));
    if (!conversion.parse()) {
        const std::optional<ParseError>& fault = conversion.parseFault();
        if (!fault || fault->reason.empty() || fault->offset > size)
            std::abort();
        return;
    }
    for (const std::string& root : roots(conversion)) {
        if (conversion.chooseRoot(root))
            std::abort();
        if (options.style)
            applyStyle(conversion, *options.style);
        LineList header;
        LineList source;
        conversion.hazards();
        conversion.generateCode(header, source);
        if (options.fix) {
            conversion.applyFixes();
            if (namesAFix(conversion.hazards()))
                std::abort();
            conversion.generateCode(header, source);
        }
        if (header.empty() || source.empty())
            std::abort();
        conversion.setEdit(root, TagField::Name, "edited");
    }
    // Every edit, the fixes' and the style's among them, shows again after a second parse.
    conversion.parse();
    for (const std::string& root : roots(conversion)) {
        const std::optional<std::string>& name = conversion.edits().find(root, TagField::Name);
        if (conversion.chooseRoot(root) || !name || conversion.root()->tag->generatedName != *name)
            std::abort();
    }
    if (!conversion.staleEdits().empty())
        std::abort();
}

}  // namespace

}  // namespace jsonvelmora

using namespace jsonvelmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kOptionBytes = 2;
    const std::size_t optionBytes = std::min(size, kOptionBytes);
    const std::string_view text(reinterpret_cast<const char*>(data) + optionBytes, size - optionBytes);
    road(readOptions(data, size), std::string(text));
    std::vector<JsonTokenKind> kinds(text.size());
    classifyJsonText(text, kinds);
    return 0;
}
