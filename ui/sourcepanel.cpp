#include "sourcepanel.h"

#include "jsonsourceedit.h"
#include "named.h"
#include "qtstring.h"

#include "model/samplejson.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QStyle>

namespace {

// The warning icon and the reason beside it, in the colour of the marks in the editor.
void SetUpFaultBar(QFrame* bar, QLabel* icon, QLabel* reason, const QColor& colour)
{
    const int size = bar->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, bar);
    icon->setPixmap(bar->style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, bar).pixmap(size, size));
    reason->setTextFormat(Qt::PlainText);
    reason->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A long reason wraps rather than running past the window's edge.
    reason->setWordWrap(true);
    QPalette palette = reason->palette();
    palette.setColor(QPalette::WindowText, colour);
    reason->setPalette(palette);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(1, 0, 2, 0);
    row->setSpacing(4);
    row->addWidget(icon);
    row->addWidget(reason, 1);
    bar->hide();
}

}  // namespace

SourcePanel::SourcePanel(QWidget* parent)
    : QFrame(parent),
      lblJSONSource(Named(new QLabel(QStringLiteral("Paste source JSON text here"), this), "lblJSONSource")),
      lblJSONSourceReformatted(Named(
          new QLabel(QStringLiteral("Pasted text reformatted for editing: only white space between tokens changed"), this),
          "lblJSONSourceReformatted")),
      chkMemoJSONSourceWordWrap(Named(new QCheckBox(QStringLiteral("&Word wrap"), this), "chkMemoJSONSourceWordWrap")),
      pnlJSONSourceError(Named(new QFrame(this), "pnlJSONSourceError")),
      imgJSONSourceError(Named(new QLabel(pnlJSONSourceError), "imgJSONSourceError")),
      lblJSONSourceError(Named(new QLabel(pnlJSONSourceError), "lblJSONSourceError")),
      mmoJSONSource(Named(new JsonSourceEdit(this), "mmoJSONSource"))
{
    setObjectName(QStringLiteral("pnlJSONSource"));
    // The note may be cut short in a narrow window, but never widens it.
    lblJSONSourceReformatted->setMinimumWidth(1);
    lblJSONSourceReformatted->hide();
    SetUpFaultBar(pnlJSONSourceError, imgJSONSourceError, lblJSONSourceError,
                  JsonSourceEdit::faultColour(palette()));
    mmoJSONSource->setUtf8Text(kSampleJSON);
    mmoJSONSource->setWrapMode(QsciScintilla::WrapWord);
    connect(mmoJSONSource, &JsonSourceEdit::faultCleared, pnlJSONSourceError, &QWidget::hide);
    connect(mmoJSONSource, &JsonSourceEdit::wrapTurnedOff, chkMemoJSONSourceWordWrap,
            [this] { chkMemoJSONSourceWordWrap->setChecked(false); });
    mmoJSONSource->setToolTip(QStringLiteral("The JSON text: paste it, open a file (Ctrl+O) or drop one on the window"));
    chkMemoJSONSourceWordWrap->setToolTip(QStringLiteral("Wrap long lines at the memo's width"));

    auto* top = new QHBoxLayout;
    top->setContentsMargins(1, 0, 2, 0);
    top->addWidget(lblJSONSource);
    top->addSpacing(16);
    top->addWidget(lblJSONSourceReformatted);
    top->addStretch(1);
    top->addWidget(chkMemoJSONSourceWordWrap);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(7, 4, 7, 7);
    column->setSpacing(3);
    column->addLayout(top);
    column->addWidget(pnlJSONSourceError);
    column->addWidget(mmoJSONSource, 1);
}

void SourcePanel::ShowParseFault(const QString& reason, std::size_t line, std::size_t column)
{
    lblJSONSourceError->setText(reason);
    pnlJSONSourceError->show();
    mmoJSONSource->markFault(line, column);
}
