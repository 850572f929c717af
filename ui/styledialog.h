#pragma once

#include "objc/namingstyle.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace jsonvelmora {

// The naming style's choices: camel case names or names as they are, the class
// prefix, copy storage; and a line that says what OK would change.
class StyleDialog : public QDialog {
    Q_OBJECT

public:
    // preview: what the style would change, as a line the user reads.
    StyleDialog(QWidget* parent, const NamingStyle& start, std::function<QString(const NamingStyle&)> preview);

    // The style as the controls stand.
    NamingStyle style() const;

    QComboBox* namesCombo;
    QLineEdit* prefixField;
    QCheckBox* copyBox;
    QLabel* previewLine;
    QDialogButtonBox* buttons;

private:
    // The preview follows every change; a prefix that cannot start a class name stops OK.
    void showPreview();

    std::function<QString(const NamingStyle&)> m_preview;
};

// What a style's changes amount to: "Changes 8 names and 4 storage attributes".
QString stylePreviewText(int names, int storage);

}  // namespace jsonvelmora
