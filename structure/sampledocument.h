#pragma once

#include "json/jsonobject.h"
#include "json/jsonparser.h"
#include "jsontreetag.h"
#include "linelist.h"
#include "json/parseerror.h"
#include "structurenode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jsonvelmora {

// A parsed sample: the source text, its document and every tag.
class SampleDocument {
public:
    // The most structure nodes one walk may build. Nested repeated keys can make
    // a structure exponentially larger than its text; a text without repeated
    // keys never comes near this, since it has no more nodes than values.
    static constexpr std::uint64_t kStructureNodeBudget = 1'000'000;

    SampleDocument();
    virtual ~SampleDocument();
    SampleDocument(const SampleDocument&) = delete;
    SampleDocument& operator=(const SampleDocument&) = delete;

    // Frees every tag and replaces the document by the parse of sourceJSONText,
    // merged with moreSampleTexts when there are more samples; jsonObject stays
    // empty, and parseError says why (and in which sample), unless each text is
    // one JSON object or array, all of one kind, whose structure stays within
    // kStructureNodeBudget.
    void buildJsonStructure();
    // The same for a parse done elsewhere (the converter's, of a text it reads in
    // chunks); sourceJSONText is left as it is.
    void buildJsonStructure(ParseOutcome outcome);
    // Fills the defaults of the tag of RootItem and of every node below it, parents first.
    void buildEditableGrids(const StructureNode* rootItem);

    std::string sourceJSONText;
    // The texts of the other samples of the same API, read with the first.
    std::vector<std::string> moreSampleTexts;
    ParseOptions parseOptions;  // how BuildJSONStructure reads sourceJSONText
    JsonObject jsonObject;      // the top value: an object or an array
    TagList jsonTags;           // every tag of this model; walks are handed it to register theirs
    // Why the last BuildJSONStructure found no structure; empty after a successful parse.
    std::optional<ParseError> parseError;

private:
    ParseOutcome parseSamples() const;
    void clearStructure();
    void adoptParse(ParseOutcome outcome);
};

}  // namespace jsonvelmora
