/*
 * Turns a message into text by walking its pattern and putting each value in its hole,
 * recursively, since a value is a message too. Both text methods share append; a null translator
 * leaves patterns in English.
 */
#include "message.h"

namespace jsonvelmora {

Message::Message(const char* pattern, std::initializer_list<Message> values) : m_pattern(pattern), m_values(values) {}

std::string Message::text() const
{
    std::string out;
    append(out, nullptr);
    return out;
}

std::string Message::text(const Translator& translate) const
{
    std::string out;
    append(out, &translate);
    return out;
}

void Message::append(std::string& out, const Translator* translate) const
{
    if (m_pattern == nullptr) {
        out += m_verbatim;
        return;
    }
    const std::string pattern = translate != nullptr ? (*translate)(m_pattern) : std::string(m_pattern);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // "%1" gives hole 0. A character below '1' wraps to a huge number and matches no value, so
        // the '%' in "50% of" is copied as it is.
        const std::size_t hole = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1') : 9;
        if (c == '%' && hole < m_values.size()) {
            m_values[hole].append(out, translate);
            ++i;
        } else {
            out += c;
        }
    }
}

std::ostream& operator<<(std::ostream& out, const Message& message)
{
    return out << message.text();
}

}  // namespace jsonvelmora
