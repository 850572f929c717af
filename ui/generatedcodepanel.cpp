#include "generatedcodepanel.h"

#include "exacttextedit.h"
#include "messageline.h"
#include "named.h"

#include <Qsci/qscilexercpp.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QFontDatabase>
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
      pnlGeneratedCodeTop(Named(new QFrame(this), "pnlGeneratedCodeTop")),
      chkSynthesizeProperties(Named(new QCheckBox(QStringLiteral("Auto-&synthesize properties"), pnlGeneratedCodeTop),
                                    "chkSynthesizeProperties")),
      chkDeclareProperties(Named(new QCheckBox(QStringLiteral("&Declare property instances"), pnlGeneratedCodeTop),
                                 "chkDeclareProperties")),
      chkNullSafeInitializers(Named(new QCheckBox(QStringLiteral("Null-safe &initializers"), pnlGeneratedCodeTop),
                                    "chkNullSafeInitializers")),
      lblCodeHazards(Named(new MessageLine(QStyle::SP_MessageBoxWarning, this), "lblCodeHazards")),
      splGeneratedCode(Named(new QSplitter(Qt::Horizontal, this), "splGeneratedCode")),
      pnlGeneratedCodeLeft(Named(new QFrame(splGeneratedCode), "pnlGeneratedCodeLeft")),
      mmoGeneratedHeaderFile(NewCodeMemo("mmoGeneratedHeaderFile", pnlGeneratedCodeLeft)),
      btnCopyHeader(AddCopyBar(pnlGeneratedCodeLeft, QStringLiteral("Header"), "btnCopyHeader",
                               QStringLiteral("Copy &header"), QStringLiteral("Copy the whole header text"))),
      pnlGeneratedCodeRight(Named(new QFrame(splGeneratedCode), "pnlGeneratedCodeRight")),
      mmoGeneratedSourceFile(NewCodeMemo("mmoGeneratedSourceFile", pnlGeneratedCodeRight)),
      btnCopySource(AddCopyBar(pnlGeneratedCodeRight, QStringLiteral("Implementation"), "btnCopySource",
                               QStringLiteral("Copy i&mplementation"),
                               QStringLiteral("Copy the whole implementation text")))
{
    setObjectName(QStringLiteral("pnlGeneratedCode"));
    pnlGeneratedCodeTop->setFixedHeight(27);
    chkSynthesizeProperties->setMinimumWidth(169);
    mmoGeneratedHeaderFile->setToolTip(QStringLiteral("The header text: Save (Ctrl+S) writes it as ROOT.h"));
    mmoGeneratedSourceFile->setToolTip(QStringLiteral("The implementation text: Save (Ctrl+S) writes it as ROOT.m"));
    chkSynthesizeProperties->setToolTip(QStringLiteral("Write an @synthesize line for every property"));
    chkDeclareProperties->setToolTip(QStringLiteral("Declare an instance variable for every property"));
    chkNullSafeInitializers->setToolTip(
        QStringLiteral("Read a member that is null, missing or of another class as nil, 0 or NO instead of raising"));
    auto* top = new QHBoxLayout(pnlGeneratedCodeTop);
    top->setContentsMargins(6, 4, 6, 4);
    top->setSpacing(0);
    top->addWidget(chkSynthesizeProperties);
    top->addWidget(chkDeclareProperties);
    top->addWidget(chkNullSafeInitializers);
    top->addStretch(1);
    // Says when the code will not compile or will lose data as it stands: a line
    // of its own under the options' bar, which keeps its height, so that the
    // three boxes leave the line the width.
    lblCodeHazards->setToolTip(QStringLiteral("Previous leads back to the names and types, where Fix all mends them"));
    lblCodeHazards->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblCodeHazards->setContentsMargins(6, 2, 6, 2);
    lblCodeHazards->hide();

    // Neither memo's side of the splitter gets narrower than 20; the two share
    // the width, and a growing window keeps the proportion the user gave them.
    splGeneratedCode->setHandleWidth(5);
    splGeneratedCode->setChildrenCollapsible(false);
    pnlGeneratedCodeLeft->setMinimumWidth(20);
    pnlGeneratedCodeRight->setMinimumWidth(20);
    splGeneratedCode->setStretchFactor(0, 1);
    splGeneratedCode->setStretchFactor(1, 1);
    splGeneratedCode->setSizes({1, 1});

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pnlGeneratedCodeTop);
    column->addWidget(lblCodeHazards);
    column->addWidget(splGeneratedCode, 1);
}
