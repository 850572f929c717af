/*
 * Checks a text against the JSON grammar and lays it out anew in a single pass. The main loop
 * holds what may come next, and the token readers it calls move one shared position forward,
 * appending what they accept to the output. The brackets still open decide which closing bracket
 * fits, what a comma leads to and how far a line is indented. The first token that does not fit
 * ends the run with an empty result, so half-written output is never handed out.
 */
#include "jsonreformat.h"

#include <algorithm>
#include <vector>

namespace {

// Deep documents would otherwise grow by two blanks per level on every line;
// past this depth lines stop moving right.
constexpr std::size_t kMaxIndentLevels = 32;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Checks the text token by token, with its own stack so that any depth is fine,
// and writes the new layout as it goes.
class Reformatter {
public:
    // The text is viewed, not copied, so it must outlive this object. Half its size again is
    // reserved for the white space added.
    explicit Reformatter(std::string_view text) : m_in(text) { m_out.reserve(text.size() + text.size() / 2); }

    std::optional<std::string> run()
    {
        enum class Expect { Value, Key, AfterValue };
        Expect expect = Expect::Value;
        for (;;) {
            skipSpace();
            if (expect == Expect::Value) {
                if (!value())
                    return std::nullopt;
                // Both flags are false after a scalar or an empty container: that value is
                // complete, so a comma or closing bracket must follow.
                expect = m_openedMember ? Expect::Key : (m_openedElement ? Expect::Value : Expect::AfterValue);
                m_openedMember = m_openedElement = false;
            } else if (expect == Expect::Key) {
                if (!string())
                    return std::nullopt;
                skipSpace();
                if (!take(':'))
                    return std::nullopt;
                m_out += ": ";
                expect = Expect::Value;
            } else if (m_open.empty()) {
                break;
            } else if (take(',')) {
                m_out += ',';
                newLine(m_open.size());
                // A comma demands another member or element, so "[1,]" fails when value() meets
                // the bracket.
                expect = m_open.back() == '{' ? Expect::Key : Expect::Value;
            } else if (take(m_open.back() == '{' ? '}' : ']')) {
                const char close = m_open.back() == '{' ? '}' : ']';
                m_open.pop_back();
                // The depth is taken after the pop, so the closing bracket is indented one level
                // less than the contents.
                newLine(m_open.size());
                m_out += close;
            } else {
                return std::nullopt;
            }
        }
        // White space after the outermost value is already skipped, so what is left, such as the 2
        // in "1 2", is surplus.
        if (m_pos != m_in.size())
            return std::nullopt;
        // Moves the output out of the member, so run() serves once per object.
        return std::move(m_out);
    }

private:
    bool value()
    {
        if (m_pos >= m_in.size())
            return false;
        const char c = m_in[m_pos];
        if (c == '{' || c == '[')
            return open(c);
        if (c == '"')
            return string();
        if (c == '-' || IsDigit(c))
            return number();
        return literal("true") || literal("false") || literal("null");
    }

    // An empty container stays on its line; any other opens a deeper level.
    bool open(char bracket)
    {
        const char close = bracket == '{' ? '}' : ']';
        ++m_pos;
        m_out += bracket;
        skipSpace();
        if (take(close)) {
            m_out += close;
            return true;
        }
        m_open.push_back(bracket);
        newLine(m_open.size());
        (bracket == '{' ? m_openedMember : m_openedElement) = true;
        return true;
    }

    bool string()
    {
        const std::size_t start = m_pos;
        if (!take('"'))
            return false;
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos++];
            if (c == '"') {
                m_out.append(m_in.substr(start, m_pos - start));
                return true;
            }
            // Control characters must be escaped in JSON. Without the cast, UTF-8 bytes from 0x80
            // up would be negative where char is signed, and be refused.
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            // escape() also consumes the character after the backslash, so an escaped quote does
            // not end the string.
            if (c == '\\' && !escape())
                return false;
        }
        return false;
    }

    bool escape()
    {
        if (m_pos >= m_in.size())
            return false;
        const char c = m_in[m_pos++];
        if (c != 'u')
            return std::string_view("\"\\/bfnrt").find(c) != std::string_view::npos;
        for (int i = 0; i < 4; ++i, ++m_pos) {
            if (m_pos >= m_in.size() || !IsHexDigit(m_in[m_pos]))
                return false;
        }
        return true;
    }

    bool number()
    {
        const std::size_t start = m_pos;
        take('-');
        if (take('0')) {
            // A leading zero must stand alone before the fraction or exponent: "0.5" passes, "01"
            // does not.
            if (m_pos < m_in.size() && IsDigit(m_in[m_pos]))
                return false;
        } else if (!digits()) {
            return false;
        }
        if (take('.') && !digits())
            return false;
        if (take('e') || take('E')) {
            if (!take('+'))
                take('-');
            if (!digits())
                return false;
        }
        m_out.append(m_in.substr(start, m_pos - start));
        return true;
    }

    bool digits()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_in.size() && IsDigit(m_in[m_pos]))
            ++m_pos;
        return m_pos > start;
    }

    bool literal(std::string_view word)
    {
        // Only the word's own length is compared: "truex" passes here, and run() then refuses the
        // x.
        if (m_in.substr(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        m_out.append(word);
        return true;
    }

    bool take(char c)
    {
        if (m_pos < m_in.size() && m_in[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    void skipSpace()
    {
        while (m_pos < m_in.size() && IsSpace(m_in[m_pos]))
            ++m_pos;
    }

    void newLine(std::size_t depth)
    {
        m_out += '\n';
        // Depth 3 gives 6 blanks; depth 32 and depth 40 both give 64.
        m_out.append(2 * std::min(depth, kMaxIndentLevels), ' ');
    }

    std::string_view m_in;
    std::size_t m_pos = 0;
    std::string m_out;
    std::vector<char> m_open;  // the brackets of the containers not closed yet
    bool m_openedMember = false;
    bool m_openedElement = false;
};

}  // namespace

std::optional<std::string> ReformatJson(std::string_view text)
{
    return Reformatter(text).run();
}
