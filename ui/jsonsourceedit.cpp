#include "jsonsourceedit.h"

#include "jsonreformat.h"
#include "qtstring.h"

#include <QMimeData>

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

}  // namespace

void JsonSourceEdit::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText()) {
        const QString text = source->text();
        if (HasLongLine(text)) {
            if (const std::optional<std::string> laidOut = ReformatJson(ToStdString(text))) {
                insertPlainText(ToQString(*laidOut));
                emit pasted(true);
                return;
            }
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
    emit pasted(false);
}
