#pragma once

#include <QFrame>

#include <cstddef>

class QCheckBox;
class QLabel;
class QTabBar;

namespace jsonvelmora {

class JsonSourceEdit;

// The controls of the step Source JSON: the source editor, its word-wrap
// switch, the line that tells when a paste was reformatted, the bar that says
// why the text was rejected, and the tabs of the samples when there are several.
class SourcePanel : public QFrame {
    Q_OBJECT

public:
    explicit SourcePanel(QWidget* parent);

    // The reason shown over the editor and the place marked in it, both until the text changes.
    void showParseFault(const QString& reason, std::size_t line, std::size_t column);

    QLabel* caption;
    QLabel* reformattedNote;
    QCheckBox* wordWrapBox;
    QLabel* wrapHeldNote;  // says when the text is too big to wrap as the box asks
    QFrame* faultBar;
    QLabel* faultIcon;
    QLabel* faultReason;
    QTabBar* sampleTabs;  // shown only for several samples
    JsonSourceEdit* editor;

private:
    void showWrapHeld(bool heldOff);
    // The note's text for the text's size now.
    void sayWrapHeldSize();
};

}  // namespace jsonvelmora
