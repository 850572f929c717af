/*
 * Shows a message as a label with the style's icon as a child in its left margin; construction and
 * style changes both set icon, margin and colour through applyLook, and a resize re-centres the
 * icon.
 */
#include "messageline.h"

#include <QEvent>

namespace jsonvelmora {

namespace {

constexpr int kGap = 5;

int iconExtent(const QWidget* widget)
{
    return widget->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, widget);
}

}  // namespace

MessageLine::MessageLine(QStyle::StandardPixmap icon, QWidget* parent)
    : QLabel(parent),
      m_iconKind(icon),
      m_icon(new QLabel(this))
{
    // Markup in a message shows as typed.
    setTextFormat(Qt::PlainText);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyLook();
}

QColor MessageLine::errorColor(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() >= 128 ? QColor(0xB0, 0x00, 0x20) : QColor(0xFF, 0x8A, 0x80);
}

void MessageLine::applyLook()
{
    const int extent = iconExtent(this);
    m_icon->setPixmap(style()->standardIcon(m_iconKind, nullptr, this).pixmap(extent, extent));
    m_icon->resize(extent, extent);
    // No layout places the icon, so the margin keeps the text off it: 16 pixels of icon give 21.
    setContentsMargins(extent + kGap, 0, 0, 0);
    setMinimumHeight(extent);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, errorColor(colours));
    setPalette(colours);
}

void MessageLine::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // Reacting to PaletteChange too would re-enter through applyLook's own setPalette.
    if (event->type() == QEvent::StyleChange)
        applyLook();
}

void MessageLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    m_icon->move(0, (height() - m_icon->height()) / 2);
}

}  // namespace jsonvelmora
