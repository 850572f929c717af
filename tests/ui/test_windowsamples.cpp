// Several samples of one API in the real window: added, shown as tabs, edited,
// removed and kept in a project, their members merged as the converter merges them.
#include "wizardharness.h"

#include "tests/converterrun.h"
#include "ui/jsonsourceedit.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

using Commit = WizardHarness::Commit;

// The two samples share id and name; owner is in the first alone and since in the second alone.
// Merged they make four members, so a count of rows tells whether one sample or both were read.
const char* const kFirst = R"({"id": 1, "name": "Ann", "owner": {"login": "ann"}})";
const char* const kSecond = R"({"id": 2, "name": "Bob", "since": 2020})";

// Each test starts with a window on the source step, both files written, and the two dialogs a
// test would block on replaced by fixed answers.
class WindowSamples : public ::testing::Test {
protected:
    void SetUp() override
    {
        write("first.json", kFirst);
        write("second.json", kSecond);
        // The path is given when the window asks, and the file is read after that, so a test may
        // rewrite second.json before adding it.
        m_wizard.window().dialogs.askForJsonFile = [this](QWidget*) { return path("second.json"); };
        // Agrees to each removal and keeps the sample number it was asked about, so a test can
        // check both that the question came and which sample it named.
        m_wizard.window().dialogs.confirmRemoveSample = [this](QWidget*, int sample) {
            m_removeQuestions.push_back(sample);
            return true;
        };
    }
    QString path(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }
    void write(const char* name, const char* text) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTabBar* tabs() const { return m_wizard.find<QTabBar>(ObjectName::sampleTabs); }
    void trigger(const char* action) { m_wizard.find<QAction>(action)->trigger(); }
    // The code the converter prints for these files.
    std::vector<std::string> converted(const std::vector<std::string>& files) const
    {
        // The order of the files is the order of the samples, so it must be the one in which the
        // window got them.
        std::vector<std::string> arguments = {"--quiet"};
        arguments.insert(arguments.end(), files.begin(), files.end());
        const ConverterRun run = runConverterOn(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        return splitLines(run.out);
    }
    std::vector<std::string> code() const
    {
        std::vector<std::string> lines = m_wizard.lines(ObjectName::headerEditor);
        const std::vector<std::string> source = m_wizard.lines(ObjectName::sourceEditor);
        lines.insert(lines.end(), source.begin(), source.end());
        return lines;
    }
    // Starts from the source step: the samples are read on the way, so it is called again after
    // each change to them. It ends with Root chosen, whose grid has the class in row 0 and the
    // members below it.
    void toNaming()
    {
        m_wizard.next();
        ASSERT_TRUE(m_wizard.choose(m_wizard.structure(), "Root"));
        m_wizard.next();
        ASSERT_TRUE(m_wizard.choose(m_wizard.selectedStructure(), "Root"));
    }

    QTemporaryDir m_folder;
    WizardHarness m_wizard;
    std::vector<int> m_removeQuestions;
};

TEST_F(WindowSamples, AddedEditedAndRemovedSamplesKeepTheEdits)
{
    // Checked before anything is added, since the removal action must also be disabled while there
    // is one sample.
    EXPECT_TRUE(tabs()->isHidden()) << "one sample shows no tabs";
    EXPECT_FALSE(m_wizard.find<QAction>(ObjectName::removeSampleAction)->isEnabled());
    // Takes the place of the first sample; the action below adds another beside it.
    m_wizard.window().openJsonFile(path("first.json"));
    trigger(ObjectName::addSampleAction);
    ASSERT_FALSE(tabs()->isHidden());
    EXPECT_EQ(tabs()->count(), 2);
    // Tab indexes start at 0 and sample numbers at 1, so index 1 is Sample 2.
    EXPECT_EQ(tabs()->tabText(1), "Sample 2: second.json");
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_EQ(m_wizard.source()->utf8Text(), kSecond);
    EXPECT_TRUE(m_wizard.find<QAction>(ObjectName::removeSampleAction)->isEnabled());

    // The tree holds the members of both, each saying in how many objects it was seen.
    toNaming();
    EXPECT_EQ(m_wizard.rows(), 5) << "Root, id, name, owner, since";
    // Row 2 is name, a member both samples have, so the edit still has its target after the second
    // sample is changed or removed.
    m_wizard.editCell(2, 1, "fullName", Commit::Enter);
    m_wizard.next();
    ASSERT_EQ(m_wizard.step(), WizardStep::Code);
    const std::vector<std::string> lines = code();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "@property (nonatomic, strong) NSString* fullName;"), lines.end());

    // Back on the source step, the second sample is edited in its tab and read again.
    for (int back = 0; back < 3; ++back)
        m_wizard.previous();
    // Three steps back from the code step pass naming and structure and end here.
    ASSERT_EQ(m_wizard.step(), WizardStep::Source);
    EXPECT_EQ(tabs()->currentIndex(), 1) << "the tab last shown";
    // Sets the text of the tab shown, the second sample; the first must still be kFirst when its
    // tab is chosen below.
    m_wizard.setSource(QStringLiteral(R"({"id": 2, "name": "Bob", "since": 2020, "admin": true})"));
    EXPECT_EQ(tabs()->tabText(1), "Sample 2") << "an edited text is no longer the file's";
    tabs()->setCurrentIndex(0);
    EXPECT_EQ(m_wizard.source()->utf8Text(), kFirst);
    toNaming();
    // One row more than before, for the admin just added.
    EXPECT_EQ(m_wizard.rows(), 6) << "Root, id, name, owner, since, admin";
    // The tree was built anew from the changed samples, and the rename was applied to it again.
    EXPECT_EQ(m_wizard.cell(2, 1), "fullName");

    // Removed, the pasted sample is asked about, and the edit stays.
    for (int back = 0; back < 2; ++back)
        m_wizard.previous();
    // The removal takes the sample whose tab is shown, so the second must be chosen first.
    tabs()->setCurrentIndex(1);
    trigger(ObjectName::removeSampleAction);
    // Holds exactly one question, naming the sample by its number from 1, not by its tab index.
    EXPECT_EQ(m_removeQuestions, (std::vector<int>{2}));
    EXPECT_TRUE(tabs()->isHidden());
    EXPECT_EQ(m_wizard.source()->utf8Text(), kFirst);
    EXPECT_EQ(m_wizard.window().windowTitle(), QStringLiteral("first.json[*] \u2014 JSONVelmora by Tarnek"));
    toNaming();
    // With the second sample go since and admin, which it alone had.
    EXPECT_EQ(m_wizard.rows(), 4) << "Root, id, name, owner";
    EXPECT_EQ(m_wizard.cell(2, 1), "fullName");
}

TEST_F(WindowSamples, TheCodeIsTheConvertersAndAProjectKeepsEverySample)
{
    m_wizard.window().openJsonFile(path("first.json"));
    trigger(ObjectName::addSampleAction);
    toNaming();
    m_wizard.next();
    const std::vector<std::string> shown = code();
    // The window's merged code must equal the converter's for the same two files in the same
    // order.
    EXPECT_EQ(shown, converted({path("first.json").toStdString(), path("second.json").toStdString()}));

    m_wizard.projectAnswer = path("p.jvproject");
    m_wizard.press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QFile saved(path("p.jvproject"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    // The later samples are listed apart from the first. Line breaks and indentation are part of
    // the text looked for, so a change in the layout of the project file fails here.
    EXPECT_TRUE(text.contains("\"moreSamples\": [\n    {\n      \"path\": \"second.json\"")) << text.toStdString();

    WizardHarness opened;
    opened.window().openProject(path("p.jvproject"));
    ASSERT_EQ(opened.step(), WizardStep::Code);
    // Joined by hand because code() reads the fixture's own window, not this second one.
    std::vector<std::string> reopened = opened.lines(ObjectName::headerEditor);
    const std::vector<std::string> source = opened.lines(ObjectName::sourceEditor);
    reopened.insert(reopened.end(), source.begin(), source.end());
    EXPECT_EQ(reopened, shown);
    EXPECT_EQ(opened.find<QTabBar>(ObjectName::sampleTabs)->count(), 2);
}

// A refused sample is shown, with its place marked and its number in the reason.
TEST_F(WindowSamples, ARefusedSampleIsShownWithItsFault)
{
    // Replaces the object written in SetUp by an array before the window reads the file. An array
    // as the top value cannot be merged with the first sample's object.
    write("second.json", "[1, 2]");
    m_wizard.window().openJsonFile(path("first.json"));
    trigger(ObjectName::addSampleAction);
    // Shows the sample that is in order, so the second tab being current afterwards proves that
    // the window switched to the refused one.
    tabs()->setCurrentIndex(0);
    m_wizard.next();
    m_wizard.previous();
    ASSERT_EQ(m_wizard.step(), WizardStep::Source);
    EXPECT_EQ(tabs()->currentIndex(), 1);
    // Sample 2 is tab index 1, and its opening bracket, the first character of the text, is the
    // place given.
    EXPECT_EQ(m_wizard.find<QLabel>(ObjectName::sourceFaultReason)->text(),
              "Cannot use sample 2 — line 1, column 1: the top value is an array, but the first sample's is an "
              "object");
}

}  // namespace

}  // namespace jsonvelmora
