/*
 * Builds and lays out the source editor with the notes, the fault bar and the sample tabs above
 * it, and connects the editor's signals to them. A rejected text goes through showParseFault,
 * which fills the bar and marks the place; the editor's faultCleared signal hides the bar again.
 * The check box drives wrapping, and the editor reports through wrapHeldOffChanged when it holds
 * wrapping off, which shows a note with the text's size.
 */
#include "sourcepanel.h"

#include "jsonsourceedit.h"
#include "named.h"
#include "objectnames.h"
#include "qtstring.h"

#include "json/samplejson.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

namespace jsonvelmora {

namespace {

// The warning icon and the reason beside it, in the colour of the marks in the editor.
void setUpFaultBar(QFrame* bar, QLabel* icon, QLabel* reason, const QColor& colour)
{
    const int size = bar->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, bar);
    icon->setPixmap(bar->style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, bar).pixmap(size, size));
    // As plain text, a character such as < in a reason shows as it is instead of starting markup.
    reason->setTextFormat(Qt::PlainText);
    // Ignored makes the layout disregard the width the text would like, so a long reason cannot
    // widen the window.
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

// Members are initialised in the order the class declares them: faultBar has to come before
// faultIcon and faultReason, which take it as their parent.
SourcePanel::SourcePanel(QWidget* parent)
    : QFrame(parent),
      caption(named(new QLabel(tr("Paste source JSON text here"), this), ObjectName::sourceCaption)),
      reformattedNote(
          named(new QLabel(tr("Pasted text reformatted for editing: only white space between tokens changed"), this),
                ObjectName::reformattedNote)),
      wordWrapBox(named(new QCheckBox(tr("&Word wrap"), this), ObjectName::wordWrapBox)),
      wrapHeldNote(named(new QLabel(this), ObjectName::wrapHeldNote)),
      faultBar(named(new QFrame(this), ObjectName::sourceFaultBar)),
      faultIcon(named(new QLabel(faultBar), ObjectName::sourceFaultIcon)),
      faultReason(named(new QLabel(faultBar), ObjectName::sourceFaultReason)),
      sampleTabs(named(new QTabBar(this), ObjectName::sampleTabs)),
      editor(named(new JsonSourceEdit(this), ObjectName::jsonEditor))
{
    named(this, ObjectName::sourcePanel);
    // The note may be cut short in a narrow window, but never widens it.
    reformattedNote->setMinimumWidth(1);
    reformattedNote->hide();
    setUpFaultBar(faultBar, faultIcon, faultReason, JsonSourceEdit::faultColour(palette()));
    // Put in before the connections below, so none of their slots runs for the built-in sample.
    editor->setUtf8Text(kSampleJSON);
    // The box is not yet connected to the editor, so the editor is told of the starting state
    // separately.
    wordWrapBox->setChecked(true);
    editor->setWordWrap(true);
    // The box is the user's alone; the note says when the text holds wrapping off.
    connect(wordWrapBox, &QCheckBox::toggled, editor, &JsonSourceEdit::setWordWrap);
    connect(editor, &JsonSourceEdit::wrapHeldOffChanged, this, &SourcePanel::showWrapHeld);
    // Wrap is held off before a big paste goes in: the size is said once it is in, and as it changes.
    connect(editor, &QsciScintilla::textChanged, this, [this] {
        if (editor->wrapHeldOff())
            sayWrapHeldSize();
    });
    wrapHeldNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    wrapHeldNote->setWordWrap(true);
    wrapHeldNote->hide();
    connect(editor, &JsonSourceEdit::faultCleared, faultBar, &QWidget::hide);
    editor->setToolTip(tr("The JSON text: paste it, open a file (Ctrl+O) or drop one on the window"));
    wordWrapBox->setToolTip(tr("Wrap long lines at the memo's width"));
    sampleTabs->setDocumentMode(true);
    sampleTabs->setTabsClosable(true);
    sampleTabs->setExpanding(false);
    sampleTabs->setToolTip(tr("The samples of one API, whose members merge into one model"));
    // The tab bar makes its scroll buttons itself and gives no access to them, so they are found
    // by type among its children.
    for (QToolButton* scroll : sampleTabs->findChildren<QToolButton*>())
        scroll->setToolTip(tr("Show the samples beyond the tabs in view"));
    sampleTabs->hide();

    auto* top = new QHBoxLayout;
    top->setContentsMargins(1, 0, 2, 0);
    top->addWidget(caption);
    top->addSpacing(16);
    top->addWidget(reformattedNote);
    top->addStretch(1);
    top->addWidget(wordWrapBox);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(7, 4, 7, 7);
    column->setSpacing(3);
    column->addLayout(top);
    column->addWidget(wrapHeldNote);
    column->addWidget(faultBar);
    column->addWidget(sampleTabs);
    // The stretch gives the editor the height the rows above leave; hidden rows take none.
    column->addWidget(editor, 1);
}

void SourcePanel::showParseFault(const QString& reason, std::size_t line, std::size_t column)
{
    faultReason->setText(reason);
    faultBar->show();
    editor->markFault(line, column);
}

void SourcePanel::showWrapHeld(bool heldOff)
{
    // The size is set before the note shows, so it does not appear with the size of an earlier
    // text.
    sayWrapHeldSize();
    wrapHeldNote->setVisible(heldOff);
}

void SourcePanel::sayWrapHeldSize()
{
    // length() counts bytes, not characters: 1,500,000 of them make 1.43, shown as 1.4.
    const double megabytes = static_cast<double>(editor->length()) / (1024 * 1024);
    wrapHeldNote->setText(QCoreApplication::translate("jsonvelmora::SourcePanel",
                                                      "Word wrap is paused for this text: to wrap, the memo lays out "
                                                      "all %1 MB of it at once. It comes back for a text under 1 MB.")
                              .arg(megabytes, 0, 'f', 1));
}

}  // namespace jsonvelmora
