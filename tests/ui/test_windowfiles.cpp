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

namespace {

// A window whose dialogs are answered from here and whose messages are kept.
class Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        WindowDialogs& dialogs = wizard.window().dialogs;
        dialogs.askForJsonFile = [this](QWidget*) { return fileAnswer; };
        dialogs.askForFolder = [this](QWidget*) {
            ++foldersAsked;
            return folderAnswer;
        };
        dialogs.confirmOverwrite = [this](QWidget*, const QStringList& files) {
            overwriteAsked = files;
            return overwriteAnswer;
        };
        dialogs.showError = [this](QWidget*, const QString&, const QString& text) { errors.append(text); };
    }

    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = folder.filePath(name);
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
    QString memo() const { return wizard.source()->text(); }
    void toCode()
    {
        wizard.toNamingWithSampleRoot();
        wizard.next();
        ASSERT_EQ(wizard.step(), WizardStep::Code);
    }

    QTemporaryDir folder;
    WizardHarness wizard;
    QString fileAnswer;
    QString folderAnswer;
    int foldersAsked = 0;
    QStringList overwriteAsked;
    bool overwriteAnswer = false;
    QStringList errors;
};

TEST_F(Files, OpenPutsTheFileInPlaceOfTheTextAndItParses)
{
    fileAnswer = write("doc.json", "\xEF\xBB\xBF{\"caf\xC3\xA9\":[1,2]}");
    wizard.press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(memo(), QString::fromUtf8("{\"caf\xC3\xA9\":[1,2]}")) << "the byte order mark is left out";
    wizard.next();
    EXPECT_TRUE(wizard.document().jsonObject);
}

TEST_F(Files, AnOpenedFileGoesInAsAPasteDoesLaidOutWhenItHasALongLine)
{
    std::string json = "{\"items\":[";
    for (int i = 0; i < 12000; ++i)
        json += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
    json += "]}";
    fileAnswer = write("long.json", QByteArray::fromStdString(json));
    wizard.press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_GT(wizard.source()->lines(), 1000);
    EXPECT_TRUE(wizard.find<QLabel>(ObjectName::reformattedNote)->isVisible());
    // The paste's undo step: the text of before comes back whole.
    wizard.press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(wizard.source()->lines(), 1);
}

TEST_F(Files, TheCommandLinesFileGoesInAsTheDialogsDoes)
{
    wizard.window().openJsonFile(write("given.json", "{\"given\":true}"));
    EXPECT_EQ(memo(), "{\"given\":true}");
    EXPECT_EQ(wizard.focus(), wizard.source());
}

// Each row: a file's bytes and the reason the message gives.
struct Refusal {
    const char* name;
    QByteArray bytes;
    const char* reason;
};

void PrintTo(const Refusal& c, std::ostream* os)
{
    *os << c.name;
}

class Refusals : public Files, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, NameTheFileAndTheReasonAndLeaveTheTextAsItWas)
{
    const Refusal& c = GetParam();
    const QString before = memo();
    const QString path = write("bad.json", c.bytes);
    wizard.window().openJsonFile(path);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first(), "Cannot open \u201C" + QDir::toNativeSeparators(path) + "\u201D: " + c.reason + ".");
    EXPECT_EQ(memo(), before);
}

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
    const QString missing = folder.filePath("missing.json");
    wizard.window().openJsonFile(missing);
    wizard.window().openJsonFile(folder.path());
    const QString huge = write("huge.json", "{}");
    ASSERT_TRUE(QFile::resize(huge, kLargestJsonFile + 1));
    wizard.window().openJsonFile(huge);
    // A FIFO nobody writes to: opening it as a file would wait for a writer for ever.
    const QString fifo = folder.filePath("fifo.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    wizard.window().openJsonFile(fifo);
    // A device that never ends: reading it would take a gigabyte before the refusal.
    wizard.window().openJsonFile("/dev/zero");
    ASSERT_EQ(errors.size(), 5);
    EXPECT_TRUE(errors[0].startsWith("Cannot open \u201C" + missing + "\u201D: ")) << errors[0].toStdString();
    EXPECT_EQ(errors[1], "Cannot open \u201C" + folder.path() + "\u201D: it is a folder.");
    EXPECT_EQ(errors[2], "Cannot open \u201C" + huge + "\u201D: it is larger than 1 GiB.");
    EXPECT_EQ(errors[3], "Cannot open \u201C" + fifo + "\u201D: it is a pipe (FIFO), not a regular file.");
    EXPECT_EQ(errors[4], "Cannot open \u201C/dev/zero\u201D: it is a device, not a regular file.");
}

// Sends a drag of the file's URL, entering then dropping, to a widget; whether the drop was taken.
bool DropFile(QWidget* target, const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(path);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

TEST_F(Files, AFileDroppedOnTheMemoOrTheWindowIsOpened)
{
    EXPECT_TRUE(DropFile(wizard.source()->viewport(), write("on-memo.json", "{\"memo\":1}")));
    EXPECT_EQ(memo(), "{\"memo\":1}") << "the file's text, not its name";
    EXPECT_TRUE(DropFile(&wizard.window(), write("on-window.json", "{\"window\":1}")));
    EXPECT_EQ(memo(), "{\"window\":1}");
    wizard.next();
    EXPECT_FALSE(DropFile(&wizard.window(), write("later.json", "{}"))) << "only the source step takes a file";
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Files, SaveWritesEachFileCompleteWithItsImports)
{
    toCode();
    folderAnswer = folder.path();
    wizard.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(foldersAsked, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_TRUE(overwriteAsked.isEmpty());
    const WizardWindow& shown = wizard.window();
    EXPECT_EQ(read(folder.filePath("TRoot.h")).toStdString(), FileText(HeaderFileLines(shown.headerLines())));
    EXPECT_EQ(read(folder.filePath("TRoot.m")).toStdString(), FileText(SourceFileLines(shown.sourceLines(), "TRoot")));
    EXPECT_TRUE(read(folder.filePath("TRoot.h")).startsWith("#import <Foundation/Foundation.h>\n\n@interface"));
    EXPECT_TRUE(read(folder.filePath("TRoot.m")).startsWith("#import \"TRoot.h\"\n\n@implementation"));
    const auto* status = wizard.find<QLabel>(ObjectName::statusLine);
    EXPECT_TRUE(status->isVisible()) << "a save says where it wrote";
    EXPECT_EQ(status->text(), "Saved TRoot.h and TRoot.m in " + QDir::toNativeSeparators(folder.path()));
    wizard.previous();
    EXPECT_FALSE(status->isVisible()) << "until the step changes";
}

// Saved null-safe, the files are the converter's --imports texts: the
// function the statements call follows the import line.
TEST_F(Files, SavedNullSafeFilesAreTheConvertersWithImports)
{
    toCode();
    wizard.click(ObjectName::nullSafeBox);
    folderAnswer = folder.path();
    wizard.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(read(folder.filePath("TRoot.h")).toStdString(), FileText(ReadGolden("code/sample_nullsafe_imports.h")));
    EXPECT_EQ(read(folder.filePath("TRoot.m")).toStdString(), FileText(ReadGolden("code/sample_nullsafe_imports.m")));
}

TEST_F(Files, SaveAsksBeforeReplacingAndKeepsTheFilesWhenRefused)
{
    toCode();
    folderAnswer = folder.path();
    const QString header = write("TRoot.h", "mine");
    for (const bool answer : {false, true}) {
        overwriteAnswer = answer;
        wizard.press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(overwriteAsked, QStringList{header}) << answer;
        EXPECT_EQ(read(header) == "mine", !answer) << answer;
        EXPECT_EQ(QFile::exists(folder.filePath("TRoot.m")), answer) << answer;
    }
}

TEST_F(Files, SaveOnlyOnTheCodeStepAndNothingWhenTheFolderIsCancelled)
{
    folderAnswer = folder.path();
    wizard.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(foldersAsked, 0);
    toCode();
    folderAnswer.clear();
    wizard.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(foldersAsked, 1);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Files, SaveRefusesARootClassThatCannotNameAFileAndAFolderItCannotWrite)
{
    // A class is named after its key, which may hold anything.
    wizard.setSource(R"({"a/b":{"x":1}})");
    wizard.next();
    ASSERT_TRUE(wizard.choose(wizard.structure(), "a/b"));
    wizard.next();
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "a/b"));
    wizard.next();
    folderAnswer = folder.path();
    wizard.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(foldersAsked, 0);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "Cannot save the code files: the root class name may not hold a slash, a quote, a line "
                         "break or a NUL.");

    wizard.previous();
    wizard.editCell(0, 2, "TRoot", WizardHarness::Commit::Enter);
    wizard.next();
    folderAnswer = folder.filePath("no/such/folder");
    wizard.press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1].startsWith("Cannot write \u201C" + folderAnswer + "/TRoot.h\u201D: "))
        << errors[1].toStdString();
}

// Each copy button copies the bytes Save writes to its file: the import lines, and the last line's line feed.
TEST_F(Files, CopyButtonsCopyExactlyWhatSaveWrites)
{
    toCode();
    folderAnswer = folder.path();
    wizard.press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const std::pair<const char*, const char*> buttons[] = {{ObjectName::copyHeaderButton, "*.h"},
                                                           {ObjectName::copySourceButton, "*.m"}};
    for (const auto& [button, pattern] : buttons) {
        const QStringList saved = QDir(folder.path()).entryList({QString::fromLatin1(pattern)}, QDir::Files);
        ASSERT_EQ(saved.size(), 1) << pattern;
        QFile file(folder.filePath(saved.first()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QApplication::clipboard()->clear();
        wizard.click(button);
        EXPECT_EQ(QApplication::clipboard()->text().toUtf8(), file.readAll()) << button;
    }
}

}  // namespace
