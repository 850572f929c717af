#pragma once

#include "json/jsontokenkinds.h"

#include <Qsci/qscilexercustom.h>
#include <Qsci/qscilexerjson.h>

#include <cstddef>
#include <vector>

namespace jsonvelmora {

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
// not drawn. The bytes around one place the editor names (where its caret
// is) are drawn too.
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

    // Draws these bytes too (positions in the text) when they lie past a line's drawn start.
    void drawAlso(long from, long to);
    // Whether any byte has been left undrawn since the lexer began.
    bool leftUndrawn() const { return m_leftUndrawn; }

private:
    QsciLexerJSON m_json;  // the styles and colours this lexer takes over
    std::vector<JsonTokenKind> m_kinds;
    std::vector<char> m_styles;
    long m_alsoFrom = 0;
    long m_alsoTo = 0;
    bool m_leftUndrawn = false;
};

}  // namespace jsonvelmora
