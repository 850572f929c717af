#pragma once

#include "structure/linelist.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace jsonvelmora {

// The number of %s holes in text, or kNotATemplate when a '%' in it does not
// start one.
inline constexpr std::size_t kNotATemplate = std::string_view::npos;
constexpr std::size_t holeCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 2)) {
        if (at + 1 == text.size() || text[at + 1] != 's')
            return kNotATemplate;
        ++count;
    }
    return count;
}

// Where a value goes in a template's text: the hole at `at`, `length` long,
// takes the value numbered `value`.
struct TemplateHole {
    std::size_t at = 0;
    std::size_t length = 0;
    std::size_t value = 0;
};

// A fixed text with exactly N holes written %s. The constructor runs at compile
// time, so a template whose holes are not N, or that holds a lone '%', stops
// the build where it is declared, and FillTemplate accepts exactly N values.
template <std::size_t N>
class Template {
public:
    static constexpr std::size_t kValues = N;

    consteval Template(std::string_view text) : m_text(text)
    {
        const std::size_t count = holeCount(text);
        if (count == kNotATemplate)
            throw std::invalid_argument("a '%' in a template must start a %s hole");
        if (count != N)
            throw std::invalid_argument("the template's %s holes are not as many as its type says");
        std::size_t at = 0;
        for (std::size_t i = 0; i < N; ++i) {
            m_holes[i] = {text.find("%s", at), 2, i};
            at = m_holes[i].at + 2;
        }
        m_oneLine = text.find('\n') == std::string_view::npos;
    }

    constexpr std::string_view text() const { return m_text; }
    // Whether the template is one line (most are): then it needs no search for line breaks.
    constexpr bool oneLine() const { return m_oneLine; }
    constexpr std::span<const TemplateHole> holes() const { return m_holes; }

private:
    std::string_view m_text;
    std::array<TemplateHole, N> m_holes{};
    bool m_oneLine = true;
};

// A fixed text whose holes are named, $name$, for a template that uses a value
// more than once or has more than a few: the names are listed once, separated
// by spaces, and the values are given in that order. At compile time every
// hole must name a listed name, every listed name must be used, and the names
// must be N; a '$' that opens no hole stops the build.
template <std::size_t N>
class NamedTemplate {
public:
    static constexpr std::size_t kValues = N;
    static constexpr std::size_t kMaxHoles = 32;

    consteval NamedTemplate(std::string_view names, std::string_view text) : m_text(text)
    {
        const std::array<std::string_view, N> listed = splitNames(names);
        std::array<bool, N> used{};
        for (std::size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$', at)) {
            const std::size_t close = text.find('$', at + 1);
            if (close == std::string_view::npos)
                throw std::invalid_argument("a '$' in a named template must open a $name$ hole");
            const std::string_view name = text.substr(at + 1, close - at - 1);
            std::size_t value = 0;
            while (value < N && listed[value] != name)
                ++value;
            if (value == N)
                throw std::invalid_argument("a hole of the named template names no listed name");
            if (m_count == kMaxHoles)
                throw std::invalid_argument("the named template has more holes than it can hold");
            m_holes[m_count++] = {at, close + 1 - at, value};
            used[value] = true;
            at = close + 1;
        }
        for (const bool one : used) {
            if (!one)
                throw std::invalid_argument("a listed name of the named template has no hole");
        }
        m_oneLine = text.find('\n') == std::string_view::npos;
    }

    constexpr std::string_view text() const { return m_text; }
    constexpr bool oneLine() const { return m_oneLine; }
    constexpr std::span<const TemplateHole> holes() const { return {m_holes.data(), m_count}; }

private:
    // constexpr, not consteval: only the consteval constructor calls it, and
    // clang 14 does not take a consteval call on that constructor's parameter.
    static constexpr std::array<std::string_view, N> splitNames(std::string_view names)
    {
        std::array<std::string_view, N> listed{};
        std::size_t count = 0;
        while (!names.empty()) {
            const std::size_t end = std::min(names.find(' '), names.size());
            if (end == 0 || count == N)
                throw std::invalid_argument("the named template's names are not as many as its type says");
            listed[count++] = names.substr(0, end);
            names.remove_prefix(std::min(end + 1, names.size()));
        }
        if (count != N)
            throw std::invalid_argument("the named template's names are not as many as its type says");
        return listed;
    }

    std::string_view m_text;
    std::array<TemplateHole, kMaxHoles> m_holes{};
    std::size_t m_count = 0;
    bool m_oneLine = true;
};

// Either kind of template: its text, its holes and how many values it takes.
template <typename T>
concept FixedTemplate = requires(const T& pattern)
{
    {
        pattern.text()
        } -> std::convertible_to<std::string_view>;
    {
        pattern.holes()
        } -> std::convertible_to<std::span<const TemplateHole>>;
    {
        pattern.oneLine()
        } -> std::convertible_to<bool>;
    {
        T::kValues
        } -> std::convertible_to<std::size_t>;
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
    LineList lines() const;
};

namespace templatefill_detail {

// The text with each hole replaced by its value; the callers below have
// checked at compile time that every hole has one.
std::string fill(std::string_view text, std::span<const TemplateHole> holes, std::span<const std::string_view> values);

// Appends Fill's text to out as lines: only the template's own line breaks,
// and its end, end one.
void appendLines(LineText& out, std::string_view text, std::span<const TemplateHole> holes,
                 std::span<const std::string_view> values);
// AppendLines for a template of one line.
void appendLine(LineText& out, std::string_view text, std::span<const TemplateHole> holes,
                std::span<const std::string_view> values);

}  // namespace templatefill_detail

// The template with each hole replaced by its value: a %s by the next value, a
// $name$ by the value given for that name. Values are inserted as they are; a
// hole inside a value is not a hole.
template <FixedTemplate Pattern, std::convertible_to<std::string_view>... Values>
    requires(sizeof...(Values) == Pattern::kValues)
std::string fillTemplate(const Pattern& pattern, const Values&... values)
{
    const std::array<std::string_view, Pattern::kValues> texts{std::string_view(values)...};
    return templatefill_detail::fill(pattern.text(), pattern.holes(), texts);
}

// Appends the filled template to out, one line for each of its lines.
template <FixedTemplate Pattern, std::convertible_to<std::string_view>... Values>
    requires(sizeof...(Values) == Pattern::kValues)
void appendTemplate(LineText& out, const Pattern& pattern, const Values&... values)
{
    const std::array<std::string_view, Pattern::kValues> texts{std::string_view(values)...};
    if (pattern.oneLine())
        templatefill_detail::appendLine(out, pattern.text(), pattern.holes(), texts);
    else
        templatefill_detail::appendLines(out, pattern.text(), pattern.holes(), texts);
}

// The filled template of several lines as a line list.
template <FixedTemplate Pattern, std::convertible_to<std::string_view>... Values>
    requires(sizeof...(Values) == Pattern::kValues)
LineList fillTemplateLines(const Pattern& pattern, const Values&... values)
{
    LineText text;
    appendTemplate(text, pattern, values...);
    return text.lines();
}

}  // namespace jsonvelmora
