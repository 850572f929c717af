#pragma once

#include "../model/linelist.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The number of %s holes in text, or kNotATemplate when a '%' in it does not
// start one.
inline constexpr std::size_t kNotATemplate = std::string_view::npos;
constexpr std::size_t HoleCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 2)) {
        if (at + 1 == text.size() || text[at + 1] != 's')
            return kNotATemplate;
        ++count;
    }
    return count;
}

// A fixed text with exactly N holes written %s. The constructor runs at compile
// time, so a template whose holes are not N, or that holds a lone '%', stops
// the build where it is declared, and FillTemplate accepts exactly N values.
template <std::size_t N>
class Template {
public:
    consteval Template(std::string_view text) : m_text(text)
    {
        const std::size_t count = HoleCount(text);
        if (count == kNotATemplate)
            throw std::invalid_argument("a '%' in a template must start a %s hole");
        if (count != N)
            throw std::invalid_argument("the template's %s holes are not as many as its type says");
        std::size_t at = 0;
        for (std::size_t& hole : m_holes) {
            hole = text.find("%s", at);
            at = hole + 2;
        }
        m_oneLine = text.find('\n') == std::string_view::npos;
    }

    constexpr std::string_view Text() const { return m_text; }
    // Whether the template is one line (most are): then it needs no search for line breaks.
    constexpr bool OneLine() const { return m_oneLine; }
    constexpr const std::array<std::size_t, N>& Holes() const { return m_holes; }

private:
    std::string_view m_text;
    std::array<std::size_t, N> m_holes{};
    bool m_oneLine = true;
};

// Lines of generated text in one buffer, each ended by '\n', so that the text
// is printed as it stands and a line costs no allocation of its own. Where each
// line ends is kept beside it when lineEnds is on: a value may hold a line
// break that starts no line of the template (a key with a line feed).
struct LineText {
    std::string text;
    std::vector<std::size_t> ends;  // the offset of each line's '\n'
    bool lineEnds = true;
    // When set (and lineEnds off), the text is handed to it and emptied each time
    // a line takes it past kPieceSize, so that a long text is never held whole.
    const std::function<void(std::string_view)>* sink = nullptr;
    static constexpr std::size_t kPieceSize = 64 * 1024;

    // One entry per line, as the line lists of the generated code hold them.
    LineList Lines() const;
};

namespace templatefill_detail {

// The text with the hole at holes[i] replaced by values[i]; one value per hole,
// which the callers below have checked at compile time.
std::string Fill(std::string_view text, std::span<const std::size_t> holes, std::span<const std::string_view> values);

// Appends Fill's text to out as lines: only the template's own line breaks,
// and its end, end one.
void AppendLines(LineText& out, std::string_view text, std::span<const std::size_t> holes,
                 std::span<const std::string_view> values);
// AppendLines for a template of one line.
void AppendLine(LineText& out, std::string_view text, std::span<const std::size_t> holes,
                std::span<const std::string_view> values);

}  // namespace templatefill_detail

// The template with each %s replaced, in order, by the next value. Values are
// inserted as they are; a %s inside a value is not a hole.
template <std::size_t N, std::convertible_to<std::string_view>... Values>
    requires(sizeof...(Values) == N)
std::string FillTemplate(const Template<N>& pattern, const Values&... values)
{
    const std::array<std::string_view, N> texts{std::string_view(values)...};
    return templatefill_detail::Fill(pattern.Text(), pattern.Holes(), texts);
}

// Appends the filled template to out, one line for each of its lines.
template <std::size_t N, std::convertible_to<std::string_view>... Values>
    requires(sizeof...(Values) == N)
void AppendTemplate(LineText& out, const Template<N>& pattern, const Values&... values)
{
    const std::array<std::string_view, N> texts{std::string_view(values)...};
    if (pattern.OneLine())
        templatefill_detail::AppendLine(out, pattern.Text(), pattern.Holes(), texts);
    else
        templatefill_detail::AppendLines(out, pattern.Text(), pattern.Holes(), texts);
}

// The filled template of several lines as a line list.
template <std::size_t N, std::convertible_to<std::string_view>... Values>
    requires(sizeof...(Values) == N)
LineList FillTemplateLines(const Template<N>& pattern, const Values&... values)
{
    LineText text;
    AppendTemplate(text, pattern, values...);
    return text.Lines();
}
