// The window's files: a JSON file opened through the dialog, named on the
// command line or dropped; the code saved as ROOT.h and ROOT.m, or copied. The
// dialogs are answered in advance through the window's dialog functions.
#include "wizardharness.h"

#include "tests/golden.h"

#include "ui/jsonsourceedit.h"

#include "objc/codefiles.h"
#include "structure/jsontreetag.h"
#include "ui/jsonfile.h"
#include "ui/qtstring.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <Qsci/qsciscintilla.h>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace jsonvelmora {

namespace {

// A window whose dialogs are answered from here and whose messages are kept.
class Files : public ::testing::Test {
protected:
    // Replaces the window's dialog functions so that no test waits for a user. The functions
    // capture the fixture and read the answers when they are called, so a test may set or change
    // an answer at any time before it presses the key.
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        WindowDialogs& dialogs = m_wizard.window().dialogs;
        dialogs.askForJsonFile = [this](QWidget*) { return m_fileAnswer; };
        dialogs.askForFolder = [this](QWidget*) {
            // Counted so that a test can tell a save that stopped before asking for a folder from
            // one that asked and was cancelled.
            ++m_foldersAsked;
            return m_folderAnswer;
        };
        dialogs.confirmOverwrite = [this](QWidget*, const QStringList& files) {
            // Keeps the list from the latest question only; it stays empty when nothing would be
            // replaced.
            m_overwriteAsked = files;
            return m_overwriteAnswer;
        };
        // Only the message text is kept, in order of arrival. The string before it is ignored.
        dialogs.showError = [this](QWidget*, const QString&, const QString& text) { m_errors.append(text); };
    }

    // Returns the full path, so a call can stand directly as a dialog's answer or as an argument.
    // The checks are EXPECTs because an ASSERT cannot be used in a function that returns a value.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    QString memo() const { return m_wizard.source()->text(); }
    void toCode()
    {
        m_wizard.toNamingWithSampleRoot();
        m_wizard.next();
        ASSERT_EQ(m_wizard.step(), WizardStep::Code);
    }

    // Holds every file a test writes and is removed with its contents when the fixture goes, so
    // the tests cannot see each other's files.
    QTemporaryDir m_folder;
    WizardHarness m_wizard;
    QString m_fileAnswer;
    QString m_folderAnswer;
    int m_foldersAsked = 0;
    QStringList m_overwriteAsked;
    // Replacing is refused unless a test says otherwise, so an unexpected question cannot
    // overwrite a file unnoticed.
    bool m_overwriteAnswer = false;
    QStringList m_errors;
};

TEST_F(Files, OpenPutsTheFileInPlaceOfTheTextAndItParses)
{
    // The file must exist and be set as the answer before the shortcut is pressed, because the
    // dialog function returns at once.
    m_fileAnswer = write("doc.json", "\xEF\xBB\xBF{\"caf\xC3\xA9\":[1,2]}");
    m_wizard.press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join('\n').toStdString();
    EXPECT_EQ(memo(), QString::fromUtf8("{\"caf\xC3\xA9\":[1,2]}")) << "the byte order mark is left out";
    m_wizard.next();
    EXPECT_TRUE(m_wizard.document().jsonObject);
}

TEST_F(Files, AnOpenedFileGoesInAsAPasteDoesLaidOutWhenItHasALongLine)
{
    // Builds one line of 12,000 short strings, 84,901 characters in all. Each value is small, so
    // the length of the line is the only thing out of the ordinary.
    std::string json = "{\"items\":[";
    for (int i = 0; i < 12000; ++i)
        json += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
    json += "]}";
    m_fileAnswer = write("long.json", QByteArray::fromStdString(json));
    m_wizard.press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_GT(m_wizard.source()->lines(), 1000);
    EXPECT_TRUE(m_wizard.find<QLabel>(ObjectName::reformattedNote)->isVisible());
    // The paste's undo step: the text of before comes back whole.
    m_wizard.press(Qt::Key_Z, Qt::ControlModifier);
    // A single undo has to take back both the opened text and its new layout, leaving the one line
    // that stood there before.
    EXPECT_EQ(m_wizard.source()->lines(), 1);
}

TEST_F(Files, TheCommandLinesFileGoesInAsTheDialogsDoes)
{
    m_wizard.window().openJsonFile(write("given.json", "{\"given\":true}"));
    EXPECT_EQ(memo(), "{\"given\":true}");
    // Opening by path also has to put the cursor where the user goes on working, which no dialog
    // does for it here.
    EXPECT_EQ(m_wizard.focus(), m_wizard.source());
}

// Each row: a file's bytes and the reason the message gives.
struct Refusal {
    // Used as the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // Texts that contain zero bytes need an explicit length, since a QByteArray made from a plain
    // literal ends at the first zero.
    QByteArray bytes;
    // Given without its full stop, which the comparison adds.
    const char* reason;
};

// Found by GoogleTest through the namespace of Refusal. Without it a failure would print the
// parameter as raw bytes.
void PrintTo(const Refusal& c, std::ostream* os)
{
    *os << c.name;
}

// Joins the dialog fixture with the parameter, so each row runs with a new window and a new
// folder.
class Refusals : public Files, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, NameTheFileAndTheReasonAndLeaveTheTextAsItWas)
{
    const Refusal& c = GetParam();
    const QString before = memo();
    const QString path = write("bad.json", c.bytes);
    m_wizard.window().openJsonFile(path);
    ASSERT_EQ(m_errors.size(), 1);
    // The whole message is compared, with the path in the platform's own notation, so that the
    // user can tell which file was refused and why.
    EXPECT_EQ(m_errors.first(), "Cannot open \u201C" + QDir::toNativeSeparators(path) + "\u201D: " + c.reason + ".");
    EXPECT_EQ(memo(), before);
}

// The first three rows are other encodings, one of them with no byte order mark, so it has to be
// recognised from its bytes. The rest look like UTF-8 but break it in different ways: a lone byte
// of an older encoding, an overlong form, a surrogate, a value above U+10FFFF and a sequence cut
// off by the end of the file.
INSTANTIATE_TEST_SUITE_P(
    Files, Refusals,
    ::testing::Values(Refusal{"Utf16WithMark", QByteArray("\xFF\xFE{\0}\0", 6),
                              "the text is UTF-16LE; JSON must be UTF-8"},
                      Refusal{"Utf16WithoutMark", QByteArray("\0{\0}", 4), "the text is UTF-16BE; JSON must be UTF-8"},
                      Refusal{"Utf32", QByteArray("{\0\0\0}\0\0\0", 8), "the text is UTF-32LE; JSON must be UTF-8"},
                      Refusal{"Latin1", "{\"caf\xE9\":1}", "the text is not valid UTF-8"},
                      Refusal{"Overlong", "{\"\xC0\xAF\":1}", "the text is not valid UTF-8"},
                      Refusal{"Surrogate", "{\"\xED\xA0\x80\":1}", "the text is not valid UTF-8"},
                      Refusal{"BeyondUnicode", "{\"\xF4\x90\x80\x80\":1}", "the text is not valid UTF-8"},
                      Refusal{"CutShort", "{\"a\":\"\xE4\xBD", "the text is not valid UTF-8"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(Files, AMissingFileAFolderAFileOverTheLimitAndWhatIsNoRegularFileAreRefused)
{
    // The refusals are collected in the order of the calls, and the checks at the end index them
    // by that order: missing, folder, too large, pipe, device.
    const QString missing = m_folder.filePath("missing.json");
    m_wizard.window().openJsonFile(missing);
    m_wizard.window().openJsonFile(m_folder.path());
    const QString huge = write("huge.json", "{}");
    // One byte past the limit is the smallest size to be refused. Resizing sets it without a
    // gigabyte being written by the test.
    ASSERT_TRUE(QFile::resize(huge, kLargestJsonFile + 1));
    m_wizard.window().openJsonFile(huge);
    // A FIFO nobody writes to: opening it as a file would wait for a writer for ever.
    const QString fifo = m_folder.filePath("fifo.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    m_wizard.window().openJsonFile(fifo);
    // A device that never ends: reading it would take a gigabyte before the refusal.
    m_wizard.window().openJsonFile("/dev/zero");
    // An ASSERT, because the lines below index the list and would read past its end if a refusal
    // were missing.
    ASSERT_EQ(m_errors.size(), 5);
    // Only the start is compared for the missing file; the other four messages are checked to the
    // last character.
    EXPECT_TRUE(m_errors[0].startsWith("Cannot open \u201C" + missing + "\u201D: ")) << m_errors[0].toStdString();
    EXPECT_EQ(m_errors[1], "Cannot open \u201C" + m_folder.path() + "\u201D: it is a folder.");
    EXPECT_EQ(m_errors[2], "Cannot open \u201C" + huge + "\u201D: it is larger than 1 GiB.");
    EXPECT_EQ(m_errors[3], "Cannot open \u201C" + fifo + "\u201D: it is a pipe (FIFO), not a regular file.");
    EXPECT_EQ(m_errors[4], "Cannot open \u201C/dev/zero\u201D: it is a device, not a regular file.");
}

// Sends a drag of the file's URL, entering then dropping, to a widget; whether the drop was taken.
bool dropFile(QWidget* target, const QString& path)
{
    QMimeData data;
    // The drag offers both the file's URL and its path as text, so a target that took the text
    // would end up with the path in the memo.
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(path);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A target that turns down the entering drag never gets a drop in Qt, so none is sent and the
    // answer is no.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

TEST_F(Files, AFileDroppedOnTheMemoOrTheWindowIsOpened)
{
    // An editor with scroll bars receives its drag events through its viewport, so the drop is
    // sent there and not to the editor itself.
    EXPECT_TRUE(dropFile(m_wizard.source()->viewport(), write("on-memo.json", "{\"memo\":1}")));
    EXPECT_EQ(memo(), "{\"memo\":1}") << "the file's text, not its name";
    EXPECT_TRUE(dropFile(&m_wizard.window(), write("on-window.json", "{\"window\":1}")));
    EXPECT_EQ(memo(), "{\"window\":1}");
    m_wizard.next();
    EXPECT_FALSE(dropFile(&m_wizard.window(), write("later.json", "{}"))) << "only the source step takes a file";
    // The drop on the later step is turned down silently: it is not accepted, but no error is
    // shown either.
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(Files, SaveWritesEachFileCompleteWithItsImports)
{
    toCode();
    m_folderAnswer = m_folder.path();
    m_wizard.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(m_foldersAsked, 1);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join('\n').toStdString();
    EXPECT_TRUE(m_overwriteAsked.isEmpty());
    const WizardWindow& shown = m_wizard.window();
    // The file has to match the lines on display after they are completed with their imports, byte
    // for byte. The fixed beginnings checked below guard against both sides being wrong in the
    // same way.
    EXPECT_EQ(read(m_folder.filePath("TRoot.h")).toStdString(), fileText(headerFileLines(shown.headerLines())));
    EXPECT_EQ(read(m_folder.filePath("TRoot.m")).toStdString(),
              fileText(sourceFileLines(shown.sourceLines(), "TRoot")));
    EXPECT_TRUE(read(m_folder.filePath("TRoot.h")).startsWith("#import <Foundation/Foundation.h>\n\n@interface"));
    EXPECT_TRUE(read(m_folder.filePath("TRoot.m")).startsWith("#import \"TRoot.h\"\n\n@implementation"));
    const auto* status = m_wizard.find<QLabel>(ObjectName::statusLine);
    EXPECT_TRUE(status->isVisible()) << "a save says where it wrote";
    EXPECT_EQ(status->text(), "Saved TRoot.h and TRoot.m in " + QDir::toNativeSeparators(m_folder.path()));
    m_wizard.previous();
    EXPECT_FALSE(status->isVisible()) << "until the step changes";
}

// Saved null-safe, the files are the converter's --imports texts: the
// function the statements call follows the import line.
TEST_F(Files, SavedNullSafeFilesAreTheConvertersWithImports)
{
    toCode();
    // The box is switched on the code step itself, so the code has to be made again before it is
    // saved.
    m_wizard.click(ObjectName::nullSafeBox);
    m_folderAnswer = m_folder.path();
    m_wizard.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join('\n').toStdString();
    EXPECT_EQ(read(m_folder.filePath("TRoot.h")).toStdString(), fileText(readGolden("code/sample_nullsafe_imports.h")));
    EXPECT_EQ(read(m_folder.filePath("TRoot.m")).toStdString(), fileText(readGolden("code/sample_nullsafe_imports.m")));
}

TEST_F(Files, SaveAsksBeforeReplacingAndKeepsTheFilesWhenRefused)
{
    toCode();
    m_folderAnswer = m_folder.path();
    // Only the header exists beforehand, so the question may list just that one file, even though
    // two are to be written.
    const QString header = write("TRoot.h", "mine");
    // The refusal has to come first, since the accepted save replaces "mine". It must write
    // neither file, which is why the second round again finds only the header to ask about.
    for (const bool answer : {false, true}) {
        m_overwriteAnswer = answer;
        m_wizard.press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(m_overwriteAsked, QStringList{header}) << answer;
        EXPECT_EQ(read(header) == "mine", !answer) << answer;
        EXPECT_EQ(QFile::exists(m_folder.filePath("TRoot.m")), answer) << answer;
    }
}

TEST_F(Files, SaveOnlyOnTheCodeStepAndNothingWhenTheFolderIsCancelled)
{
    // A usable folder is set in advance, so a save wrongly allowed on the source step would go
    // through and be counted.
    m_folderAnswer = m_folder.path();
    m_wizard.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(m_foldersAsked, 0);
    toCode();
    // An empty answer stands for a cancelled dialog. The question is asked once, and then nothing
    // is written and nothing is reported.
    m_folderAnswer.clear();
    m_wizard.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(m_foldersAsked, 1);
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(Files, SaveRefusesARootClassThatCannotNameAFileAndAFolderItCannotWrite)
{
    // A class is named after its key, which may hold anything.
    m_wizard.setSource(R"({"a/b":{"x":1}})");
    m_wizard.next();
    ASSERT_TRUE(m_wizard.choose(m_wizard.structure(), "a/b"));
    m_wizard.next();
    // The choice is made twice, once as the root in the structure step and once in the naming
    // step's tree, so that the grid shows the root itself in row 0.
    ASSERT_TRUE(m_wizard.choose(m_wizard.selectedStructure(), "a/b"));
    m_wizard.next();
    m_folderAnswer = m_folder.path();
    m_wizard.press(Qt::Key_S, Qt::ControlModifier);
    // The class name is checked before the folder is asked for, so the user does not pick a folder
    // for a save that cannot happen.
    EXPECT_EQ(m_foldersAsked, 0);
    ASSERT_EQ(m_errors.size(), 1);
    EXPECT_EQ(m_errors[0], "Cannot save the code files: the root class name may not hold a slash, a quote, a line "
                           "break or a NUL.");

    m_wizard.previous();
    // Row 0, column 2 is the root's type, which is its class name. Changing it clears the first
    // obstacle and lets the save get as far as writing.
    m_wizard.editCell(0, 2, "TRoot", WizardHarness::Commit::Enter);
    m_wizard.next();
    m_folderAnswer = m_folder.filePath("no/such/folder");
    m_wizard.press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(m_errors.size(), 2);
    // The errors add up over the test, so this is the second. It names the header, and only its
    // start is compared, without the reason that follows.
    EXPECT_TRUE(m_errors[1].startsWith("Cannot write \u201C" + m_folderAnswer + "/TRoot.h\u201D: "))
        << m_errors[1].toStdString();
}

// Each copy button copies the bytes Save writes to its file: the import lines, and the last line's line feed.
TEST_F(Files, CopyButtonsCopyExactlyWhatSaveWrites)
{
    toCode();
    m_folderAnswer = m_folder.path();
    // The save comes first because the files it writes are the expected values for the copies.
    m_wizard.press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(m_errors.isEmpty()) << m_errors.join('\n').toStdString();
    const std::pair<const char*, const char*> buttons[] = {{ObjectName::copyHeaderButton, "*.h"},
                                                           {ObjectName::copySourceButton, "*.m"}};
    for (const auto& [button, pattern] : buttons) {
        // The name is looked up by its ending, so the test does not depend on the root's class
        // name. Exactly one match is required, or the comparison could pick the wrong file.
        const QStringList saved = QDir(m_folder.path()).entryList({QString::fromLatin1(pattern)}, QDir::Files);
        ASSERT_EQ(saved.size(), 1) << pattern;
        QFile file(m_folder.filePath(saved.first()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Emptied before each click, so a button that copies nothing cannot pass on text left
        // there earlier.
        QApplication::clipboard()->clear();
        m_wizard.click(button);
        EXPECT_EQ(QApplication::clipboard()->text().toUtf8(), file.readAll()) << button;
    }
}

}  // namespace

}  // namespace jsonvelmora
