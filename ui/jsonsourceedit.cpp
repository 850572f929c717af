#include "jsonsourceedit.h"

#include "model/jsonreformat.h"
#include "qtstring.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QTextBlock>

namespace {

bool HasLongLine(const QString& text)
{
    qsizetype lineStart = 0;
    while (lineStart < text.size()) {
        qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        if (lineEnd - lineStart > JsonSourceEdit::kLongLine)
            return true;
        lineStart = lineEnd + 1;
    }
    return false;
}

// A paste of megabytes takes the text document a few seconds to take in: the
// pointer says so meanwhile.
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

constexpr qsizetype kBigPaste = 1024 * 1024;

}  // namespace

JsonSourceEdit::JsonSourceEdit(QWidget* parent) : ExactTextEdit(parent)
{
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int added) { followLongLines(from, added); });
}

void JsonSourceEdit::followLongLines(int from, int added)
{
    if (document()->characterCount() <= kLongRun) {
        if (wordWrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere)
            setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return;
    }
    if (wordWrapMode() == QTextOption::WrapAnywhere)
        return;
    // Only the lines the change touched can have become long.
    for (QTextBlock line = document()->findBlock(from); line.isValid() && line.position() <= from + added;
         line = line.next()) {
        if (line.length() > kLongRun) {
            setWordWrapMode(QTextOption::WrapAnywhere);
            return;
        }
    }
}

void JsonSourceEdit::pasteText(const QString& text)
{
    QMimeData data;
    data.setText(text);
    insertFromMimeData(&data);
}

void JsonSourceEdit::insertFromMimeData(const QMimeData* source)
{
    QString text = source->hasText() ? source->text() : QString();
    const BusyCursor busy(text.size() > kBigPaste);
    // The text document takes U+2029 for a paragraph break, which would read back
    // as a line feed: a valid string holding it would be rejected, and text
    // outside strings would change. Its escape keeps a string's value as it is,
    // and anywhere else it stays as invalid as the raw character.
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\\u2029"));
    if (HasLongLine(text)) {
        if (const std::optional<std::string> laidOut = ReformatJson(ToStdString(text))) {
            insertPlainText(ToQString(*laidOut));
            emit pasted(true);
            return;
        }
    }
    insertPlainText(text);
    emit pasted(false);
}
