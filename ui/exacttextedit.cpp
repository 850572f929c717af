#include "exacttextedit.h"

#include <QFontDatabase>

#include <algorithm>

namespace jsonvelmora {

ExactTextEdit::ExactTextEdit(QWidget* parent) : QsciScintilla(parent)
{
    setUtf8(true);
    // A paste keeps its line ends; Scintilla would turn them into the document's.
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 0L);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    setFont(fixed);
    setMarginsFont(fixed);
    setMarginWidth(1, 0);
}

void ExactTextEdit::setUtf8Text(std::string_view text)
{
    // A read-only document refuses every change, this one too.
    const long readOnly = SendScintilla(SCI_GETREADONLY);
    SendScintilla(SCI_SETREADONLY, 0L);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    changeText(std::max(text.size(), static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH))), [&] {
        SendScintilla(SCI_CLEARALL);
        SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(text.size()), text.data());
    });
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
    SendScintilla(SCI_SETREADONLY, readOnly);
    SendScintilla(SCI_GOTOPOS, 0L);
}

void ExactTextEdit::clear()
{
    setUtf8Text({});
}

std::string ExactTextEdit::utf8Text() const
{
    // The pointer is to the whole text in one piece, valid until the next change.
    const auto* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return std::string(bytes, static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH)));
}

void ExactTextEdit::showLineNumbers()
{
    setMarginLineNumbers(0, true);
    fitLineNumbers();
    connect(this, &QsciScintilla::linesChanged, this, &ExactTextEdit::fitLineNumbers);
}

void ExactTextEdit::fitLineNumbers()
{
    const int digits = static_cast<int>(QString::number(lines()).size());
    if (digits == m_digits)
        return;
    m_digits = digits;
    setMarginWidth(0, QString(digits + 1, QLatin1Char('0')));
}

void ExactTextEdit::replaceSelection(std::string_view text)
{
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_TARGETFROMSELECTION);
    const auto selected = static_cast<std::size_t>(SendScintilla(SCI_GETTARGETEND) - SendScintilla(SCI_GETTARGETSTART));
    // Scintilla asks for a pointer to the bytes even when there are none.
    const char* bytes = text.empty() ? "" : text.data();
    changeText(std::max(text.size(), selected),
               [&] { SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), bytes); });
    SendScintilla(SCI_GOTOPOS, SendScintilla(SCI_GETTARGETEND));
    SendScintilla(SCI_ENDUNDOACTION);
}

void ExactTextEdit::changeText(std::size_t bytes, const std::function<void()>& change)
{
    constexpr std::size_t kQuietChange = 1024 * 1024;
    if (bytes <= kQuietChange) {
        change();
        return;
    }
    const long mask = SendScintilla(SCI_GETMODEVENTMASK);
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    // None at all: a notice passes the mask by any of its flags, the action's too.
    SendScintilla(SCI_SETMODEVENTMASK, 0L);
    change();
    SendScintilla(SCI_SETMODEVENTMASK, mask);
    emit textChanged();
    if (SendScintilla(SCI_GETLINECOUNT) != lines)
        emit linesChanged();
}

}  // namespace jsonvelmora
