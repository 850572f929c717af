#include "generatedcodepanel.h"

#include "exacttextedit.h"
#include "messageline.h"
#include "named.h"
#include "objectnames.h"

#include "objc/codeoptions.h"

#include <Qsci/qscilexercpp.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>

#include <cstddef>
#include <string>
#include <string_view>

namespace jsonvelmora {

namespace {

constexpr int kBoxesInARow = 3;

// Code to read and copy: fixed width, no wrapping, and read-only so that a stray
// keystroke cannot make the copied text differ from what was generated. The C++
// lexer colours what Objective-C shares with C (comments, strings, numbers); it
// styles only the lines shown.
ExactTextEdit* newCodeMemo(const char* name, QFrame* panel)
{
    auto* memo = named(new ExactTextEdit(panel), name);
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
QPushButton* addCopyBar(QFrame* panel, const QString& caption, const char* name, const QString& button,
                        const QString& tip)
{
    auto* copy = named(new QPushButton(button, panel), name);
    copy->setToolTip(tip);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(new QLabel(caption, panel));
    bar->addStretch(1);
    bar->addWidget(copy);
    static_cast<QBoxLayout*>(panel->layout())->insertLayout(0, bar);
    return copy;
}

// The code options' texts are the core's, marked for lupdate in the context "CodeOption".
QString translated(std::string_view text)
{
    return QCoreApplication::translate("CodeOption", std::string(text).c_str());
}

// The bar of code options: a check box per option, in rows of three.
QFrame* newOptionsBar(QFrame* panel, std::vector<QCheckBox*>& boxes)
{
    auto* bar = named(new QFrame(panel), ObjectName::codeOptionsBar);
    auto* grid = new QGridLayout(bar);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setSpacing(0);
    for (const CodeOption& option : kCodeOptions) {
        auto* box = named(new QCheckBox(translated(option.label), bar), (std::string(option.key) + "Box").c_str());
        box->setToolTip(translated(option.toolTip));
        box->setChecked(option.byDefault);
        const int index = static_cast<int>(boxes.size());
        grid->addWidget(box, index / kBoxesInARow, index % kBoxesInARow);
        boxes.push_back(box);
    }
    boxes.front()->setMinimumWidth(169);
    grid->setColumnStretch(kBoxesInARow, 1);
    return bar;
}

}  // namespace

GeneratedCodePanel::GeneratedCodePanel(QWidget* parent)
    : QFrame(parent),
      optionsBar(newOptionsBar(this, m_optionBoxes)),
      hazardLine(named(new MessageLine(QStyle::SP_MessageBoxWarning, this), ObjectName::codeHazardLine)),
      splitter(named(new QSplitter(Qt::Horizontal, this), ObjectName::codeSplitter)),
      headerSide(named(new QFrame(splitter), ObjectName::headerSide)),
      headerEditor(newCodeMemo(ObjectName::headerEditor, headerSide)),
      copyHeaderButton(addCopyBar(headerSide, tr("Header"), ObjectName::copyHeaderButton, tr("Copy &header"),
                                  tr("Copy the whole header text"))),
      sourceSide(named(new QFrame(splitter), ObjectName::sourceSide)),
      sourceEditor(newCodeMemo(ObjectName::sourceEditor, sourceSide)),
      copySourceButton(addCopyBar(sourceSide, tr("Implementation"), ObjectName::copySourceButton,
                                  tr("Copy i&mplementation"), tr("Copy the whole implementation text")))
{
    named(this, ObjectName::codePanel);
    // Two rows of options: the code as the converter writes it, then what it adds.
    optionsBar->setFixedHeight(50);
    headerEditor->setToolTip(tr("The header text: Save (Ctrl+S) writes it as ROOT.h"));
    sourceEditor->setToolTip(tr("The implementation text: Save (Ctrl+S) writes it as ROOT.m"));
    for (QCheckBox* box : m_optionBoxes)
        connect(box, &QCheckBox::toggled, this, &GeneratedCodePanel::optionsChanged);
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

CodeFormats GeneratedCodePanel::codeOptions() const
{
    CodeFormats options;
    for (std::size_t i = 0; i < kCodeOptions.size(); ++i)
        options.*kCodeOptions[i].member = m_optionBoxes[i]->isChecked();
    return options;
}

void GeneratedCodePanel::setCodeOptions(const CodeFormats& options)
{
    for (std::size_t i = 0; i < kCodeOptions.size(); ++i) {
        const QSignalBlocker quiet(m_optionBoxes[i]);
        m_optionBoxes[i]->setChecked(options.*kCodeOptions[i].member);
    }
}

}  // namespace jsonvelmora
