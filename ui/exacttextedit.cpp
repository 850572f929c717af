#include "exacttextedit.h"

#include <QMimeData>
#include <QTextDocumentFragment>

namespace {

// Raw text separates lines with the paragraph separator; nothing else is changed.
QString WithLineFeeds(QString raw)
{
    return raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

}  // namespace

QString ExactTextEdit::exactText() const
{
    return WithLineFeeds(document()->toRawText());
}

QMimeData* ExactTextEdit::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(WithLineFeeds(textCursor().selection().toRawText()));
    return data;
}
