#include "generatedcodepanel.h"

#include "exacttextedit.h"
#include "messageline.h"
#include "named.h"
#include "objectnames.h"

#include <Qsci/qscilexercpp.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>

namespace {

// Code to read and copy: fixed width, no wrapping, and read-only so that a stray
// keystroke cannot make the copied text differ from what was generated. The C++
// lexer colours what Objective-C shares with C (comments, strings, numbers); it
// styles only the lines shown.
ExactTextEdit* NewCodeMemo(const char* name, QFrame* panel)
{
    auto* memo = Named(new ExactTextEdit(panel), name);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* lexer = new QsciLexerCPP(memo);
    lexer->setDefaultFont(fixed);
    lexer->setFont(fixed);
    memo->setLexer(lexer);
    memo->showLineNumbers();
    memo->setWrapMode(QsciScintilla::WrapNone);
    memo->setReadOnly(true);
    auto* margins = new QVBoxLayout(panel);
    margins->setContentsMargins(7, 7, 7, 7);
    margins->addWidget(memo);
    return memo;
}

// A caption and a Copy button over a memo, in the memo's own column.
QPushButton* AddCopyBar(QFrame* panel, const QString& caption, const char* name, const QString& button,
                        const QString& tip)
{
    auto* copy = Named(new QPushButton(button, panel), name);
    copy->setToolTip(tip);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(new QLabel(caption, panel));
    bar->addStretch(1);
    bar->addWidget(copy);
    static_cast<QBoxLayout*>(panel->layout())->insertLayout(0, bar);
    return copy;
}

}  // namespace

GeneratedCodePanel::GeneratedCodePanel(QWidget* parent)
    : QFrame(parent),
      optionsBar(Named(new QFrame(this), ObjectName::codeOptionsBar)),
      synthesizeBox(Named(new QCheckBox(tr("Auto-&synthesize properties"), optionsBar), ObjectName::synthesizeBox)),
      declareBox(Named(new QCheckBox(tr("&Declare property instances"), optionsBar), ObjectName::declareBox)),
      nullSafeBox(Named(new QCheckBox(tr("Null-safe &initializers"), optionsBar), ObjectName::nullSafeBox)),
      modernBox(Named(new QCheckBox(tr("Modern &Objective-C"), optionsBar), ObjectName::modernBox)),
      toDictionaryBox(Named(new QCheckBox(tr("Write &back to dictionaries"), optionsBar), ObjectName::toDictionaryBox)),
      valueSemanticsBox(Named(new QCheckBox(tr("Val&ue semantics"), optionsBar), ObjectName::valueSemanticsBox)),
      hazardLine(Named(new MessageLine(QStyle::SP_MessageBoxWarning, this), ObjectName::codeHazardLine)),
      splitter(Named(new QSplitter(Qt::Horizontal, this), ObjectName::codeSplitter)),
      headerSide(Named(new QFrame(splitter), ObjectName::headerSide)),
      headerEditor(NewCodeMemo(ObjectName::headerEditor, headerSide)),
      copyHeaderButton(AddCopyBar(headerSide, tr("Header"), ObjectName::copyHeaderButton, tr("Copy &header"),
                                  tr("Copy the whole header text"))),
      sourceSide(Named(new QFrame(splitter), ObjectName::sourceSide)),
      sourceEditor(NewCodeMemo(ObjectName::sourceEditor, sourceSide)),
      copySourceButton(AddCopyBar(sourceSide, tr("Implementation"), ObjectName::copySourceButton,
                                  tr("Copy i&mplementation"), tr("Copy the whole implementation text")))
{
    Named(this, ObjectName::codePanel);
    // Two rows of options: the code as the converter writes it, then what it adds.
    optionsBar->setFixedHeight(50);
    synthesizeBox->setMinimumWidth(169);
    headerEditor->setToolTip(tr("The header text: Save (Ctrl+S) writes it as ROOT.h"));
    sourceEditor->setToolTip(tr("The implementation text: Save (Ctrl+S) writes it as ROOT.m"));
    synthesizeBox->setToolTip(tr("Write an @synthesize line for every property"));
    declareBox->setToolTip(tr("Declare an instance variable for every property"));
    nullSafeBox->setToolTip(
        tr("Read a member that is null, missing or of another class as nil, 0 or NO instead of raising"));
    modernBox->setToolTip(tr("Annotate the header for Swift: nullable members, lightweight generics, instancetype"));
    toDictionaryBox->setToolTip(
        tr("Give each class dictionaryRepresentation, modelWithJSONData:error: and JSONDataWithError:"));
    valueSemanticsBox->setToolTip(
        tr("Make each class archivable (NSSecureCoding) and copyable (NSCopying), with isEqual:, hash and "
           "description from all its members"));
    auto* top = new QGridLayout(optionsBar);
    top->setContentsMargins(6, 4, 6, 4);
    top->setSpacing(0);
    QCheckBox* const rows[2][3] = {{synthesizeBox, declareBox, nullSafeBox},
                                   {modernBox, toDictionaryBox, valueSemanticsBox}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            top->addWidget(rows[row][column], row, column);
    }
    top->setColumnStretch(3, 1);
    // Says when the code will not compile or will lose data as it stands: a line
    // of its own under the options' bar, which keeps its height, so that the
    // three boxes leave the line the width.
    hazardLine->setToolTip(tr("Previous leads back to the names and types, where Fix all mends them"));
    hazardLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    hazardLine->setContentsMargins(6, 2, 6, 2);
    hazardLine->hide();

    // Neither memo's side of the splitter gets narrower than 20; the two share
    // the width, and a growing window keeps the proportion the user gave them.
    splitter->setHandleWidth(5);
    splitter->setChildrenCollapsible(false);
    headerSide->setMinimumWidth(20);
    sourceSide->setMinimumWidth(20);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({1, 1});

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(optionsBar);
    column->addWidget(hazardLine);
    column->addWidget(splitter, 1);
}
