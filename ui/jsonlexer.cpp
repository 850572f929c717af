#include "jsonlexer.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace {

// The style of QScintilla's JSON lexer for each kind of token.
constexpr std::array<char, 9> kStyles = {
    QsciLexerJSON::Default,        QsciLexerJSON::Number,   QsciLexerJSON::String,
    QsciLexerJSON::UnclosedString, QsciLexerJSON::Property, QsciLexerJSON::EscapeSequence,
    QsciLexerJSON::Operator,       QsciLexerJSON::Keyword,  QsciLexerJSON::Error,
};

// Styles kUndrawn every byte of a line past the first kDrawnBytes, from a character's start on.
void LeaveUndrawn(std::string_view text, std::span<char> styles)
{
    for (std::size_t lineStart = 0; lineStart < text.size();) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = text.size();
        std::size_t cut = lineStart + JsonLexer::kDrawnBytes;
        while (cut < lineEnd && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            ++cut;
        if (cut < lineEnd)
            std::fill(styles.begin() + static_cast<std::ptrdiff_t>(cut),
                      styles.begin() + static_cast<std::ptrdiff_t>(lineEnd), static_cast<char>(JsonLexer::kUndrawn));
        lineStart = lineEnd + 1;
    }
}

}  // namespace

JsonLexer::JsonLexer(QObject* parent) : QsciLexerCustom(parent) {}

const char* JsonLexer::language() const
{
    return m_json.language();
}

QString JsonLexer::description(int style) const
{
    return m_json.description(style);
}

QColor JsonLexer::defaultColor(int style) const
{
    return m_json.defaultColor(style);
}

QColor JsonLexer::defaultPaper(int style) const
{
    return m_json.defaultPaper(style);
}

QFont JsonLexer::defaultFont(int style) const
{
    return m_json.defaultFont(style);
}

bool JsonLexer::defaultEolFill(int style) const
{
    return m_json.defaultEolFill(style);
}

void JsonLexer::styleText(int start, int end)
{
    QsciScintilla* memo = editor();
    if (memo == nullptr || end <= start)
        return;
    // Whole lines, line ends included, from the start of the first: a line is read on its own.
    const long firstLine = memo->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
    const long lastLine = memo->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, end - 1);
    const long from = memo->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, firstLine);
    long to = memo->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, lastLine + 1);
    if (to < 0)
        to = memo->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const auto length = static_cast<std::size_t>(to - from);
    const auto* bytes = reinterpret_cast<const char*>(memo->SendScintilla(
        QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), static_cast<long>(length)));
    if (bytes == nullptr)
        return;
    // In pieces of whole lines, so that colouring 100 MB takes no 200 MB beside
    // it; pieces of megabytes, since each sends Scintilla's notice of new styles.
    constexpr std::size_t kPiece = 4 * 1024 * 1024;
    const std::string_view text(bytes, length);
    startStyling(static_cast<int>(from));
    for (std::size_t piece = 0; piece < length;) {
        std::size_t pieceEnd = length;
        if (length - piece > kPiece) {
            const std::size_t lineEnd = text.find('\n', piece + kPiece);
            pieceEnd = lineEnd == std::string_view::npos ? length : lineEnd + 1;
        }
        const std::size_t size = pieceEnd - piece;
        m_kinds.resize(size);
        m_styles.resize(size);
        ClassifyJsonText(text.substr(piece, size), m_kinds);
        for (std::size_t i = 0; i < size; ++i)
            m_styles[i] = kStyles[static_cast<std::size_t>(m_kinds[i])];
        LeaveUndrawn(text.substr(piece, size), m_styles);
        memo->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<unsigned long>(size), m_styles.data());
        piece = pieceEnd;
    }
}
