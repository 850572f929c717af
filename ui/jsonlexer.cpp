#include "jsonlexer.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace jsonvelmora {

namespace {

// The style of QScintilla's JSON lexer for each kind of token.
constexpr std::array<char, 9> kStyles = {
    QsciLexerJSON::Default,        QsciLexerJSON::Number,   QsciLexerJSON::String,
    QsciLexerJSON::UnclosedString, QsciLexerJSON::Property, QsciLexerJSON::EscapeSequence,
    QsciLexerJSON::Operator,       QsciLexerJSON::Keyword,  QsciLexerJSON::Error,
};

bool continues(std::string_view text, std::size_t at)
{
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// Styles kUndrawn every byte of a line past the first kDrawnBytes but those
// from alsoFrom to alsoTo (counted in text), each range widened to whole
// characters; whether it left any byte undrawn.
bool leaveUndrawn(std::string_view text, std::span<char> styles, std::size_t alsoFrom, std::size_t alsoTo)
{
    while (continues(text, alsoFrom) && alsoFrom > 0)
        --alsoFrom;
    while (continues(text, alsoTo))
        ++alsoTo;
    const auto undraw = [&](std::size_t from, std::size_t to) {
        if (from < to)
            std::fill(styles.begin() + static_cast<std::ptrdiff_t>(from),
                      styles.begin() + static_cast<std::ptrdiff_t>(to), static_cast<char>(JsonLexer::kUndrawn));
    };
    bool left = false;
    for (std::size_t lineStart = 0; lineStart < text.size();) {
        // Scintilla ends a line at a carriage return too. Not find_first_of,
        // which looks each byte up in the set with a call of its own.
        const auto lineEnd =
            static_cast<std::size_t>(std::find_if(text.begin() + static_cast<std::ptrdiff_t>(lineStart), text.end(),
                                                  [](char byte) { return byte == '\n' || byte == '\r'; }) -
                                     text.begin());
        std::size_t cut = lineStart + JsonLexer::kDrawnBytes;
        while (continues(text, cut))
            ++cut;
        if (cut < lineEnd) {
            undraw(cut, std::clamp(alsoFrom, cut, lineEnd));
            undraw(std::clamp(alsoTo, cut, lineEnd), lineEnd);
            left = true;
        }
        lineStart = lineEnd + 1;
    }
    return left;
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

void JsonLexer::drawAlso(long from, long to)
{
    m_alsoFrom = from;
    m_alsoTo = to;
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
        classifyJsonText(text.substr(piece, size), m_kinds);
        for (std::size_t i = 0; i < size; ++i)
            m_styles[i] = kStyles[static_cast<std::size_t>(m_kinds[i])];
        // The range drawn too, counted from the piece's start; empty when it lies before.
        const auto pieceStart = static_cast<long>(piece) + from;
        const auto alsoFrom = static_cast<std::size_t>(std::max(m_alsoFrom - pieceStart, 0L));
        const auto alsoTo = static_cast<std::size_t>(std::max(m_alsoTo - pieceStart, 0L));
        m_leftUndrawn = leaveUndrawn(text.substr(piece, size), m_styles, alsoFrom, alsoTo) || m_leftUndrawn;
        memo->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<unsigned long>(size), m_styles.data());
        piece = pieceEnd;
    }
}

}  // namespace jsonvelmora
