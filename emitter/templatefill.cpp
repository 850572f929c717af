/*
 * Builds text by copying the stretches between holes and putting one value at each hole, either as
 * one string or as a list of lines.
 */
#include "templatefill.h"

namespace templatefill_detail {

// Holes must be in ascending order, with a value for each; a hole covers two characters, which are
// skipped.
std::string Fill(std::string_view text, std::span<const std::size_t> holes, std::span<const std::string_view> values)
{
    std::string filled;
    std::size_t size = text.size();
    for (std::string_view value : values)
        size += value.size();
    filled.reserve(size);

    std::size_t from = 0;
    for (std::size_t i = 0; i < holes.size(); ++i) {
        filled.append(text, from, holes[i] - from);
        filled.append(values[i]);
        from = holes[i] + 2;
    }
    filled.append(text, from);
    return filled;
}

LineList FillLines(std::string_view text, std::span<const std::size_t> holes, std::span<const std::string_view> values)
{
    // The first entry exists from the start, so back() is valid even for an empty template.
    LineList lines(1);
    std::size_t from = 0;
    // Copies the template's text up to `to`, starting an entry after each line break.
    const auto copyTo = [&](std::size_t to) {
        // Only the template's own line breaks split: one inside a value stays within its entry,
        // and a template ending in one leaves a last empty entry.
        for (std::size_t end = text.find('\n', from); end < to; end = text.find('\n', from)) {
            lines.back().append(text, from, end - from);
            lines.emplace_back();
            from = end + 1;
        }
        lines.back().append(text, from, to - from);
    };
    for (std::size_t i = 0; i < holes.size(); ++i) {
        copyTo(holes[i]);
        lines.back().append(values[i]);
        from = holes[i] + 2;
    }
    copyTo(text.size());
    return lines;
}

}  // namespace templatefill_detail
