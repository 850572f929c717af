/*
 * Parses JSON text, given whole or in chunks, into a document or an error. Both overloads wrap
 * their text in a source and pass it to one template, which reads it into a fresh document and,
 * when all items count, rebuilds that from its places.
 */
#include "jsonparser.h"

#include "chunkedtext.h"
#include "documentbuilder.h"
#include "mergeddocument.h"
#include "wholetext.h"

#include <memory>
#include <utility>

namespace jsonvelmora {

namespace {

template <typename Source>
ParseOutcome parse(Source& source, const ParseOptions& options)
{
    auto document = std::make_shared<JsonDocument>();
    PlaceRecorder places(*document, options.allItems);
    ParseOutcome outcome;
    if (std::optional<ParseError> error = readDocument(source, *document, places, !options.allItems)) {
        outcome.error = std::move(error);
    } else if (options.allItems) {
        // Reached only once the whole text has been read without error, so a syntax error is
        // reported ahead of too many places.
        if (!document->placesComplete) {
            outcome.error = ParseError();
            outcome.error->located = false;  // the reason concerns the whole text
            outcome.error->reason = Message(kTooManyPlaces);
        } else
            outcome.document = std::make_shared<JsonDocument>(mergedDocument(std::move(*document)));
    } else {
        outcome.document = std::move(document);
    }
    return outcome;
}

}  // namespace

ParseOutcome parseJsonObject(std::string_view text, const ParseOptions& options)
{
    // The size is known here, so the text is refused unread; a chunked source can tell only while
    // reading.
    if (text.size() >= kJsonTextSizeLimit) {
        ParseOutcome outcome;
        outcome.error = parseErrorAt(text, 0, Message(kJsonTextTooLarge));
        return outcome;
    }
    WholeText source(text);
    return parse(source, options);
}

ParseOutcome parseJsonObject(TextSource& text, const ParseOptions& options)
{
    ChunkedText source(text);
    return parse(source, options);
}

}  // namespace jsonvelmora
