#pragma once

#include "jsondocument.h"
#include "jsonparser.h"
#include "parseerror.h"
#include "textsource.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

namespace jsonvelmora {

class PlaceRecorder;

// Why samples whose texts pass 4 GiB together are refused.
inline constexpr const char* kSamplesTooLarge =
    WINDOW_TEXT("CoreMessage", "the samples are too large together: they must be under 4 GiB");

// Reads several texts as samples of one API into one document, as Read all
// items merges the items of an array: the top values share one place, so the
// members of every sample's top object (and of every first item, or with
// allItems of every item) merge in order of first appearance, and the facts
// count every object of every sample. Each text is read as ParseJsonObject
// reads one; a text whose top value is of another kind than the first's is
// refused. A refused text spoils the set: the caller starts again.
class SampleSetReader {
public:
    explicit SampleSetReader(const ParseOptions& options = {});
    ~SampleSetReader();
    SampleSetReader(const SampleSetReader&) = delete;
    SampleSetReader& operator=(const SampleSetReader&) = delete;

    // Reads one more sample; why it is refused (a place in its own text), if it is.
    std::optional<ParseError> read(std::string_view text);
    std::optional<ParseError> read(TextSource& source);
    std::size_t count() const { return m_count; }
    // The merged document of the samples read (at least one), or why there is
    // none; the reader is spent after.
    ParseOutcome finish();

private:
    template <typename Source>
    std::optional<ParseError> readFrom(Source& source, std::size_t size);

    ParseOptions m_options;
    std::unique_ptr<JsonDocument> m_document;
    std::unique_ptr<PlaceRecorder> m_places;
    std::size_t m_count = 0;
    std::size_t m_bytes = 0;  // of the samples read
};

}  // namespace jsonvelmora
