#pragma once

#include "exacttextedit.h"

// The source editor. A text editor stays usable with short lines only: a paste
// that brings a line longer than kLongLine and is JSON goes in reformatted over
// many lines, with only the white space between its tokens changed.
class JsonSourceEdit : public ExactTextEdit {
    Q_OBJECT

public:
    static constexpr qsizetype kLongLine = 64 * 1024;

    using ExactTextEdit::ExactTextEdit;

signals:
    // After every paste: whether the pasted text was reformatted.
    void pasted(bool reformatted);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
