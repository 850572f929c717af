/*
 * Puts values into the holes of a fixed text, either as one new string or as lines added to a
 * growing buffer. Both append functions write straight into the buffer and leave the last line
 * break to endLine, which alone hands text to the sink. The offsets recorded on the way let
 * lines() cut the buffer up again.
 */
#include "templatefill.h"

namespace jsonvelmora {

namespace {

void endLine(LineText& out)
{
    if (out.lineEnds)
        out.ends.push_back(out.text.size());
    out.text += '\n';
    // Tested only after a whole template, so a piece never stops mid-line; what stays below
    // kPieceSize is left for the caller to pass on.
    if (out.sink != nullptr && out.text.size() >= LineText::kPieceSize) {
        (*out.sink)(out.text);
        out.text.clear();
    }
}

}  // namespace

namespace templatefill_detail {

std::string fill(std::string_view text, std::span<const TemplateHole> holes, std::span<const std::string_view> values)
{
    std::string filled;
    // An upper bound, as it counts the hole marks too.
    std::size_t size = text.size();
    for (const TemplateHole& hole : holes)
        size += values[hole.value].size();
    filled.reserve(size);

    std::size_t from = 0;
    for (const TemplateHole& hole : holes) {
        filled.append(text, from, hole.at - from);
        filled.append(values[hole.value]);
        from = hole.at + hole.length;
    }
    filled.append(text, from);
    return filled;
}

void appendLines(LineText& out, std::string_view text, std::span<const TemplateHole> holes,
                 std::span<const std::string_view> values)
{
    std::string& buffer = out.text;
    std::size_t from = 0;
    // Copies the template's text up to `to`, ending a line at each line break.
    const auto copyTo = [&](std::size_t to) {
        // Searches the template, not the values: "a%s\nb" with the value "x\ny" in an empty buffer
        // records ends 4 and 6, so two lines. With no break left, npos is not below `to` and the
        // loop stops.
        for (std::size_t end = text.find('\n', from); end < to; end = text.find('\n', from)) {
            buffer.append(text, from, end - from);
            if (out.lineEnds)
                out.ends.push_back(buffer.size());
            buffer += '\n';
            from = end + 1;
        }
        buffer.append(text, from, to - from);
    };
    for (const TemplateHole& hole : holes) {
        copyTo(hole.at);
        buffer.append(values[hole.value]);
        from = hole.at + hole.length;
    }
    copyTo(text.size());
    endLine(out);
}

void appendLine(LineText& out, std::string_view text, std::span<const TemplateHole> holes,
                std::span<const std::string_view> values)
{
    std::string& buffer = out.text;
    std::size_t from = 0;
    for (const TemplateHole& hole : holes) {
        buffer.append(text, from, hole.at - from);
        buffer.append(values[hole.value]);
        from = hole.at + hole.length;
    }
    buffer.append(text, from);
    endLine(out);
}

}  // namespace templatefill_detail

LineList LineText::lines() const
{
    LineList lines;
    lines.reserve(ends.size());
    std::size_t start = 0;
    for (const std::size_t end : ends) {
        lines.emplace_back(text, start, end - start);
        // Steps over the '\n', which no entry keeps.
        start = end + 1;
    }
    return lines;
}

}  // namespace jsonvelmora
