// Pastes into the source editor: a long one-line JSON text is laid out over
// lines (up to its first fault when it is not JSON), anything else goes in as
// it is; a big paste or delete leaves nothing to undo; a line of one long
// string comes in folded, and its bytes stay as they were pasted.
#include "wizardharness.h"

#include "ui/jsonlexer.h"
#include "ui/jsonsourceedit.h"

#include "json/samplejson.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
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

// A string longer than the editor's limit for a line, as a base64 image is,
// with characters of two and three bytes among its letters (é, U+2029, a
// no-break space), and this inserted in its middle.
std::string longToken(const std::string& middle = {})
{
    std::string token;
    while (token.size() <= 3 * static_cast<std::size_t>(JsonSourceEdit::kLongLine))
        token += "QUJD+/09\xc3\xa9\xe2\x80\xa9\xc2\xa0";
    return token.insert(token.size() / 2, middle);
}

// The string on the third of five lines, laid out as a paste lays out JSON.
std::string longTokenText(const std::string& token)
{
    return "{\n  \"id\": 1,\n  \"blob\": \"" + token + "\",\n  \"tail\": true\n}";
}

// The lines (counted from 1) folded, with a note and with a fold marker, as
// "folded 3, note 2, marker 2"; empty when there are none.
std::string folds(JsonSourceEdit* memo)
{
    std::string folded, notes, markers;
    for (int line = 0; line < memo->lines(); ++line) {
        const std::string number = " " + std::to_string(line + 1);
        if (memo->lineFolded(line + 1))
            folded += number;
        if (!memo->annotation(line).isEmpty())
            notes += number;
        if (memo->markersAtLine(line) & (1 << JsonSourceEdit::kFoldMarker))
            markers += number;
    }
    if (folded.empty() && notes.empty() && markers.empty())
        return {};
    return "folded" + folded + ", note" + notes + ", marker" + markers;
}

// The text pasted is the text kept, copied and converted, whatever the source
// step does around it; its long line stays folded all along, and the line
// before says so.
TEST_F(SourcePaste, ALongStringsLineComesFoldedAndTheTextStaysAsPasted)
{
    const std::string text = longTokenText(longToken());
    JsonSourceEdit* memo = m_wizard.source();
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"paste",
         [&] {
             paste(QString::fromStdString(text));
             EXPECT_EQ(memo->wrapMode(), QsciScintilla::WrapWord) << "wraps as the box asks";
         }},
        {"Next and Previous",
         [&] {
             m_wizard.next();
             EXPECT_TRUE(m_wizard.document().sourceJSONText == text);
             EXPECT_TRUE(m_wizard.document().jsonObject);
             m_wizard.previous();
         }},
        {"word wrap off", [&] { m_wizard.click(ObjectName::wordWrapBox); }},
        {"word wrap on", [&] { m_wizard.click(ObjectName::wordWrapBox); }},
        {"a keystroke on the first line and its undo",
         [&] {
             memo->setCursorPosition(0, 1);
             QTest::keyClick(memo, Qt::Key_Space);
             QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
         }},
        {"Ctrl+A, Ctrl+C",
         [&] {
             QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
             EXPECT_TRUE(QApplication::clipboard()->text().toStdString() == text);
         }},
    };
    const std::size_t characters = QString::fromStdString(longToken()).size() + 13;  // with `  "blob": "",`
    for (const auto& [name, action] : steps) {
        action();
        QCoreApplication::processEvents();
        EXPECT_TRUE(memo->utf8Text() == text) << name;
        EXPECT_FALSE(noteShown()) << name << ": laid out as a paste lays out, it is kept as it is";
        EXPECT_EQ(folds(memo), "folded 3, note 2, marker 2") << name;
        EXPECT_EQ(memo->annotation(1),
                  QStringLiteral("Line 3 is folded: %1 characters long. Go to Line (Ctrl+L) or a match of Find there "
                                 "shows it.")
                      .arg(QLocale().toString(static_cast<qulonglong>(characters))))
            << name;
    }
    m_wizard.next();
    EXPECT_TRUE(m_wizard.document().sourceJSONText == text);
}

std::string withLineEnds(std::string text, const std::string& lineEnd)
{
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + lineEnd.size()))
        text.replace(at, 1, lineEnd);
    return text;
}

// The long line folds whatever ends the lines, but for the first, which
// Scintilla cannot hide. Shown, a long line is drawn up to its first
// kDrawnBytes bytes, cut at a character's start (and around the caret, here
// at the text's end).
TEST_F(SourcePaste, ALongLineFoldsButTheFirstAndIsDrawnUpToItsDrawnBytes)
{
    JsonSourceEdit* memo = m_wizard.source();
    ASSERT_EQ(memo->SendScintilla(QsciScintilla::SCI_STYLEGETVISIBLE, static_cast<unsigned long>(JsonLexer::kUndrawn)),
              0);
    const std::string token = longToken();
    const struct {
        const char* name;
        std::string text;
        long longLine;  // counted from 1
        bool folded;    // and then the third line folded
    } cases[] = {
        {"line feeds", longTokenText(token), 3, true},
        // These two not JSON from their first byte, so not laid out anew with line feeds.
        {"carriage returns and line feeds", "x" + withLineEnds(longTokenText(token), "\r\n"), 3, true},
        {"carriage returns", "x" + withLineEnds(longTokenText(token), "\r"), 3, true},
        {"the string alone", "\"" + token + "\"", 1, false},
    };
    for (const auto& c : cases) {
        paste(QString::fromStdString(c.text));
        QCoreApplication::processEvents();
        ASSERT_TRUE(memo->utf8Text() == c.text) << c.name << ": laid out anew";
        EXPECT_EQ(folds(memo), c.folded ? "folded 3, note 2, marker 2" : "") << c.name;
        const long lineStart = memo->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, c.longLine - 1);
        const long lineEnd = memo->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, c.longLine - 1);
        // The first byte not drawn starts a character.
        auto undrawn = static_cast<std::size_t>(lineStart) + JsonLexer::kDrawnBytes;
        while ((static_cast<unsigned char>(c.text[undrawn]) & 0xC0) == 0x80)
            ++undrawn;
        for (std::size_t at : {static_cast<std::size_t>(lineStart) + JsonLexer::kDrawnBytes / 2, undrawn - 1, undrawn,
                               static_cast<std::size_t>(lineStart + lineEnd) / 2}) {
            EXPECT_EQ(memo->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, static_cast<unsigned long>(at)),
                      at < undrawn ? QsciLexerJSON::String : JsonLexer::kUndrawn)
                << c.name << ", byte " << at - static_cast<std::size_t>(lineStart) << " of the long line";
        }
    }
}

// Whatever puts the caret in a folded line shows the line, with the caret in
// sight and the bytes around it drawn; the line's note and marker go.
TEST_F(SourcePaste, AFoldedLineShowsAndIsDrawnWhereGoToLineFindOrAFaultPutsTheCaret)
{
    JsonSourceEdit* memo = m_wizard.source();
    const std::string fault = "\\q";
    const auto columnOf = [&](const std::string& text, const std::string& what) {
        const std::size_t lineStart = text.find("  \"blob\"");
        return static_cast<int>(QString::fromStdString(text.substr(lineStart, text.find(what) - lineStart)).size()) + 1;
    };
    const struct {
        const char* name;
        std::string text;
        std::function<void()> action;
        int column;  // where the caret lands on line 3
    } cases[] = {
        {"Go to Line 3", longTokenText(longToken()),
         [&] {
             m_wizard.lineAnswer = 3;
             m_wizard.press(Qt::Key_L, Qt::ControlModifier);
         },
         1},
        {"a match of Find in the string", longTokenText(longToken("needle")),
         [&] {
             memo->setCursorPosition(0, 0);
             m_wizard.press(Qt::Key_F, Qt::ControlModifier);
             m_wizard.type(QStringLiteral("needle"));
         },
         columnOf(longTokenText(longToken("needle")), "needle") + 6},
        {"the parser's fault in the string", longTokenText(longToken(fault)),
         [&] {
             m_wizard.next();
             ASSERT_TRUE(m_wizard.document().parseError);
             m_wizard.previous();
         },
         columnOf(longTokenText(longToken(fault)), fault)},
    };
    for (const auto& c : cases) {
        paste(QString::fromStdString(c.text));
        QCoreApplication::processEvents();
        ASSERT_TRUE(memo->lineFolded(3)) << c.name;
        c.action();
        // Scintilla tells of the caret's move as it paints; the line is then shown, painted and scrolled to.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        EXPECT_EQ(folds(memo), "") << c.name;
        EXPECT_EQ(m_wizard.caret().line, 3) << c.name;
        EXPECT_EQ(m_wizard.caret().column, c.column) << c.name;
        const long caret = memo->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
        const long x = memo->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, caret);
        const long y = memo->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, caret);
        EXPECT_TRUE(x >= 0 && x < memo->viewport()->width() && y >= 0 && y < memo->viewport()->height())
            << c.name << ": the caret at " << x << ", " << y;
        for (const long at : {caret - 1, caret})
            EXPECT_NE(memo->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, static_cast<unsigned long>(at)),
                      JsonLexer::kUndrawn)
                << c.name << ": the caret's place is drawn";
        EXPECT_TRUE(memo->utf8Text() == c.text) << c.name;
        m_wizard.press(Qt::Key_Escape);
    }
    EXPECT_EQ(memo->markerFindNext(0, 1 << JsonSourceEdit::kFaultMarker), 2) << "the fault's line is marked";
}

// An edit that takes the folded line away, or leaves it short, takes its fold along.
TEST_F(SourcePaste, AnEditThatEndsALongLineEndsItsFold)
{
    JsonSourceEdit* memo = m_wizard.source();
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"select-all delete",
         [&] {
             QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(memo, Qt::Key_Delete);
         }},
        {"a small paste over the whole text", [&] { paste(QStringLiteral("{}")); }},
        {"the lines from the second on deleted",
         [&] {
             memo->setSelection(1, 0, memo->lines() - 1, 1);
             QTest::keyClick(memo, Qt::Key_Delete);
         }},
    };
    for (const auto& [name, edit] : edits) {
        paste(QString::fromStdString(longTokenText(longToken())));
        ASSERT_EQ(folds(memo), "folded 3, note 2, marker 2") << name;
        edit();
        QCoreApplication::processEvents();
        EXPECT_EQ(folds(memo), "") << name;
    }
}

// Scintilla refuses a user's change of bytes not drawn, as of protected text: a
// selection holding some is changed all the same, as one step to undo.
TEST_F(SourcePaste, ASelectionHoldingUndrawnBytesChangesAsAnyOther)
{
    JsonSourceEdit* memo = m_wizard.source();
    const std::string text = longTokenText(longToken());
    // Far enough past the drawn start that the bytes drawn around the caret there leave some undrawn before.
    const std::size_t inside = text.find("QUJD", text.find("\"blob\"") + 4 * JsonLexer::kDrawnBytes);
    const std::size_t before = text.find("QUJD", inside - 2 * JsonLexer::kDrawnBytes);
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [=] { QTest::keyClick(memo, k, modifiers); };
    };
    const struct {
        const char* name;
        std::size_t from;
        std::size_t to;
        std::function<void()> keys;
        std::string put;
        bool copied;
    } cases[] = {
        {"Delete from the second line into the string", text.find("\"id\""), inside, key(Qt::Key_Delete), "", false},
        {"Backspace of bytes inside the string", before, inside, key(Qt::Key_Backspace), "", false},
        {"typing over the whole text", 0, text.size(), key(Qt::Key_X), "x", false},
        {"typing over bytes inside the string", before, inside, [&] { QTest::keyClick(memo, 'X'); }, "X", false},
        {"Ctrl+X of bytes inside the string", before, inside, key(Qt::Key_X, Qt::ControlModifier), "", true},
    };
    for (const auto& c : cases) {
        paste(QString::fromStdString(text));
        memo->SendScintilla(QsciScintilla::SCI_SETSEL, static_cast<unsigned long>(c.from), static_cast<long>(c.to));
        QCoreApplication::processEvents();
        ASSERT_EQ(memo->SendScintilla(QsciScintilla::SCI_GETSTYLEAT,
                                      static_cast<unsigned long>(c.to - JsonLexer::kDrawnBytes)),
                  JsonLexer::kUndrawn)
            << c.name << ": the selection holds bytes not drawn";
        c.keys();
        EXPECT_TRUE(memo->utf8Text() == text.substr(0, c.from) + c.put + text.substr(c.to)) << c.name;
        if (c.copied) {
            EXPECT_TRUE(QApplication::clipboard()->text().toStdString() == text.substr(c.from, c.to - c.from))
                << c.name;
        }
        memo->undo();
        EXPECT_TRUE(memo->utf8Text() == text) << c.name << ": undone";
    }
}

}  // namespace

}  // namespace jsonvelmora
