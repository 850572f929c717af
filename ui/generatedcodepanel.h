#pragma once

#include <QFrame>

class ExactTextEdit;
class MessageLine;
class QCheckBox;
class QPushButton;
class QSplitter;

// The controls of the step Code: the three code options over the header
// text (left) and the implementation text (right), with a splitter between;
// above each text, a button that copies it.
class GeneratedCodePanel : public QFrame {
    Q_OBJECT

public:
    explicit GeneratedCodePanel(QWidget* parent);

    QFrame* optionsBar;
    QCheckBox* synthesizeBox;
    QCheckBox* declareBox;
    QCheckBox* nullSafeBox;
    QCheckBox* modernBox;
    QCheckBox* toDictionaryBox;
    QCheckBox* valueSemanticsBox;
    MessageLine* hazardLine;
    QSplitter* splitter;
    QFrame* headerSide;
    ExactTextEdit* headerEditor;
    QPushButton* copyHeaderButton;
    QFrame* sourceSide;
    ExactTextEdit* sourceEditor;
    QPushButton* copySourceButton;
};
