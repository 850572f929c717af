/*
 * Gives each byte of a JSON text its colouring kind, one line at a time. classifyJsonText cuts the
 * text at every '\n' and hands each piece, with the matching stretch of the output array, to a
 * LineClassifier. That picks a token by its first byte, fills in the token's kinds and goes on at
 * the position where the token ended. The grammar is not checked: brackets need not match, and a
 * run such as "1-2" is one Number.
 */
#include "jsontokenkinds.h"

#include <algorithm>

namespace jsonvelmora {

namespace {

bool isWordByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isNumberByte(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

class LineClassifier {
public:
    LineClassifier(std::string_view line, JsonTokenKind* kinds) : m_line(line), m_kinds(kinds) {}

    void run()
    {
        std::size_t at = 0;
        while (at < m_line.size()) {
            const char c = m_line[at];
            if (c == ' ' || c == '\t' || c == '\r')
                at = fill(at, at + 1, JsonTokenKind::Blank);
            else if (c == '"')
                at = string(at);
            else if (c == '-' || (c >= '0' && c <= '9'))
                at = fill(at, span(at, isNumberByte), JsonTokenKind::Number);
            else if (c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == ',')
                at = fill(at, at + 1, JsonTokenKind::Punctuation);
            else if (isWordByte(c))
                at = word(at);
            else
                at = fill(at, at + 1, JsonTokenKind::Error);
        }
    }

private:
    std::size_t fill(std::size_t from, std::size_t to, JsonTokenKind kind)
    {
        std::fill(m_kinds + from, m_kinds + to, kind);
        return to;
    }

    template <typename Test>
    std::size_t span(std::size_t from, Test test) const
    {
        std::size_t to = from + 1;
        while (to < m_line.size() && test(m_line[to]))
            ++to;
        return to;
    }

    std::size_t word(std::size_t from)
    {
        const std::size_t to = span(from, isWordByte);
        const std::string_view text = m_line.substr(from, to - from);
        const bool keyword = text == "true" || text == "false" || text == "null";
        return fill(from, to, keyword ? JsonTokenKind::Keyword : JsonTokenKind::Error);
    }

    // A string up to its closing quote; a property when ':' follows it.
    std::size_t string(std::size_t from)
    {
        std::size_t at = from + 1;
        // A backslash takes the next byte with it, so an escaped quote does not end the string. If
        // it is the last byte of the line, the position lands one past the end, which is why the
        // test below is >= and the fill uses the line's size.
        while (at < m_line.size() && m_line[at] != '"')
            at += m_line[at] == '\\' ? 2 : 1;
        if (at >= m_line.size())
            return fill(from, m_line.size(), JsonTokenKind::UnclosedString);
        const std::size_t end = at + 1;
        std::size_t next = end;
        while (next < m_line.size() && (m_line[next] == ' ' || m_line[next] == '\t'))
            ++next;
        // The whole string gets its kind first, quotes included; the loop below then overwrites
        // the escapes.
        fill(from, end, next < m_line.size() && m_line[next] == ':' ? JsonTokenKind::Property : JsonTokenKind::String);
        for (std::size_t i = from + 1; i + 1 < end; ++i) {
            if (m_line[i] != '\\')
                continue;
            const std::size_t length = m_line[i + 1] == 'u' ? 6 : 2;
            const std::size_t last = std::min(i + length, end - 1);
            fill(i, last, JsonTokenKind::Escape);
            // The loop's ++i then continues at last, so the second backslash of "\\" does not
            // start another escape.
            i = last - 1;
        }
        return end;
    }

    std::string_view m_line;
    JsonTokenKind* m_kinds;
};

}  // namespace

void classifyJsonText(std::string_view text, std::span<JsonTokenKind> kinds)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        LineClassifier(text.substr(start, end - start), kinds.data() + start).run();
        // The line break belongs to no line handed over, so its kind is set here; a last line
        // without one has no such byte to write.
        if (end < text.size())
            kinds[end] = JsonTokenKind::Blank;
        start = end + 1;
    }
}

}  // namespace jsonvelmora
