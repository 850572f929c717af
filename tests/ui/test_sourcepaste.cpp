// Pastes into the source editor: a long one-line JSON text is laid out over
// lines (up to its first fault when it is not JSON), anything else goes in as
// it is; a big paste or delete leaves nothing to undo.
#include "wizardharness.h"

#include "ui/jsonsourceedit.h"

#include "json/samplejson.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <Qsci/qscilexerjson.h>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

// A one-line object longer than the editor's limit for one line (the limit
// counts characters; the sample has 288).
std::string longOneLineObject()
{
    std::string json = R"({"items":[)";
    for (int i = 0; i <= JsonSourceEdit::kLongLine / 288; ++i)
        json += (i ? "," : "") + std::string(kSampleJSON);
    return json + "]}";
}

class SourcePaste : public ::testing::Test {
protected:
    // Replaces the memo's text by the clipboard with Ctrl+A, Ctrl+V.
    void paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        m_wizard.source()->setFocus();
        QTest::keyClick(m_wizard.source(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_wizard.source(), Qt::Key_V, Qt::ControlModifier);
    }
    bool noteShown() const { return !m_wizard.find<QLabel>(ObjectName::reformattedNote)->isHidden(); }

    WizardHarness m_wizard;
};

TEST_F(SourcePaste, LongOneLineJsonIsLaidOutAndParsesToTheSameTree)
{
    const std::string json = longOneLineObject();
    paste(QString::fromStdString(json));
    EXPECT_GT(m_wizard.source()->lines(), 1000);
    for (int line = 0; line < m_wizard.source()->lines(); ++line)
        ASSERT_LT(m_wizard.source()->lineLength(line), 200) << "line " << line;
    EXPECT_TRUE(noteShown());
    EXPECT_EQ(m_wizard.find<QLabel>(ObjectName::reformattedNote)->text(),
              "Pasted text reformatted for editing: only white space between tokens changed");

    m_wizard.next();
    const std::string asPasted = m_wizard.document().sourceJSONText;
    ASSERT_TRUE(m_wizard.document().jsonObject);
    const std::size_t tagsFromPaste = m_wizard.document().jsonTags.size();
    m_wizard.previous();
    m_wizard.setSource(QString::fromStdString(json));
    m_wizard.next();
    EXPECT_EQ(m_wizard.document().jsonTags.size(), tagsFromPaste);
    EXPECT_NE(asPasted, json);
}

TEST_F(SourcePaste, KeystrokesStillEditTheLaidOutText)
{
    paste(QString::fromStdString(longOneLineObject()));
    QTest::keyClick(m_wizard.source(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(m_wizard.source(), " ");
    EXPECT_TRUE(m_wizard.source()->text().endsWith("} "));
}

TEST_F(SourcePaste, OtherTextsGoInAsTheyAre)
{
    const std::string longBroken = longOneLineObject().substr(1);
    for (const std::string& text : {std::string(kSampleJSON), longBroken, std::string("plain words")}) {
        paste(QString::fromStdString(text));
        EXPECT_EQ(m_wizard.source()->utf8Text(), text);
        EXPECT_FALSE(noteShown());
    }
}

TEST_F(SourcePaste, NoteGoesWithTheNextPlainPasteOrAnEmptiedMemo)
{
    paste(QString::fromStdString(longOneLineObject()));
    ASSERT_TRUE(noteShown());
    paste("{}");
    EXPECT_FALSE(noteShown());
    paste(QString::fromStdString(longOneLineObject()));
    ASSERT_TRUE(noteShown());
    QTest::keyClick(m_wizard.source(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_wizard.source(), Qt::Key_Delete);
    EXPECT_FALSE(noteShown());
}

std::string withoutSpace(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

// A response cut short: laid out up to where it ends, and the parser's report
// leads to that end.
TEST_F(SourcePaste, LongOneLineTextCutShortIsLaidOutUpToItsFault)
{
    const std::string json = longOneLineObject();
    const std::string cut = json.substr(0, json.size() - 100);
    paste(QString::fromStdString(cut));
    EXPECT_TRUE(noteShown());
    EXPECT_GT(m_wizard.source()->lines(), 1000);
    for (int line = 0; line < m_wizard.source()->lines(); ++line)
        ASSERT_LT(m_wizard.source()->lineLength(line), 200) << "line " << line;
    EXPECT_EQ(withoutSpace(m_wizard.source()->utf8Text()), withoutSpace(cut));

    m_wizard.next();
    ASSERT_TRUE(m_wizard.document().parseError);
    m_wizard.previous();
    EXPECT_EQ(m_wizard.caret().line, m_wizard.source()->lines());
}

TEST_F(SourcePaste, PasteOfMegabytesShowsTheBusyPointerWhileItLasts)
{
    for (const bool reformatted : {true, false}) {
        // Over a million characters; the sample has 288 in 394 bytes.
        std::string json = R"({"items":[)";
        for (int i = 0; i < 4000; ++i)
            json += std::string(kSampleJSON) + (reformatted ? "," : ",\n");
        json += "{}]}";
        std::vector<Qt::CursorShape> duringInsert;
        const QMetaObject::Connection watch =
            QObject::connect(m_wizard.source(), &QsciScintilla::textChanged, [&duringInsert] {
                const QCursor* pointer = QGuiApplication::overrideCursor();
                duringInsert.push_back(pointer ? pointer->shape() : Qt::ArrowCursor);
            });
        paste(QString::fromStdString(json));
        QObject::disconnect(watch);
        ASSERT_EQ(noteShown(), reformatted);
        ASSERT_FALSE(duringInsert.empty());
        EXPECT_EQ(duringInsert.back(), Qt::WaitCursor) << "reformatted: " << reformatted;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "reformatted: " << reformatted;
    }
}

// A big text replaced or deleted is not kept for an undo; small changes still are.
TEST_F(SourcePaste, BigPastesAndDeletesLeaveNothingToUndo)
{
    JsonSourceEdit* memo = m_wizard.source();
    std::string big;
    while (big.size() <= static_cast<std::size_t>(JsonSourceEdit::kBigChange))
        big += std::string(kSampleJSON) + "\n";
    struct Step {
        const char* name;
        std::function<void()> action;
        bool undoable;
    };
    const std::vector<Step> steps = {
        {"small paste over the sample", [&] { paste("{}"); }, true},
        {"big paste", [&] { paste(QString::fromStdString(big)); }, false},
        {"typing", [&] { QTest::keyClicks(memo, "x"); }, true},
        {"select-all delete of the big text",
         [&] {
             QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(memo, Qt::Key_Delete);
         },
         false},
        {"select-all delete of a small text",
         [&] {
             QTest::keyClicks(memo, "abc");
             QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(memo, Qt::Key_Delete);
         },
         true},
    };
    for (const Step& step : steps) {
        step.action();
        QCoreApplication::processEvents();
        EXPECT_EQ(memo->isUndoAvailable(), step.undoable) << step.name;
    }
    // The small paste is one step to undo, as the user made it.
    paste(QString::fromStdString(std::string(kSampleJSON)));
    paste("{}");
    memo->undo();
    EXPECT_EQ(memo->utf8Text(), kSampleJSON);
}

// A paste of megabytes goes in without Scintilla's notices of each change; it
// still tells what any paste tells: the text and its lines changed, so the
// fault's mark goes and the line numbers get the room they need.
TEST_F(SourcePaste, APasteOfAnySizeEndsTheFaultsMarkAndFitsTheLineNumbers)
{
    std::string big;
    while (big.size() <= static_cast<std::size_t>(4 * JsonSourceEdit::kBigChange))
        big += std::string(kSampleJSON) + "\n";
    for (const std::string& text : {std::string("{\n\"a\": 1\n}"), big}) {
        SCOPED_TRACE(text.size());
        JsonSourceEdit* memo = m_wizard.source();
        m_wizard.setSource("{\"a\":}");
        m_wizard.next();
        m_wizard.previous();
        ASSERT_EQ(memo->markerFindNext(0, 1 << JsonSourceEdit::kFaultMarker), 0) << "the fault is marked";
        const int narrow = memo->marginWidth(0);
        QSignalSpy texts(memo, &QsciScintilla::textChanged);
        QSignalSpy lines(memo, &QsciScintilla::linesChanged);
        paste(QString::fromStdString(text));
        EXPECT_EQ(memo->utf8Text(), text);
        EXPECT_GE(texts.count(), 1);
        EXPECT_GE(lines.count(), 1);
        EXPECT_EQ(memo->markerFindNext(0, 1 << JsonSourceEdit::kFaultMarker), -1);
        EXPECT_EQ(memo->marginWidth(0) > narrow, memo->lines() >= 10000) << memo->lines() << " lines";
    }
}

// The memo colours with the JSON lexer's styles: each token as what it is.
TEST_F(SourcePaste, TokensTakeTheJsonStyles)
{
    JsonSourceEdit* memo = m_wizard.source();
    const std::string text = "{\"key\": -1.5,\n \"s\": \"a\\tb\", \"t\": [true, nope]}";
    paste(QString::fromStdString(text));
    QCoreApplication::processEvents();
    const struct {
        const char* token;
        int style;
    } cases[] = {{"{", QsciLexerJSON::Operator},   {"\"key\"", QsciLexerJSON::Property},
                 {" -", QsciLexerJSON::Default},   {"-1.5", QsciLexerJSON::Number},
                 {"\"a", QsciLexerJSON::String},   {"\\t", QsciLexerJSON::EscapeSequence},
                 {"true", QsciLexerJSON::Keyword}, {"nope", QsciLexerJSON::Error}};
    for (const auto& c : cases) {
        const std::size_t at = text.find(c.token);
        ASSERT_NE(at, std::string::npos) << c.token;
        // The first byte of each token; " -" checks the blank before the number.
        EXPECT_EQ(memo->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, static_cast<unsigned long>(at)), c.style)
            << c.token;
    }
}

// A paste of megabytes is coloured to its end, its middle too.
TEST_F(SourcePaste, ABigPasteIsColouredToItsEnd)
{
    std::string big = "[";
    while (big.size() <= static_cast<std::size_t>(2 * JsonSourceEdit::kBigChange))
        big += std::string(kSampleJSON) + ",\n";
    big += "{}]";
    JsonSourceEdit* memo = m_wizard.source();
    paste(QString::fromStdString(big));
    const long length = memo->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    QElapsedTimer clock;
    clock.start();
    while (memo->SendScintilla(QsciScintilla::SCI_GETENDSTYLED) < length && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(memo->SendScintilla(QsciScintilla::SCI_GETENDSTYLED), length);
    const long middle = memo->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, memo->lines() / 2);
    EXPECT_NE(memo->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, middle), 0) << "the middle has a JSON style";
}

// Scintilla wraps by laying out the whole text: a big text holds wrapping off
// while it stays big, and the note says so. The box stays as the user set it.
// Each row is one step of a road: the box as the user sets it, the text pasted,
// and what the memo and the note (with the text's size) show afterwards.
TEST_F(SourcePaste, ABigTextPausesWordWrapWithoutTouchingTheBox)
{
    auto* box = m_wizard.find<QCheckBox>(ObjectName::wordWrapBox);
    auto* note = m_wizard.find<QLabel>(ObjectName::wrapHeldNote);
    std::string big;
    while (big.size() <= static_cast<std::size_t>(JsonSourceEdit::kBigChange))
        big += std::string(kSampleJSON) + "\n";
    const std::string small(kSampleJSON);
    const struct {
        bool ticked;
        const std::string* text;
        bool wraps;
        bool noted;
    } road[] = {{true, &small, true, false}, {true, &big, false, true},     {true, &small, true, false},
                {false, &big, false, false}, {true, nullptr, false, true},  {true, &small, true, false},
                {true, &big, false, true},   {false, nullptr, false, false}};
    int step = 0;
    for (const auto& c : road) {
        if (box->isChecked() != c.ticked)
            m_wizard.click(ObjectName::wordWrapBox);
        if (c.text != nullptr)
            paste(QString::fromStdString(*c.text));
        EXPECT_EQ(box->isChecked(), c.ticked) << "step " << step;
        EXPECT_EQ(m_wizard.source()->wrapMode() != QsciScintilla::WrapNone, c.wraps) << "step " << step;
        EXPECT_EQ(!note->isHidden(), c.noted) << "step " << step;
        if (c.noted) {
            EXPECT_TRUE(note->text().startsWith("Word wrap is paused for this text")) << note->text().toStdString();
            // The size of the text shown, not of the one it replaced.
            const double megabytes = static_cast<double>(m_wizard.source()->length()) / (1024 * 1024);
            EXPECT_TRUE(note->text().contains(QStringLiteral("all %1 MB").arg(megabytes, 0, 'f', 1)))
                << "step " << step << ": " << note->text().toStdString();
        }
        ++step;
    }
}

// Emptied by a select-all delete, the text wraps again at once.
TEST_F(SourcePaste, DeletingABigTextBringsWordWrapBack)
{
    std::string big;
    while (big.size() <= static_cast<std::size_t>(JsonSourceEdit::kBigChange))
        big += std::string(kSampleJSON) + "\n";
    paste(QString::fromStdString(big));
    ASSERT_EQ(m_wizard.source()->wrapMode(), QsciScintilla::WrapNone);
    QTest::keyClick(m_wizard.source(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_wizard.source(), Qt::Key_Delete);
    EXPECT_EQ(m_wizard.source()->length(), 0);
    EXPECT_NE(m_wizard.source()->wrapMode(), QsciScintilla::WrapNone);
    EXPECT_TRUE(m_wizard.find<QLabel>(ObjectName::wrapHeldNote)->isHidden());
}

}  // namespace

}  // namespace jsonvelmora
