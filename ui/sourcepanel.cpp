#include "sourcepanel.h"

#include "jsonsourceedit.h"
#include "named.h"
#include "qtstring.h"

#include "model/samplejson.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>

SourcePanel::SourcePanel(QWidget* parent)
    : QFrame(parent),
      lblJSONSource(Named(new QLabel(QStringLiteral("Paste source JSON text here"), this), "lblJSONSource")),
      lblJSONSourceReformatted(Named(
          new QLabel(QStringLiteral("Pasted text reformatted for editing: only white space between tokens changed"), this),
          "lblJSONSourceReformatted")),
      chkMemoJSONSourceWordWrap(Named(new QCheckBox(QStringLiteral("&Word wrap"), this), "chkMemoJSONSourceWordWrap")),
      mmoJSONSource(Named(new JsonSourceEdit(this), "mmoJSONSource"))
{
    setObjectName(QStringLiteral("pnlJSONSource"));
    // The note may be cut short in a narrow window, but never widens it.
    lblJSONSourceReformatted->setMinimumWidth(1);
    lblJSONSourceReformatted->hide();
    mmoJSONSource->setPlainText(ToQString(kSampleJSON));
    mmoJSONSource->setLineWrapMode(QPlainTextEdit::WidgetWidth);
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
    column->addWidget(mmoJSONSource, 1);
}
