#pragma once

#include "exacttextedit.h"

#include <cstddef>
#include <functional>

namespace jsonvelmora {

class JsonLexer;

// The source editor. A paste that brings a line longer than kLongLine goes in
// laid out over short lines (only the white space between tokens changed), up to
// the first fault when the text is not JSON: Scintilla lays out a whole line to
// show any of it, and a line of megabytes makes every keystroke slow.
//
// A change of more than kBigChange characters (a paste, a select-all delete)
// empties the undo history: it would otherwise keep every such text for an undo
// nobody asks of a text that size. A paste that big also holds word wrap off
// while the text stays that big: to wrap, Scintilla lays out every line of the
// text, not only those shown (a 10 MB text took over a minute). Word wrap as
// the user wants it is kept apart, and comes back with a smaller text.
//
// A line a paste brings that is still longer than kLongLine bytes (a long
// string, which no layout can break) comes in folded, but for the first line:
// hidden, with a note under the line before. Scintilla goes through every
// character of a line each time it draws it, so a line of 10 MB in view made
// every paint slow, a resize or a step shown again; hidden, it costs nothing.
// Its bytes stay in the text as they are; the line shows again once the caret
// is put in it (Go to Line, a fault there, a match of the find bar there).
// A line shown is drawn up to JsonLexer::kDrawnBytes, and around the caret.
//
// Scintilla takes the bytes not drawn for protected text and refuses a user's
// change of them: a change of a selection holding some (a delete, a cut,
// typing over it) is made here.
class JsonSourceEdit : public ExactTextEdit {
    Q_OBJECT

public:
    static constexpr qsizetype kLongLine = 64 * 1024;
    static constexpr int kBigChange = 1024 * 1024;
    // The marker and the indicator that show where the parser stopped.
    static constexpr int kFaultMarker = 1;
    static constexpr int kFaultIndicator = 8;
    // The marker beside the line a folded line follows, and the style of the note under it.
    static constexpr int kFoldMarker = 2;
    static constexpr int kFoldNoteStyle = 41;

    explicit JsonSourceEdit(QWidget* parent = nullptr);

    // The colour a fault is shown in, readable on the window's background.
    static QColor faultColour(const QPalette& palette);

    // Puts the caret on the character at this line and column (counted in
    // characters from 1; past the end, the end of the line or of the text),
    // shows that line in the middle of the view, and marks that line and
    // character until the text changes.
    void markFault(std::size_t line, std::size_t column);
    bool faultMarked() const { return m_faultMarked; }

    // Puts the caret at the start of this line (counted from 1, kept within the
    // text) and shows the line in the middle of the view.
    void goToLine(long line);

    // Wraps long lines at the view's width whenever the text is small enough.
    void setWordWrap(bool wanted);
    // Whether word wrap is wanted but held off because the text is too big.
    bool wrapHeldOff() const { return m_wrapWanted && m_tooBigToWrap; }

    // Whether this line (counted from 1) is folded.
    bool lineFolded(long line) const;

    // Puts text in at the cursor as a paste of it would, without the clipboard.
    void pasteText(const QString& text);

    // Asked before a paste replaces the whole text; false stops the paste.
    std::function<bool()> mayReplaceText;

public slots:
    void paste() override;
    void cut() override;
    void removeSelectedText() override;

signals:
    // After every paste: whether the pasted text was laid out anew.
    void pasted(bool reformatted);
    // The text changed under a marked fault, and the marks are gone.
    void faultCleared();
    // wrapHeldOff() changed.
    void wrapHeldOffChanged(bool heldOff);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void textModified(int modificationType, int length);
    void forgetHistory();
    void clearFault();
    // Scrolls so that this line (counted from 0) stands in the middle of the view.
    void centreLine(long line);
    void applyWrap(bool wanted, bool tooBig);
    void followTextSize();
    // Folds the long lines from this line to that one (counted from 0).
    void foldLongLines(long firstLine, long lastLine);
    void foldLine(long line, std::size_t characters);
    void unfoldLine(long line);
    // Shows the caret's line if folded, and draws the bytes around the caret.
    void followCaret();
    void drawAroundCaret(long caret);
    // Whether a change of the selection must be made here, past Scintilla's protection.
    bool selectionHoldsUndrawn() const;
    // Unfolds what an edit left no longer folded as it was, and drops its marks.
    void settleFolds();

    JsonLexer* m_lexer;
    bool m_forgetQueued = false;
    bool m_faultMarked = false;
    bool m_wrapWanted = false;
    bool m_tooBigToWrap = false;
    bool m_hasFolds = false;
    bool m_followQueued = false;
    long m_drawnFrom = 0;  // the bytes drawn around the caret
    long m_drawnTo = 0;
};

}  // namespace jsonvelmora
