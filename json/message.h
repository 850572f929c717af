#pragma once

#include "windowtext.h"

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace jsonvelmora {

// A text for the user, kept as its pattern and values so that the converter
// says it in English and the window in the user's language. The pattern is
// English with holes %1 to %9, marked WINDOW_TEXT("CoreMessage", …) where it is
// written so that the translators see it; a value is shown as it is (a key, a
// name, a number) or is a message of its own, said in the same language.
class Message {
public:
    // Gives a pattern in the reader's language; the pattern itself for English.
    using Translator = std::function<std::string(const char* pattern)>;

    Message() = default;
    // A message of a pattern and the values of its holes, in order.
    Message(const char* pattern, std::initializer_list<Message> values);
    explicit Message(const char* pattern) : m_pattern(pattern) {}
    // A value shown as it is, in every language.
    Message(std::string verbatim) : m_verbatim(std::move(verbatim)) {}

    bool empty() const { return m_pattern == nullptr && m_verbatim.empty(); }
    // The message in English.
    std::string text() const;
    // The message in the language translate gives; a value is put in once, as it is.
    std::string text(const Translator& translate) const;

private:
    void append(std::string& out, const Translator* translate) const;

    const char* m_pattern = nullptr;  // null: the message is m_verbatim
    std::string m_verbatim;
    std::vector<Message> m_values;
};

// Writes the message in English.
std::ostream& operator<<(std::ostream& out, const Message& message);

}  // namespace jsonvelmora
