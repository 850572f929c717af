#pragma once

#include <Qsci/qsciscintilla.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace jsonvelmora {

// A text view over Scintilla: it stores the UTF-8 bytes it is given and lays out
// only the lines on screen. QTextDocument turns U+2029 into a paragraph break,
// no-break spaces into blanks in its plain text, and spends a block on every
// line; here every character, read or copied, is the one that went in, and a
// text of millions of lines costs its bytes, a style byte each and a line index.
class ExactTextEdit : public QsciScintilla {
    Q_OBJECT

public:
    explicit ExactTextEdit(QWidget* parent = nullptr);

    // Replaces the whole text with these UTF-8 bytes; nothing is left to undo.
    void setUtf8Text(std::string_view text);
    // The whole text as UTF-8, byte for byte.
    std::string utf8Text() const;
    // Empties the text, also of a read-only view.
    void clear() override;
    // Puts the line numbers in a margin that follows the number of lines.
    void showLineNumbers();

protected:
    // Replaces the selection with these bytes as one step to undo, the caret after them.
    void replaceSelection(std::string_view text);

private:
    void fitLineNumbers();
    // Makes a change of this many bytes (inserted or removed, the larger). A big
    // one is made without Scintilla's notices of modification, for which
    // QScintilla turns the whole text into a QString for the accessibility
    // interface (a third of the time a 10 MB paste takes, and 20 MB more); the
    // signals the notices give are sent after it.
    void changeText(std::size_t bytes, const std::function<void()>& change);

    int m_digits = 0;
};

}  // namespace jsonvelmora
