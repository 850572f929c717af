#pragma once

#include "json/jsontokenkinds.h"

#include <Qsci/qscilexercustom.h>
#include <Qsci/qscilexerjson.h>

#include <cstddef>
#include <vector>

// Colours JSON as QScintilla's own JSON lexer does, with its styles and
// colours, but line by line: its lexer carries a state from the text's start,
// so showing the end of a pasted 10 MB text meant colouring every byte before
// it with it (0.3 s; 4 s for 100 MB), where this one takes a tenth of that.
//
// A line's bytes past kDrawnBytes take the style kUndrawn, which the editor
// keeps from being drawn, as editors of big files stop drawing a line after
// some thousands of characters: to show any of a line Scintilla measures
// every character of it in every style that is drawn (a line of one 10 MB
// string took 4 s each time it came into view), and skips those of a style
// not drawn.
class JsonLexer : public QsciLexerCustom {
    Q_OBJECT

public:
    static constexpr std::size_t kDrawnBytes = 10000;
    static constexpr int kUndrawn = 40;  // past Scintilla's own styles, 32 to 39

    explicit JsonLexer(QObject* parent = nullptr);

    const char* language() const override;
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;
    bool defaultEolFill(int style) const override;

    void styleText(int start, int end) override;

private:
    QsciLexerJSON m_json;  // the styles and colours this lexer takes over
    std::vector<JsonTokenKind> m_kinds;
    std::vector<char> m_styles;
};
