#include "jsonsourceedit.h"

#include "jsonlexer.h"
#include "json/jsonreformat.h"
#include "qtstring.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace jsonvelmora {

namespace {

// Counts characters, not bytes, only of the lines long enough in bytes.
bool hasLongLine(std::string_view text)
{
    constexpr auto kLongLine = static_cast<std::size_t>(JsonSourceEdit::kLongLine);
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = text.size();
        if (lineEnd - lineStart > kLongLine) {
            std::size_t characters = 0;
            for (std::size_t i = lineStart; i < lineEnd; ++i)
                characters += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
            if (characters > kLongLine)
                return true;
        }
        lineStart = lineEnd + 1;
    }
    return false;
}

std::size_t utf8Characters(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

// A paste of many megabytes takes a moment to lay out: the pointer says so meanwhile.
class BusyCursor {
public:
    explicit BusyCursor(bool busy) : m_busy(busy)
    {
        if (m_busy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        if (m_busy)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool m_busy;
};

}  // namespace

JsonSourceEdit::JsonSourceEdit(QWidget* parent) : ExactTextEdit(parent), m_lexer(new JsonLexer(this))
{
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_lexer->setDefaultFont(fixed);
    m_lexer->setFont(fixed);
    setLexer(m_lexer);
    SendScintilla(SCI_STYLESETVISIBLE, static_cast<unsigned long>(JsonLexer::kUndrawn), 0L);
    showLineNumbers();

    const QColor fault = faultColour(palette());
    setMarginWidth(1, 14);
    setMarginMarkerMask(1, (1 << kFaultMarker) | (1 << kFoldMarker));
    markerDefine(QsciScintilla::RightArrow, kFaultMarker);
    setMarkerBackgroundColor(fault, kFaultMarker);
    setMarkerForegroundColor(fault, kFaultMarker);
    indicatorDefine(QsciScintilla::SquiggleIndicator, kFaultIndicator);
    setIndicatorForegroundColor(fault, kFaultIndicator);
    const QColor note = palette().color(QPalette::PlaceholderText);
    markerDefine(QsciScintilla::ThreeDots, kFoldMarker);
    setMarkerForegroundColor(note, kFoldMarker);
    setMarkerBackgroundColor(note, kFoldMarker);
    SendScintilla(SCI_STYLESETFORE, static_cast<unsigned long>(kFoldNoteStyle), note);
    SendScintilla(SCI_STYLESETITALIC, static_cast<unsigned long>(kFoldNoteStyle), 1L);
    setAnnotationDisplay(AnnotationStandard);

    // Every change of the text, also one made without Scintilla's notices, ends a fault's mark.
    connect(this, &QsciScintilla::textChanged, this, &JsonSourceEdit::clearFault);
    // Also sent after a big change, which Scintilla makes without its notices.
    connect(this, &QsciScintilla::textChanged, this, &JsonSourceEdit::followTextSize);
    connect(this, &QsciScintilla::textChanged, this, &JsonSourceEdit::settleFolds);
    // Scintilla tells of a move of the caret while it paints: the line is shown
    // and coloured anew, and the caret brought into sight, once the paint is over.
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this] {
        if (!m_followQueued) {
            m_followQueued = true;
            QMetaObject::invokeMethod(this, &JsonSourceEdit::followCaret, Qt::QueuedConnection);
        }
    });
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int modificationType, const char*, int length) { textModified(modificationType, length); });
}

QColor JsonSourceEdit::faultColour(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128 ? QColor(0xef, 0x53, 0x50) : QColor(0xc6, 0x28, 0x28);
}

void JsonSourceEdit::keyPressEvent(QKeyEvent* event)
{
    // Scintilla's own key for a paste would insert the clipboard as it is.
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        paste();
        event->accept();
        return;
    }
    if (selectionHoldsUndrawn()) {
        const QString typed = event->text();
        const bool typing = !typed.isEmpty() && typed.front() >= QLatin1Char(' ') && typed.front() != QChar(0x7F) &&
                            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (event->matches(QKeySequence::Cut)) {
            cut();
        } else if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
            removeSelectedText();
        } else if (typing) {
            replaceSelection(toUtf8Bytes(typed).toStdString());
        } else {
            ExactTextEdit::keyPressEvent(event);
            return;
        }
        event->accept();
        return;
    }
    ExactTextEdit::keyPressEvent(event);
}

bool JsonSourceEdit::selectionHoldsUndrawn() const
{
    return m_lexer->leftUndrawn() && !isReadOnly() && SendScintilla(SCI_GETSELECTIONS) == 1 &&
           SendScintilla(SCI_GETSELECTIONEMPTY) == 0 && SendScintilla(SCI_SELECTIONISRECTANGLE) == 0;
}

void JsonSourceEdit::cut()
{
    if (!selectionHoldsUndrawn()) {
        ExactTextEdit::cut();
        return;
    }
    copy();
    replaceSelection({});
}

void JsonSourceEdit::removeSelectedText()
{
    if (!selectionHoldsUndrawn()) {
        ExactTextEdit::removeSelectedText();
        return;
    }
    replaceSelection({});
}

void JsonSourceEdit::paste()
{
    const long end = SendScintilla(SCI_GETLENGTH);
    const bool overWhole =
        end > 0 && SendScintilla(SCI_GETSELECTIONSTART) == 0 && SendScintilla(SCI_GETSELECTIONEND) == end;
    if (overWhole && mayReplaceText && !mayReplaceText())
        return;
    pasteText(QApplication::clipboard()->text());
}

// Inserted as bytes: Scintilla's paste would copy the text once more to turn its line ends.
void JsonSourceEdit::pasteText(const QString& given)
{
    // The UTF-8 bytes are read where Qt put them, and let go of once laid out:
    // of a 100 MB paste, a copy costs 100 MB and the time to fill it.
    QByteArray utf8 = toUtf8Bytes(given);
    std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const bool big = text.size() > static_cast<std::size_t>(kBigChange);
    const BusyCursor busy(big);
    bool reformatted = false;
    std::string laidOutText;
    if (hasLongLine(text)) {
        if (std::optional<std::string> laidOut = reformatJson(text, ReformatFaults::KeepRest); laidOut != text) {
            laidOutText = std::move(*laidOut);
            text = laidOutText;
            utf8.clear();
            reformatted = true;
        }
    }
    // Off before the text goes in: wrapping it would lay out all of it.
    if (big)
        applyWrap(m_wrapWanted, true);
    // A line still long wraps only once folded and coloured: to wrap it as the
    // text goes in, Scintilla would measure every character of it.
    const bool wrapAfter = wrapMode() != WrapNone && hasLongLine(text);
    if (wrapAfter)
        setWrapMode(WrapNone);
    // Nothing of a big paste is kept for undo: not the text replaced, nor a copy of this one.
    if (big)
        SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    const long firstLine = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETSELECTIONSTART));
    replaceSelection(text);
    if (big) {
        SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
        SendScintilla(SCI_EMPTYUNDOBUFFER);
    }
    foldLongLines(firstLine, SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS)));
    if (wrapAfter)
        setWrapMode(WrapWord);
    emit pasted(reformatted);
}

void JsonSourceEdit::foldLongLines(long firstLine, long lastLine)
{
    // Read in place for runs between line feeds: the lines of 100 MB of records
    // are too many to ask Scintilla one by one. A long run may still hold short
    // lines, ended by a lone carriage return: its lines are asked for.
    const auto* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    const auto start = static_cast<std::size_t>(SendScintilla(SCI_POSITIONFROMLINE, firstLine));
    const auto end = static_cast<std::size_t>(SendScintilla(SCI_GETLINEENDPOSITION, lastLine));
    for (std::size_t runStart = start; runStart < end;) {
        const void* feed = std::memchr(bytes + runStart, '\n', end - runStart);
        const std::size_t runEnd =
            feed == nullptr ? end : static_cast<std::size_t>(static_cast<const char*>(feed) - bytes);
        if (runEnd - runStart > static_cast<std::size_t>(kLongLine)) {
            const long last = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(runEnd));
            for (long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(runStart)); line <= last;
                 ++line) {
                const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, line);
                const long length = SendScintilla(SCI_GETLINEENDPOSITION, line) - lineStart;
                if (line > 0 && length > kLongLine)
                    foldLine(line,
                             utf8Characters(std::string_view(bytes + lineStart, static_cast<std::size_t>(length))));
            }
        }
        runStart = runEnd + 1;
    }
}

void JsonSourceEdit::foldLine(long line, std::size_t characters)
{
    SendScintilla(SCI_HIDELINES, line, line);
    // Coloured at once when the text may wrap, so that its bytes past the drawn
    // ones are not measured: wrapping lays out a hidden line too, and the
    // colouring comes only with a paint. Scintilla still colours the text from
    // where it stood, this line again with it.
    const long styledTo = SendScintilla(SCI_GETENDSTYLED);
    const long lineEnd = SendScintilla(SCI_GETLINEENDPOSITION, line);
    if (!m_tooBigToWrap && styledTo < lineEnd) {
        m_lexer->styleText(static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, line)), static_cast<int>(lineEnd));
        SendScintilla(SCI_STARTSTYLING, static_cast<unsigned long>(styledTo), 0L);
    }
    markerAdd(static_cast<int>(line - 1), kFoldMarker);
    annotate(static_cast<int>(line - 1),
             tr("Line %1 is folded: %L2 characters long. Go to Line (Ctrl+L) or a match of Find there shows it.")
                 .arg(line + 1)
                 .arg(static_cast<qulonglong>(characters)),
             kFoldNoteStyle);
    m_hasFolds = true;
}

bool JsonSourceEdit::lineFolded(long line) const
{
    return SendScintilla(SCI_GETLINEVISIBLE, line - 1) == 0;
}

void JsonSourceEdit::unfoldLine(long line)
{
    // An edit may have taken the line away, and left its marks on the line before.
    if (line < SendScintilla(SCI_GETLINECOUNT))
        SendScintilla(SCI_SHOWLINES, line, line);
    if (line > 0) {
        markerDelete(static_cast<int>(line - 1), kFoldMarker);
        clearAnnotations(static_cast<int>(line - 1));
    }
}

// The caret comes into a folded line by a search or a position set; the keys skip hidden lines.
void JsonSourceEdit::followCaret()
{
    m_followQueued = false;
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, caret);
    bool moved = false;
    if (m_hasFolds && SendScintilla(SCI_GETLINEVISIBLE, line) == 0) {
        unfoldLine(line);
        settleFolds();
        moved = true;
    }
    const long drawnStart = SendScintilla(SCI_POSITIONFROMLINE, line) + static_cast<long>(JsonLexer::kDrawnBytes);
    // Drawn anew only near the ends of what is drawn: colouring the line again lays it out again.
    constexpr long kQuarter = static_cast<long>(JsonLexer::kDrawnBytes) / 4;
    if (caret >= drawnStart && SendScintilla(SCI_GETLINEENDPOSITION, line) > drawnStart &&
        (caret < m_drawnFrom + kQuarter || caret > m_drawnTo - kQuarter)) {
        drawAroundCaret(caret);
        moved = true;
    }
    // The caret was placed where nothing was shown; a scroll alone leaves it
    // where it is. Of a long line wrapped, Scintilla's scroll to the caret
    // goes by the line's parts as they were before it was coloured anew: the
    // line is centred on the caret again once painted (and wrapped) anew.
    if (moved) {
        SendScintilla(SCI_SCROLLCARET);
        QMetaObject::invokeMethod(
            this,
            [this, line] {
                viewport()->repaint();
                centreLine(line);
            },
            Qt::QueuedConnection);
    }
}

void JsonSourceEdit::drawAroundCaret(long caret)
{
    const long half = static_cast<long>(JsonLexer::kDrawnBytes) / 2;
    m_drawnFrom = caret - half;
    m_drawnTo = caret + half;
    m_lexer->drawAlso(m_drawnFrom, m_drawnTo);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, caret);
    m_lexer->styleText(static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, line)),
                       static_cast<int>(SendScintilla(SCI_GETLINEENDPOSITION, line)));
}

void JsonSourceEdit::settleFolds()
{
    if (!m_hasFolds)
        return;
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    for (long marked = SendScintilla(SCI_MARKERNEXT, 0L, 1L << kFoldMarker); marked >= 0;
         marked = SendScintilla(SCI_MARKERNEXT, marked + 1, 1L << kFoldMarker)) {
        const long line = marked + 1;
        if (line >= lines || SendScintilla(SCI_GETLINEVISIBLE, line) != 0 ||
            SendScintilla(SCI_LINELENGTH, line) <= kLongLine)
            unfoldLine(line);
    }
    m_hasFolds = SendScintilla(SCI_MARKERNEXT, 0L, 1L << kFoldMarker) >= 0;
}

void JsonSourceEdit::setWordWrap(bool wanted)
{
    applyWrap(wanted, m_tooBigToWrap);
}

void JsonSourceEdit::applyWrap(bool wanted, bool tooBig)
{
    const bool heldOff = wrapHeldOff();
    m_wrapWanted = wanted;
    m_tooBigToWrap = tooBig;
    const WrapMode mode = wanted && !tooBig ? WrapWord : WrapNone;
    if (wrapMode() != mode)
        setWrapMode(mode);
    if (wrapHeldOff() != heldOff)
        emit wrapHeldOffChanged(wrapHeldOff());
}

// A text small again wraps again, as the user wants it.
void JsonSourceEdit::followTextSize()
{
    if (m_tooBigToWrap && SendScintilla(SCI_GETLENGTH) <= kBigChange)
        applyWrap(m_wrapWanted, false);
}

void JsonSourceEdit::textModified(int modificationType, int length)
{
    if (!(modificationType & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)))
        return;
    // Emptied once the user's action is over: Scintilla is still recording it now.
    if (length > kBigChange && (modificationType & SC_PERFORMED_USER) && !m_forgetQueued) {
        m_forgetQueued = true;
        QMetaObject::invokeMethod(this, &JsonSourceEdit::forgetHistory, Qt::QueuedConnection);
    }
}

void JsonSourceEdit::forgetHistory()
{
    m_forgetQueued = false;
    SendScintilla(SCI_EMPTYUNDOBUFFER);
}

void JsonSourceEdit::markFault(std::size_t line, std::size_t column)
{
    clearFault();
    const long lastLine = SendScintilla(SCI_GETLINECOUNT) - 1;
    const long faultLine = std::min(static_cast<long>(line) - 1, lastLine);
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, faultLine);
    const long lineEnd = SendScintilla(SCI_GETLINEENDPOSITION, faultLine);
    long at = lineEnd;
    if (column > 1) {
        // Zero when the line ends before; counts characters whatever their bytes.
        const long moved =
            SendScintilla(SCI_POSITIONRELATIVE, static_cast<unsigned long>(lineStart), static_cast<long>(column) - 1);
        if (moved > 0 && moved < lineEnd)
            at = moved;
    } else {
        at = lineStart;
    }
    unfoldLine(faultLine);
    SendScintilla(SCI_GOTOPOS, at);
    markerAdd(static_cast<int>(faultLine), kFaultMarker);
    if (at < lineEnd) {
        SendScintilla(SCI_SETINDICATORCURRENT, kFaultIndicator);
        SendScintilla(SCI_INDICATORFILLRANGE, static_cast<unsigned long>(at),
                      SendScintilla(SCI_POSITIONAFTER, at) - at);
    }
    m_faultMarked = true;
    centreLine(faultLine);
    // Showing the step's page and laying it out can scroll to the caret once
    // more, to put it at the edge: centred again once that is done.
    QMetaObject::invokeMethod(
        this,
        [this, faultLine] {
            if (m_faultMarked)
                centreLine(faultLine);
        },
        Qt::QueuedConnection);
}

void JsonSourceEdit::goToLine(long line)
{
    const long lastLine = SendScintilla(SCI_GETLINECOUNT) - 1;
    const long target = std::clamp(line - 1, 0L, lastLine);
    unfoldLine(target);
    SendScintilla(SCI_GOTOPOS, SendScintilla(SCI_POSITIONFROMLINE, target));
    centreLine(target);
}

// The line before the fault (often the one missing a comma) stays in sight.
// Of a line wrapped, the part the caret is on.
void JsonSourceEdit::centreLine(long line)
{
    long shown = SendScintilla(SCI_VISIBLEFROMDOCLINE, line);
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    if (SendScintilla(SCI_LINEFROMPOSITION, caret) == line) {
        const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, line);
        shown += (SendScintilla(SCI_POINTYFROMPOSITION, 0UL, caret) -
                  SendScintilla(SCI_POINTYFROMPOSITION, 0UL, lineStart)) /
                 std::max(1L, SendScintilla(SCI_TEXTHEIGHT, line));
    }
    const long onScreen = SendScintilla(SCI_LINESONSCREEN);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, std::max(0L, shown - onScreen / 2));
}

void JsonSourceEdit::clearFault()
{
    if (!m_faultMarked)
        return;
    m_faultMarked = false;
    markerDeleteAll(kFaultMarker);
    SendScintilla(SCI_SETINDICATORCURRENT, kFaultIndicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, 0UL, SendScintilla(SCI_GETLENGTH));
    emit faultCleared();
}

}  // namespace jsonvelmora
