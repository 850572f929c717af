#include "samplesetreader.h"

#include "chunkedtext.h"
#include "documentbuilder.h"
#include "mergeddocument.h"
#include "placerecorder.h"
#include "wholetext.h"

#include <utility>

namespace jsonvelmora {

SampleSetReader::SampleSetReader(const ParseOptions& options)
    : m_options(options),
      m_document(std::make_unique<JsonDocument>()),
      m_places(std::make_unique<PlaceRecorder>(*m_document, true))
{
}

SampleSetReader::~SampleSetReader() = default;

template <typename Source>
std::optional<ParseError> SampleSetReader::readFrom(Source& source, std::size_t size)
{
    // Every value has a place, so that the same member of each sample shares it;
    // nodes keep the first items unless every item counts.
    const std::optional<JsonValueKind> topKind =
        m_count == 0 ? std::nullopt : std::optional<JsonValueKind>(m_document->places[0].firstKind);
    std::optional<ParseError> error = readDocument(source, *m_document, *m_places, !m_options.allItems, topKind);
    if (error)
        return error;
    ++m_count;
    m_bytes += size;
    return std::nullopt;
}

std::optional<ParseError> SampleSetReader::read(std::string_view text)
{
    // The places count values and keep texts in 32 bits: the samples together
    // stay under the size of one text.
    if (text.size() >= kJsonTextSizeLimit - m_bytes)
        return parseErrorAt(text, 0, Message(m_count == 0 ? kJsonTextTooLarge : kSamplesTooLarge));
    WholeText source(text);
    return readFrom(source, text.size());
}

std::optional<ParseError> SampleSetReader::read(TextSource& text)
{
    ChunkedText source(text, kJsonTextSizeLimit - m_bytes);
    std::optional<ParseError> error = readFrom(source, 0);
    if (error && source.tooLarge() && m_count > 0)
        error->reason = Message(kSamplesTooLarge);
    if (!error)
        m_bytes += source.Tell();
    return error;
}

ParseOutcome SampleSetReader::finish()
{
    ParseOutcome outcome;
    if (!m_document->placesComplete) {
        outcome.error = ParseError();
        outcome.error->located = false;
        outcome.error->reason = Message(kTooManyPlaces);
    } else {
        outcome.document =
            std::make_shared<JsonDocument>(mergedSamples(std::move(*m_document), static_cast<std::uint32_t>(m_count)));
    }
    m_places.reset();
    m_document.reset();
    return outcome;
}

}  // namespace jsonvelmora
