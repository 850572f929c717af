#pragma once

#include <QFrame>

class ExactTextEdit;
class QCheckBox;
class QSplitter;

// The controls of the step "代码预览": the two code options over the header
// text (left) and the implementation text (right), with a splitter between.
class GeneratedCodePanel : public QFrame {
public:
    explicit GeneratedCodePanel(QWidget* parent);

    QFrame* pnlGeneratedCodeTop;
    QCheckBox* chkSynthesizeProperties;
    QCheckBox* chkDeclareProperties;
    QSplitter* splGeneratedCode;
    QFrame* pnlGeneratedCodeLeft;
    ExactTextEdit* mmoGeneratedHeaderFile;
    QFrame* pnlGeneratedCodeRight;
    ExactTextEdit* mmoGeneratedSourceFile;
};
