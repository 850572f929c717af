#pragma once

#include "exacttextedit.h"

// The source editor. A text editor stays usable with short lines only: a paste
// that brings a line longer than kLongLine and is JSON goes in reformatted over
// many lines, with only the white space between its tokens changed.
//
// It wraps lines at word boundaries, or anywhere in a run too long for the
// width. Qt searches a long run without a break opportunity anew for every line
// it makes, so a text holding a line longer than kLongRun (a base64 string of
// a megabyte took 47 s) wraps anywhere until the text is small again.
class JsonSourceEdit : public ExactTextEdit {
    Q_OBJECT

public:
    static constexpr qsizetype kLongLine = 64 * 1024;
    static constexpr int kLongRun = 16 * 1024;

    explicit JsonSourceEdit(QWidget* parent = nullptr);

    // Puts text in at the cursor as a paste of it would, without the clipboard.
    void pasteText(const QString& text);

signals:
    // After every paste: whether the pasted text was reformatted.
    void pasted(bool reformatted);

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Chooses the wrapping after a change of the characters from `from` on.
    void followLongLines(int from, int added);
};
