/*
 * Reads one or more sample texts into a single document and keeps its top value only if the
 * resulting structure fits the node budget. Both build functions first drop the old tags and
 * document, then pass the parse outcome to adoptParse, which sets either jsonObject or parseError.
 * Filling the tags' defaults is a separate step, run on a tree built afterwards.
 */
#include "sampledocument.h"

#include "structurewalk.h"

#include "json/samplesetreader.h"

#include <new>
#include <utility>

namespace jsonvelmora {

namespace {

// 2097151 -> "2,097,151"
std::string withThousands(std::uint64_t number)
{
    std::string digits = std::to_string(number);
    // Works from the right, so the positions still to come do not shift: "2097151" becomes
    // "2097,151" at 4, then "2,097,151" at 1, where the loop ends.
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, ',');
    return digits;
}

// Why the structure of top is not built, if it would exceed the budget.
std::optional<ParseError> checkStructureSize(const JsonObject& top)
{
    constexpr std::uint64_t kCountedUpTo = 1'000'000'000'000'000'000;
    constexpr std::uint64_t kBudget = SampleDocument::kStructureNodeBudget;
    // The size is measured before any node is built, as nested repeated keys can multiply it far
    // beyond what memory holds. The limit of 10^18 fits in 64 bits, and a count above it is
    // reported as "more than" that limit.
    const StructureSize size = measureStructure(top, kCountedUpTo);
    if (size.nodes <= kBudget)
        return std::nullopt;
    ParseError error;
    // The size belongs to the text as a whole, so the error carries no position.
    error.located = false;
    const Message count = size.nodes > kCountedUpTo
                              ? Message(WINDOW_TEXT("CoreMessage", "more than %1"), {withThousands(kCountedUpTo)})
                              : Message(withThousands(size.nodes));
    error.reason =
        Message(WINDOW_TEXT("CoreMessage", "the structure would have %1 nodes, more than the %2 this tool builds"),
                {count, withThousands(kBudget)});
    // Only repeated keys make a structure larger than its text: said when the
    // text alone would fit.
    if (size.withoutRepeats <= kBudget)
        error.reason =
            Message(WINDOW_TEXT("CoreMessage", "%1; repeated keys repeat the members of their first occurrence"),
                    {error.reason});
    return error;
}

}  // namespace

SampleDocument::SampleDocument() = default;

SampleDocument::~SampleDocument() = default;

void SampleDocument::buildJsonStructure()
{
    clearStructure();
    try {
        // adoptParse is inside the try as well. It assigns jsonObject as its last step, so running
        // out of memory earlier leaves it empty, with parseError set below.
        adoptParse(moreSampleTexts.empty() ? parseJsonObject(sourceJSONText, parseOptions) : parseSamples());
    } catch (const std::bad_alloc&) {
        parseError = parseErrorAt(sourceJSONText, 0,
                                  Message(WINDOW_TEXT("CoreMessage", "not enough memory to hold the document")));
    }
}

void SampleDocument::buildJsonStructure(ParseOutcome outcome)
{
    clearStructure();
    adoptParse(std::move(outcome));
}

ParseOutcome SampleDocument::parseSamples() const
{
    SampleSetReader reader(parseOptions);
    for (std::size_t sample = 0; sample <= moreSampleTexts.size(); ++sample) {
        // Index 0 is sourceJSONText and index n is moreSampleTexts[n - 1]; the same index goes
        // into the error, so sample 2 means moreSampleTexts[1]. The first failing text ends the
        // reading.
        if (std::optional<ParseError> error = reader.read(sample == 0 ? sourceJSONText : moreSampleTexts[sample - 1])) {
            error->sample = sample;
            return {nullptr, std::move(error)};
        }
    }
    return reader.finish();
}

void SampleDocument::clearStructure()
{
    // Tags of both trees go; the pointers to them must not outlive them.
    jsonTags.clear();
    jsonObject = JsonObject();
    parseError.reset();
}

void SampleDocument::adoptParse(ParseOutcome outcome)
{
    if (!outcome.document) {
        parseError = std::move(outcome.error);
        return;
    }
    JsonObject top(std::move(outcome.document), 0);
    // Checked on the local top, so a document over the budget never reaches jsonObject and is
    // released on return.
    if (const std::optional<ParseError> tooLarge = checkStructureSize(top)) {
        parseError = tooLarge;
        return;
    }
    jsonObject = std::move(top);
}

void SampleDocument::buildEditableGrids(const StructureNode* rootItem)
{
    // An explicit stack replaces recursion, so a deeply nested tree cannot exhaust the call stack.
    // rootItem must not be null, and each node's tag is filled before its children are even
    // pushed.
    std::vector<const StructureNode*> pending{rootItem};
    while (!pending.empty()) {
        const StructureNode* node = pending.back();
        pending.pop_back();
        node->tag->generateDefault();
        // Pushed last to first, so children come out in their order.
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.push_back(*child);
    }
}

}  // namespace jsonvelmora
