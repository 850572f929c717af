#include "jsonreformat.h"

#include <algorithm>
#include <vector>

namespace jsonvelmora {

namespace {

// Deep documents would otherwise grow by two blanks per level on every line;
// past this depth lines stop moving right.
constexpr std::size_t kMaxIndentLevels = 32;
// A container whose one-line form fits in this many characters, with its
// indentation and key, stays on one line. Fewer lines read better, and a text document's
// cost grows with its number of lines.
constexpr std::size_t kLineWidth = 80;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Checks the text token by token, with its own stack so that any depth is fine.
// The first pass measures the one-line form of every container; the second
// writes the layout, keeping on one line each container that fits.
class Reformatter {
public:
    explicit Reformatter(std::string_view text) : m_in(text) {}

    std::optional<std::string> layOut(ReformatFaults faults)
    {
        const bool valid = run();
        if (!valid && faults == ReformatFaults::Refuse)
            return std::nullopt;
        m_measuring = false;
        m_pos = 0;
        m_containers = 0;
        m_open.clear();
        m_oneLineFrom = 0;
        m_openedMember = m_openedElement = false;
        m_out.reserve(m_in.size() + m_in.size() / 2);
        // Stops at the same fault: the containers still open there were never
        // measured to fit, so they are broken over lines.
        if (!run())
            keepRest();
        return std::move(m_out);
    }

private:
    // A container being measured: its number in text order, the width of its
    // indentation and key, and the length of its one-line form so far (in characters).
    struct Measure {
        std::size_t container;
        std::size_t lead;
        std::size_t length;
    };

    bool run()
    {
        enum class Expect { Value, Key, AfterValue };
        Expect expect = Expect::Value;
        for (;;) {
            startToken();
            if (expect == Expect::Value) {
                if (!value())
                    return false;
                expect = m_openedMember ? Expect::Key : (m_openedElement ? Expect::Value : Expect::AfterValue);
                m_openedMember = m_openedElement = false;
            } else if (expect == Expect::Key) {
                const std::size_t start = m_pos;
                if (!string())
                    return false;
                if (m_measuring)
                    m_keyLength = characters(m_in.substr(start, m_pos - start));
                startToken();
                if (!take(':'))
                    return false;
                put(": ");
                expect = Expect::Value;
            } else if (m_open.empty()) {
                break;
            } else if (take(',')) {
                put(",");
                lineBreakOrBlank();
                expect = m_open.back() == '{' ? Expect::Key : Expect::Value;
            } else if (take(m_open.back() == '{' ? '}' : ']')) {
                close(false);
            } else {
                return false;
            }
        }
        return m_pos == m_in.size();
    }

    bool value()
    {
        if (m_pos >= m_in.size())
            return false;
        const char c = m_in[m_pos];
        if (c == '{' || c == '[')
            return open(c);
        if (c == '"')
            return string();
        if (c == '-' || isDigit(c))
            return number();
        return literal("true") || literal("false") || literal("null");
    }

    // An empty container stays on its line; any other opens a deeper level.
    bool open(char bracket)
    {
        ++m_pos;
        const std::size_t container = m_containers++;
        if (m_measuring) {
            const bool member = !m_open.empty() && m_open.back() == '{';
            m_fits.push_back(false);
            m_measures.push_back({container, indent(m_open.size()) + (member ? m_keyLength + 2 : 0), 0});
        }
        m_open.push_back(bracket);
        put(std::string_view(&bracket, 1));
        skipSpace();
        if (take(bracket == '{' ? '}' : ']')) {
            close(true);
            return true;
        }
        if (!m_measuring && m_oneLineFrom == 0 && m_fits[container])
            m_oneLineFrom = m_open.size();
        lineBreak();
        (bracket == '{' ? m_openedMember : m_openedElement) = true;
        return true;
    }

    // The line break before a closing bracket goes back to the level outside.
    void close(bool empty)
    {
        const char bracket = m_open.back() == '{' ? '}' : ']';
        m_open.pop_back();
        if (!empty)
            lineBreak();
        put(std::string_view(&bracket, 1));
        if (m_measuring) {
            const Measure done = m_measures.back();
            m_measures.pop_back();
            m_fits[done.container] = done.lead + done.length <= kLineWidth;
            if (!m_measures.empty())
                m_measures.back().length += done.length;
        } else if (m_oneLineFrom > m_open.size()) {
            m_oneLineFrom = 0;
        }
    }

    bool string()
    {
        const std::size_t start = m_pos;
        if (!take('"'))
            return false;
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos++];
            if (c == '"') {
                put(m_in.substr(start, m_pos - start));
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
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
            if (m_pos >= m_in.size() || !isHexDigit(m_in[m_pos]))
                return false;
        }
        return true;
    }

    bool number()
    {
        const std::size_t start = m_pos;
        take('-');
        if (take('0')) {
            if (m_pos < m_in.size() && isDigit(m_in[m_pos]))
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
        put(m_in.substr(start, m_pos - start));
        return true;
    }

    bool digits()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_in.size() && isDigit(m_in[m_pos]))
            ++m_pos;
        return m_pos > start;
    }

    bool literal(std::string_view word)
    {
        if (m_in.substr(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        put(word);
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

    // The white space before a token is skipped; the token starts where a fault is reported.
    void startToken()
    {
        m_spaceFrom = m_pos;
        skipSpace();
        m_tokenStart = m_pos;
    }

    // The text from the fault on, as it is. The white space before the fault
    // stays unless the layout ended with some: two tokens never run together.
    void keepRest()
    {
        const bool spaced = !m_out.empty() && isSpace(m_out.back());
        m_out.append(m_in.substr(spaced ? m_tokenStart : m_spaceFrom));
    }

    void skipSpace()
    {
        while (m_pos < m_in.size() && isSpace(m_in[m_pos]))
            ++m_pos;
    }

    // UTF-8 characters: every byte but the continuation bytes 10xxxxxx.
    static std::size_t characters(std::string_view text)
    {
        return static_cast<std::size_t>(std::count_if(
            text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    }

    static std::size_t indent(std::size_t depth) { return 2 * std::min(depth, kMaxIndentLevels); }

    // Measured, or written.
    void put(std::string_view text)
    {
        if (!m_measuring)
            m_out.append(text);
        else if (!m_measures.empty())
            m_measures.back().length += characters(text);
    }

    bool oneLine() const { return m_measuring || m_oneLineFrom != 0; }

    // A new line at the indentation of the open containers, unless on one line.
    void lineBreak()
    {
        if (oneLine())
            return;
        m_out += '\n';
        m_out.append(indent(m_open.size()), ' ');
    }

    // After a comma: a new line, or a blank on one line.
    void lineBreakOrBlank()
    {
        if (oneLine())
            put(" ");
        else
            lineBreak();
    }

    std::string_view m_in;
    std::size_t m_pos = 0;
    std::size_t m_spaceFrom = 0;   // where the white space before the current token starts
    std::size_t m_tokenStart = 0;  // where the current token starts
    std::string m_out;
    std::vector<char> m_open;  // the brackets of the containers not closed yet
    bool m_measuring = true;
    std::size_t m_containers = 0;     // containers opened so far, in text order
    std::vector<Measure> m_measures;  // the open containers, while measuring
    std::vector<bool> m_fits;         // per container: its one-line form fits
    std::size_t m_oneLineFrom = 0;    // the depth of the container written on one line, 0 for none
    std::size_t m_keyLength = 0;      // of the last key, quotes included
    bool m_openedMember = false;
    bool m_openedElement = false;
};

}  // namespace

std::optional<std::string> reformatJson(std::string_view text, ReformatFaults faults)
{
    return Reformatter(text).layOut(faults);
}

}  // namespace jsonvelmora
