#pragma once

#include "objc/codeformats.h"

#include <QFrame>

#include <vector>

class QCheckBox;
class QPushButton;
class QSplitter;

namespace jsonvelmora {

class ExactTextEdit;
class MessageLine;

// The controls of the step Code: a check box per code option over the header
// text (left) and the implementation text (right), with a splitter between;
// above each text, a button that copies it.
class GeneratedCodePanel : public QFrame {
    Q_OBJECT

public:
    explicit GeneratedCodePanel(QWidget* parent);

    // The options as the boxes show them.
    CodeFormats codeOptions() const;
    // Shows the options in the boxes, without optionsChanged.
    void setCodeOptions(const CodeFormats& options);

signals:
    // The user turned an option.
    void optionsChanged();

private:
    // One per entry of kCodeOptions, in its order; made with the options' bar,
    // before the controls under it, so that Tab meets them in the same order.
    std::vector<QCheckBox*> m_optionBoxes;

public:
    QFrame* optionsBar;
    MessageLine* hazardLine;
    QSplitter* splitter;
    QFrame* headerSide;
    ExactTextEdit* headerEditor;
    QPushButton* copyHeaderButton;
    QFrame* sourceSide;
    ExactTextEdit* sourceEditor;
    QPushButton* copySourceButton;
};

}  // namespace jsonvelmora
