#pragma once

#include <QPlainTextEdit>

// A plain text editor whose text, read or copied, holds exactly the characters
// it shows. QTextDocument's plain text turns no-break spaces into blanks and
// line separators (U+2028) into line feeds: that would change a JSON key the
// user pasted, reject a valid string, or make copied code differ from what was
// generated.
class ExactTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

    // The lines joined by line feeds, none after the last; every other character as it is.
    QString exactText() const;

protected:
    QMimeData* createMimeDataFromSelection() const override;
};
