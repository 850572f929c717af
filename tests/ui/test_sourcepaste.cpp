// Pastes into the source editor: a long one-line JSON text is laid out over
// lines, anything else goes in as it is.
#include "wizardharness.h"

#include "ui/jsonsourceedit.h"

#include "model/samplejson.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A one-line object longer than the editor's limit for one line (the limit
// counts characters; the sample has 288).
std::string LongOneLineObject()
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
        wizard.source()->setFocus();
        QTest::keyClick(wizard.source(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(wizard.source(), Qt::Key_V, Qt::ControlModifier);
    }
    bool noteShown() const { return !wizard.find<QLabel>("lblJSONSourceReformatted")->isHidden(); }

    WizardHarness wizard;
};

TEST_F(SourcePaste, LongOneLineJsonIsLaidOutAndParsesToTheSameTree)
{
    const std::string json = LongOneLineObject();
    paste(QString::fromStdString(json));
    const QString pasted = wizard.source()->toPlainText();
    EXPECT_GT(wizard.source()->document()->blockCount(), 1000);
    for (QTextBlock line = wizard.source()->document()->begin(); line.isValid(); line = line.next())
        ASSERT_LT(line.length(), 200) << "line " << line.blockNumber();
    EXPECT_TRUE(noteShown());
    EXPECT_EQ(wizard.find<QLabel>("lblJSONSourceReformatted")->text(),
              "Pasted text reformatted for editing: only white space between tokens changed");

    wizard.next();
    const std::string asPasted = wizard.model().sourceJSONText;
    ASSERT_TRUE(wizard.model().jsonObject);
    const std::size_t tagsFromPaste = wizard.model().jsonTags.size();
    wizard.previous();
    wizard.setSource(QString::fromStdString(json));
    wizard.next();
    EXPECT_EQ(wizard.model().jsonTags.size(), tagsFromPaste);
    EXPECT_NE(asPasted, json);
}

TEST_F(SourcePaste, KeystrokesStillEditTheLaidOutText)
{
    paste(QString::fromStdString(LongOneLineObject()));
    QTest::keyClick(wizard.source(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(wizard.source(), " ");
    EXPECT_TRUE(wizard.source()->toPlainText().endsWith("} "));
}

TEST_F(SourcePaste, OtherTextsGoInAsTheyAre)
{
    const std::string longBroken = LongOneLineObject().substr(1);
    for (const std::string& text : {std::string(kSampleJSON), longBroken, std::string("plain words")}) {
        paste(QString::fromStdString(text));
        EXPECT_EQ(wizard.source()->toPlainText().toStdString(), text);
        EXPECT_FALSE(noteShown());
    }
}

TEST_F(SourcePaste, NoteGoesWithTheNextPlainPasteOrAnEmptiedMemo)
{
    paste(QString::fromStdString(LongOneLineObject()));
    ASSERT_TRUE(noteShown());
    paste("{}");
    EXPECT_FALSE(noteShown());
    paste(QString::fromStdString(LongOneLineObject()));
    ASSERT_TRUE(noteShown());
    QTest::keyClick(wizard.source(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(wizard.source(), Qt::Key_Delete);
    EXPECT_FALSE(noteShown());
}

// Qt's word-boundary wrapping is quadratic in a run without a break opportunity.
TEST_F(SourcePaste, ATextWithAVeryLongLineWrapsAnywhereUntilItIsSmallAgain)
{
    QPlainTextEdit* memo = wizard.source();
    EXPECT_EQ(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    const std::string image(JsonSourceEdit::kLongRun + 1, 'Q');
    paste(QString::fromStdString(R"({"id":1,)" + std::string("\n") + R"("image":")" + image + R"("})"));
    EXPECT_EQ(memo->wordWrapMode(), QTextOption::WrapAnywhere);
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo, " ");
    EXPECT_EQ(memo->wordWrapMode(), QTextOption::WrapAnywhere);
    paste(QString::fromStdString(std::string(kSampleJSON)));
    EXPECT_EQ(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

    // Typing a short line into a big text that has no long line changes nothing.
    std::string lines;
    while (lines.size() <= static_cast<std::size_t>(JsonSourceEdit::kLongRun))
        lines += std::string(kSampleJSON) + "\n";
    paste(QString::fromStdString(lines));
    QTest::keyClicks(memo, "x");
    EXPECT_EQ(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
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
            QObject::connect(wizard.source()->document(), &QTextDocument::contentsChange, [&duringInsert] {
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

}  // namespace
