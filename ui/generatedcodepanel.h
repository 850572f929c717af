#pragma once

#include <QFrame>

class ExactTextEdit;
class MessageLine;
class QCheckBox;
class QPushButton;
class QSplitter;

// The controls of the step "代码预览": the three code options over the header
// text (left) and the implementation text (right), with a splitter between;
// above each text, a button that copies it.
class GeneratedCodePanel : public QFrame {
public:
    explicit GeneratedCodePanel(QWidget* parent);

    QFrame* pnlGeneratedCodeTop;
    QCheckBox* chkSynthesizeProperties;
    QCheckBox* chkDeclareProperties;
    QCheckBox* chkNullSafeInitializers;
    MessageLine* lblCodeHazards;
    QSplitter* splGeneratedCode;
    QFrame* pnlGeneratedCodeLeft;
    ExactTextEdit* mmoGeneratedHeaderFile;
    QPushButton* btnCopyHeader;
    QFrame* pnlGeneratedCodeRight;
    ExactTextEdit* mmoGeneratedSourceFile;
    QPushButton* btnCopySource;
};
