#pragma once

#include <QFrame>

class JsonSourceEdit;
class QCheckBox;
class QLabel;

// The controls of the step "原始JSON串": the source editor, its word-wrap
// switch, and the line that tells when a paste was reformatted.
class SourcePanel : public QFrame {
public:
    explicit SourcePanel(QWidget* parent);

    QLabel* lblJSONSource;
    QLabel* lblJSONSourceReformatted;
    QCheckBox* chkMemoJSONSourceWordWrap;
    JsonSourceEdit* mmoJSONSource;
};
