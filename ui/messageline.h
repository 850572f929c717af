#pragma once

#include <QLabel>
#include <QStyle>

namespace jsonvelmora {

// A line that tells of a failure and must not be overlooked: the style's
// warning or error icon before the text, and the text in the error colour.
// Shown and hidden as one label; text() is the message alone.
class MessageLine : public QLabel {
    Q_OBJECT

public:
    MessageLine(QStyle::StandardPixmap icon, QWidget* parent);

    // Qt's palette has no role for errors: a red that stands out from the
    // window colour, dark on a light window and light on a dark one.
    static QColor errorColor(const QPalette& palette);

    QLabel* icon() const { return m_icon; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLook();

    QStyle::StandardPixmap m_iconKind;
    QLabel* m_icon;
};

}  // namespace jsonvelmora
