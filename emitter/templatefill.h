#pragma once

#include "../model/linelist.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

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
    }

    constexpr std::string_view Text() const { return m_text; }
    constexpr const std::array<std::size_t, N>& Holes() const { return m_holes; }

private:
    std::string_view m_text;
    std::array<std::size_t, N> m_holes{};
};

namespace templatefill_detail {

// The text with the hole at holes[i] replaced by values[i]; one value per hole,
// which the callers below have checked at compile time.
std::string Fill(std::string_view text, std::span<const std::size_t> holes, std::span<const std::string_view> values);

// As Fill, one entry per line of the template: only the template's own line
// breaks start a new entry, never one inside a value.
LineList FillLines(std::string_view text, std::span<const std::size_t> holes,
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

// The filled template of several lines as a line list.
template <std::size_t N, std::convertible_to<std::string_view>... Values>
    requires(sizeof...(Values) == N)
LineList FillTemplateLines(const Template<N>& pattern, const Values&... values)
{
    const std::array<std::string_view, N> texts{std::string_view(values)...};
    return templatefill_detail::FillLines(pattern.Text(), pattern.Holes(), texts);
}
