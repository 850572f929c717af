// Project files in the real window: saved and opened again at their step with
// the same code as the converter makes of them, refused with one message when
// malformed, and the question asked before unsaved edits go.
#include "wizardharness.h"

#include "tests/converterrun.h"
#include "objc/codeoptions.h"
#include "ui/jsonsourceedit.h"
#include "ui/recentfiles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sstream>
#include <sys/stat.h>

namespace jsonvelmora {

namespace {

using Commit = WizardHarness::Commit;

// Written without blanks or line breaks, since the last project test looks for its end, byte for
// byte, in a saved project. Of the root's two members search_metadata comes first, so it is row 1
// of the naming grid, below the class's own row 0.
const char* const kResponse = R"({"search_metadata":{"count":2},"statuses":[{"id":1,"text":"a","user":{"name":"n"}}]})";

// WriteOnly cuts an existing file to nothing, so a second write to the same path replaces the
// text; the drift test changes its sample that way. The file is closed as the function returns, so
// the window or converter that reads it next finds all the bytes.
void write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    // A failed ASSERT returns from this helper but not from the test that called it, which goes on
    // and fails later at whatever reads the file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The window's error messages go to errors instead of a dialog.
void catchErrors(WizardHarness& wizard, QStringList& errors)
{
    // The list is held by reference, so it must be alive whenever the window reports an error. The
    // title is dropped and the text kept, one entry per message, which lets a test count the
    // messages too.
    wizard.window().dialogs.showError = [&errors](QWidget*, const QString&, const QString& text) {
        errors.append(text);
    };
}

// The lines the converter prints for these arguments.
std::vector<std::string> converterLines(const std::vector<std::string>& arguments)
{
    // The run both prints the code and, with --save-project, writes the project file, so some
    // tests call this for the file alone and drop the lines.
    const ConverterRun run = runConverterOn(arguments);
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. After a failed
    // run the caller still gets whatever lines were printed.
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines;
    std::istringstream printed(run.out);
    // getline drops each line's newline, and a newline at the very end adds no empty last line.
    for (std::string line; std::getline(printed, line);)
        lines.push_back(line);
    return lines;
}

// GoogleTest builds a new fixture for each test, so each has an empty folder of its own and names
// like p.jvproject cannot clash between tests.
class WindowProject : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }
    std::string local(const char* name) const { return path(name).toStdString(); }
    // The header's lines, then the implementation's, as the code step shows them.
    static std::vector<std::string> code(const WizardHarness& wizard)
    {
        // The two editors are joined with nothing between them, in the order the converter prints,
        // so the result can be compared with converterLines as a whole.
        std::vector<std::string> lines = wizard.lines(ObjectName::headerEditor);
        const std::vector<std::string> source = wizard.lines(ObjectName::sourceEditor);
        lines.insert(lines.end(), source.begin(), source.end());
        return lines;
    }
    // A window on the naming step of kResponse with one edit made.
    void editResponse(WizardHarness& wizard) const
    {
        // Needs a window still on the Source step: the first next() leads to the structure step,
        // the second to the naming step, and Root must be chosen in each tree before going on.
        wizard.setSource(QString::fromLatin1(kResponse));
        wizard.next();
        ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
        wizard.next();
        ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "Root"));
        // Row 1, column 1 is the property name of search_metadata. This rename is the unsaved edit
        // that later checks look for, as "meta" in the same cell.
        wizard.editCell(1, 1, "meta", Commit::Enter);
    }

    // Removes the folder and all files in it when the fixture is destroyed.
    QTemporaryDir m_folder;
};

TEST_F(WindowProject, AProjectTheConverterSavedOpensWithTheSameCode)
{
    write(path("response.json"), kResponse);
    // One run gives both halves of the comparison: the project the window opens and the code it
    // must then show. The arguments mix a chosen root, four option flags, a renamed member and an
    // item class, so losing any one of them while saving or loading shows up as a difference in
    // the lines.
    const std::vector<std::string> printed =
        converterLines({"--save-project", local("s.jvproject"), "--root", "/statuses", "--null-safe", "--modern",
                        "--to-dictionary", "--value-semantics", "--name", "/statuses/0/user", "author", "--item-class",
                        "/statuses", "Status", local("response.json")});
    WizardHarness wizard;
    wizard.window().openProject(path("s.jvproject"));
    // ASSERT, because the editors and boxes read below belong to the code step.
    ASSERT_EQ(wizard.step(), WizardStep::Code) << "the converter saves its projects at the code step";
    EXPECT_EQ(code(wizard), printed);
    for (const char* option :
         {ObjectName::nullSafeBox, ObjectName::modernBox, ObjectName::toDictionaryBox, ObjectName::valueSemanticsBox})
        EXPECT_TRUE(wizard.find<QCheckBox>(option)->isChecked()) << option;
    // The one option checked here that was not among the flags: it shows that opening does not
    // simply tick every box.
    EXPECT_FALSE(wizard.find<QCheckBox>(ObjectName::synthesizeBox)->isChecked());
    // Qt keeps the [*] placeholder in windowTitle() and shows a mark there only while the window
    // is modified. The text is therefore the same in both states, and the modified state needs its
    // own check on the next line.
    EXPECT_EQ(wizard.window().windowTitle(), QStringLiteral("s.jvproject[*] \u2014 JSONVelmora by Tarnek"));
    EXPECT_FALSE(wizard.window().isWindowModified());
    // The copy is the header file: its import lines, a blank line, then the header.
    wizard.click(ObjectName::copyHeaderButton);
    const QStringList copied = QApplication::clipboard()->text().split(u'\n');
    // Guards the index below: entry 0 is the import line, entry 1 the blank line and entry 2 the
    // first line of the header, with which the converter's output starts.
    ASSERT_GT(copied.size(), 2);
    EXPECT_EQ(copied[2], QString::fromStdString(printed.front()));
}

// The code step has a box per code option, with the option's text: ticked
// alone it gives the code the option's flag gives the converter, and a project
// saved with it holds its key and opens again with that box alone ticked.
TEST_F(WindowProject, EachCodeOptionIsABoxThatActsAsItsFlag)
{
    // Driven by the option table itself, so an option added there is tested with no change here.
    // Two new windows per option keep one option's tick from reaching the next round.
    for (const CodeOption& option : kCodeOptions) {
        SCOPED_TRACE(option.key);
        // The box's object name is the option's key with "Box" after it. An option whose box is
        // named otherwise stops the test at the null check below.
        const std::string name = std::string(option.key) + "Box";
        WizardHarness saving;
        saving.toNamingWithSampleRoot();
        saving.next();
        auto* box = saving.find<QCheckBox>(name.c_str());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text().toStdString(), option.label);
        EXPECT_EQ(box->toolTip().toStdString(), option.toolTip);
        saving.click(name.c_str());
        // The converter gets this one flag and no other, so a box wired to another option gives
        // different code and fails here.
        EXPECT_EQ(code(saving), converterLines({"--sample", std::string(option.flag.name)}));
        // The answer to the window's question where to save, set before the keys are pressed
        // because the question comes while they are handled. Each round writes over the same file.
        saving.projectAnswer = path("p.jvproject");
        saving.press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QFile saved(path("p.jvproject"));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const std::string text = saved.readAll().toStdString();
        // The blank after the colon is part of the text looked for, so this check also depends on
        // how the project writer spaces its JSON.
        EXPECT_NE(text.find("\"" + std::string(option.projectKey) + "\": true"), std::string::npos) << text;

        WizardHarness opening;
        opening.window().openProject(path("p.jvproject"));
        // Both loops refer to entries of the same table, so comparing addresses is true for just
        // the option saved. That box must be ticked and each of the others clear.
        for (const CodeOption& other : kCodeOptions)
            EXPECT_EQ(opening.find<QCheckBox>((std::string(other.key) + "Box").c_str())->isChecked(), &other == &option)
                << other.key;
    }
}

TEST_F(WindowProject, SavedAndOpenedAgainTheWindowIsWhereItWas)
{
    write(path("response.json"), kResponse);
    WizardHarness saving;
    // Opened from a file rather than typed, so the project can name its sample by path instead of
    // holding the text.
    saving.window().openJsonFile(path("response.json"));
    saving.next();
    ASSERT_TRUE(saving.choose(saving.structure(), "Root"));
    saving.next();
    ASSERT_TRUE(saving.choose(saving.selectedStructure(), "Root"));
    saving.editCell(1, 1, "meta", Commit::Enter);
    // Read before saving, so that the clear mark after the save is known to come from the save.
    EXPECT_TRUE(saving.window().isWindowModified());
    saving.next();
    // A box that acts on the code, changed before saving; if the project lost it, the comparison
    // of the two windows' code below would be in danger of failing.
    saving.click(ObjectName::declareBox);
    saving.projectAnswer = path("p.jvproject");
    saving.press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(saving.window().isWindowModified());
    EXPECT_EQ(saving.find<QLabel>(ObjectName::statusLine)->text(),
              "Saved p.jvproject in " + QDir::toNativeSeparators(m_folder.path()));
    QFile saved(path("p.jvproject"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    // The path is written relative to the project's folder. Both files lie in the same one, so the
    // bare file name is left and the folder can be moved as a whole.
    EXPECT_TRUE(text.contains(R"("path": "response.json")")) << text.toStdString();
    EXPECT_TRUE(text.contains(R"("step": "code")"));

    WizardHarness opened;
    opened.window().openProject(path("p.jvproject"));
    ASSERT_EQ(opened.step(), WizardStep::Code);
    EXPECT_EQ(code(opened), code(saving));
    EXPECT_TRUE(opened.find<QLabel>(ObjectName::driftNote)->isHidden()) << "the structure is as it was";
    // Newest first: the project was used after the JSON file. Comparing the two newest alone
    // leaves room for older entries in the list.
    EXPECT_EQ(RecentFiles::files().mid(0, 2),
              (QStringList{path("p.jvproject"), QFileInfo(path("response.json")).absoluteFilePath()}));
    // One step back from the code step is the naming step, where the renamed cell shows that the
    // edit itself came back and not just the code made from it.
    opened.previous();
    ASSERT_TRUE(opened.choose(opened.selectedStructure(), "Root"));
    EXPECT_EQ(opened.cell(1, 1), "meta");
    EXPECT_TRUE(opened.unsavedQuestions.isEmpty());
}

TEST_F(WindowProject, AProjectOnAChangedSampleTellsWhatChanged)
{
    write(path("response.json"), kResponse);
    converterLines(
        {"--save-project", local("p.jvproject"), "--name", "/statuses/0/text", "body", local("response.json")});
    // Rewritten after the project was saved, so the project remembers a structure the file no
    // longer has. Three things differ: since is new, text is gone, and user has lost its name. The
    // renamed text is among them, which leaves that edit with nothing to apply to.
    write(path("response.json"), R"({"search_metadata":{"count":2,"since":1},"statuses":[{"id":1,"user":{}}]})");
    WizardHarness wizard;
    wizard.window().openProject(path("p.jvproject"));
    ASSERT_EQ(wizard.step(), WizardStep::Code);
    // Said on the step the project opens at, and listed in full on the structure step.
    const auto* note = wizard.find<QLabel>(ObjectName::driftNote);
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), "The structure changed since the project was saved (3 changes); the Structure step "
                            "lists them.");
    // One tool tip line per change, matching the 3 in the note's text.
    EXPECT_EQ(note->toolTip().split(u'\n').size(), 3);
    // On the naming step the drift note gives way to the line about edits that no longer apply; a
    // further step back, the structure step lists the changes themselves.
    wizard.previous();
    EXPECT_TRUE(note->isHidden());
    const auto* stale = wizard.find<QLabel>(ObjectName::staleEditsLine);
    EXPECT_FALSE(stale->isHidden());
    EXPECT_EQ(stale->text(), "1 edit no longer applies: /statuses/0/text (name)");
    wizard.previous();
    const auto* drift = wizard.find<QLabel>(ObjectName::driftLine);
    EXPECT_FALSE(drift->isHidden());
    EXPECT_EQ(drift->text(), "The structure changed since the project was saved: /search_metadata/since: added "
                             "(number); /statuses/0/text: gone (was string); /statuses/0/user/name: gone (was "
                             "string)");
}

TEST_F(WindowProject, AMalformedProjectIsOneMessageAndChangesNothing)
{
    const struct {
        const char* name;
        QByteArray text;
        // What must follow the project's path in the message. Empty means that the message does
        // not begin with the path, and its opening words are checked instead.
        QString message;
    } cases[] = {
        {"another version", R"({"version": 2})",
         ":1:13: format version 2 is unknown; this JSONVelmora reads version 1"},
        {"not JSON", "{\n  \"version\": 1,,", ":2:16: not a project file: Missing a name for object member."},
        {"a sample file that is gone", R"({"version": 1, "sample": {"path": "gone.json"}})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WizardHarness wizard;
        QStringList errors;
        catchErrors(wizard, errors);
        // Gives each round an edit that a half-opened project would wipe out.
        editResponse(wizard);
        write(path("bad.jvproject"), c.text);
        wizard.window().openProject(path("bad.jvproject"));
        // ASSERT, since first() below must not be called on an empty list.
        ASSERT_EQ(errors.size(), 1);
        if (!c.message.isEmpty())
            EXPECT_EQ(errors.first(), QDir::toNativeSeparators(path("bad.jvproject")) + c.message);
        else
            EXPECT_TRUE(errors.first().startsWith("The project's sample cannot be read."))
                << errors.first().toStdString();
        EXPECT_EQ(wizard.step(), WizardStep::Naming);
        EXPECT_EQ(wizard.cell(1, 1), "meta");
        // The project has to be read and checked before the user is asked about the edits. Asked
        // the other way round, a user could discard them for a file that then fails to open.
        EXPECT_TRUE(wizard.unsavedQuestions.isEmpty()) << "nothing was about to go";
    }
}

// Saved through a symbolic link to its folder, a project names its sample so
// that it opens through the folder itself; where the sample is in none of the
// places its path may start from, each is named.
TEST_F(WindowProject, TheSampleIsFoundWhereverTheProjectIsOpenedFrom)
{
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("real/projects")));
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("data")));
    // The first argument is the folder pointed to, the second the link made. Through the link, the
    // parent folder by name is the temporary folder, while the real folder's parent is real; the
    // two readings of ".." differ on purpose.
    ASSERT_TRUE(QFile::link(path("real/projects"), path("link")));
    write(path("data/a.json"), kResponse);
    WizardHarness saving;
    saving.window().openJsonFile(path("data/a.json"));
    saving.projectAnswer = path("link/p.jvproject");
    saving.press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // Read through the real folder, which shows that the save through the link landed there.
    QFile saved(path("real/projects/p.jvproject"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Counted from real/projects, two levels up and then down into data. Counted from link it
    // would be ../data/a.json, which from real/projects means real/data/a.json, a file that does
    // not exist.
    EXPECT_TRUE(saved.readAll().contains(R"("path": "../../data/a.json")"));

    const struct {
        const char* project;
        QString error;  // none: the sample opens; else the text stays as it was
    } cases[] = {
        {"real/projects/p.jvproject", QString()},
        {"link/p.jvproject", QString()},
        {"link/gone.jvproject", "The project's sample \"../gone.json\" is in none of the places tried: " +
                                    QDir::toNativeSeparators(path("real/gone.json")) + ", " +
                                    QDir::toNativeSeparators(path("gone.json")) + "."},
    };
    // Written in the real folder and opened through the link, so ../gone.json has two possible
    // starting points: real/gone.json from the real folder and gone.json from the link. The
    // message must name both, in that order.
    write(path("real/projects/gone.jvproject"), R"({"version": 1, "sample": {"path": "../gone.json"}})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.project);
        WizardHarness opened;
        QStringList errors;
        catchErrors(opened, errors);
        // Taken before opening, because a refused project must leave the source text just as the
        // new window had it.
        const std::string before = opened.source()->utf8Text();
        opened.window().openProject(path(c.project));
        EXPECT_EQ(errors, c.error.isEmpty() ? QStringList() : QStringList{c.error});
        EXPECT_EQ(opened.source()->utf8Text(), c.error.isEmpty() ? kResponse : before);
    }
}

// A project file is a small regular file: a FIFO is refused before it is opened
// (which would wait for a writer), a file over 64 MiB before it is read.
TEST_F(WindowProject, OnlyASmallRegularFileOpensAsAProject)
{
    ASSERT_EQ(mkfifo(local("fifo.jvproject").c_str(), 0600), 0);
    write(path("large.jvproject"), "{}");
    // One byte over the limit: 64 << 20 is 67,108,864, and the file is made 67,108,865 bytes long.
    // Resizing extends the two bytes written above, so the test need not hold such a text in
    // memory.
    ASSERT_TRUE(QFile::resize(path("large.jvproject"), (qint64{64} << 20) + 1));
    const struct {
        const char* project;
        // %1 stands for the project's path with native separators, filled in when the messages are
        // compared.
        QString error;
    } cases[] = {
        {"fifo.jvproject", "%1 is no regular file; a project file is one."},
        {"large.jvproject", "%1 is larger than a project file can be (64 MiB)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.project);
        WizardHarness wizard;
        QStringList errors;
        catchErrors(wizard, errors);
        wizard.window().openProject(path(c.project));
        EXPECT_EQ(errors, QStringList{c.error.arg(QDir::toNativeSeparators(path(c.project)))});
    }
}

// One way to lose unsaved edits, run below with each of the three answers.
struct Dropping {
    const char* name;
    // The entry the harness must have recorded when the window asked; its wording differs from way
    // to way.
    const char* question;
    // Does what would drop the edits; gives whether it went on.
    std::function<bool(WizardHarness&, const QString& folder)> act;
};

TEST_F(WindowProject, UnsavedEditsAreSavedDiscardedOrKeptAsTheUserAnswers)
{
    write(path("other.json"), R"({"x": 1})");
    // Holds its sample as text, so it needs no second file, and opens at the structure step. The
    // edited window stands on the naming step, so the step alone tells whether this project was
    // opened.
    write(path("other.jvproject"), R"({"version": 1, "sample": {"text": "{\"y\": 2}"}, "step": "structure"})");
    const std::vector<Dropping> ways = {
        {"quit", "quit", [](WizardHarness& w, const QString&) { return w.window().close(); }},
        {"open a project", "open another project",
         [](WizardHarness& w, const QString& folder) {
             w.window().openProject(folder + "/other.jvproject");
             return w.step() == WizardStep::Structure;
         }},
        {"open a JSON file", "open another file",
         [](WizardHarness& w, const QString& folder) {
             // Two steps back, from naming over structure to the source step, where the text that
             // is compared afterwards is shown.
             w.previous();
             w.previous();
             w.window().openJsonFile(folder + "/other.json");
             return w.source()->text() == QStringLiteral(R"({"x": 1})");
         }},
        {"paste over the text", "paste",
         [](WizardHarness& w, const QString&) {
             w.previous();
             w.previous();
             QApplication::clipboard()->setText(R"({"z": 3})");
             // The keys go to the widget with the focus. Ctrl+A comes before Ctrl+V so that the
             // paste replaces the whole text instead of being put into it.
             w.source()->setFocus();
             w.press(Qt::Key_A, Qt::ControlModifier);
             w.press(Qt::Key_V, Qt::ControlModifier);
             return w.source()->text() == QStringLiteral(R"({"z": 3})");
         }},
    };
    for (const Dropping& way : ways) {
        // Four ways and three answers make twelve rounds, each with a new window and a new edit.
        for (const UnsavedEdits answer : {UnsavedEdits::Cancel, UnsavedEdits::Discard, UnsavedEdits::Save}) {
            SCOPED_TRACE(std::string(way.name) + " answered " + std::to_string(static_cast<int>(answer)));
            WizardHarness wizard;
            editResponse(wizard);
            // Both answers are set before act runs, as the questions come while it is running.
            wizard.unsavedAnswer = answer;
            wizard.projectAnswer = path("saved.jvproject");
            // Takes away the file a Save round of an earlier way left; otherwise the next Cancel
            // round would find it and look as if it had saved.
            QFile::remove(wizard.projectAnswer);
            const bool wentOn = way.act(wizard, m_folder.path());
            // Compares the whole list, so a second question about the same edits fails as well.
            EXPECT_EQ(wizard.unsavedQuestions, QStringList{way.question});
            EXPECT_EQ(wentOn, answer != UnsavedEdits::Cancel);
            EXPECT_EQ(QFile::exists(wizard.projectAnswer), answer == UnsavedEdits::Save);
            // Opening the other project brings its own edits, of which it has none, so the list is
            // empty after Save too. After Save with the other three ways the edits stay; after
            // Cancel they stay in all four.
            const bool replaced = answer != UnsavedEdits::Cancel && std::string(way.name) == "open a project";
            EXPECT_EQ(wizard.window().conversion().edits().empty(), answer == UnsavedEdits::Discard || replaced);
        }
    }
    WizardHarness untouched;
    untouched.setSource(QString::fromLatin1(kResponse));
    EXPECT_TRUE(untouched.window().close());
    EXPECT_TRUE(untouched.unsavedQuestions.isEmpty()) << "without edits there is nothing to ask";
}

// The source text of a project open is part of it: typed into, it is an
// unsaved change that Quit asks about, and Save keeps the text typed.
TEST_F(WindowProject, ATypedSourceTextIsAnUnsavedChangeOfTheProject)
{
    write(path("response.json"), kResponse);
    converterLines({"--save-project", local("p.jvproject"), "--root", "/statuses", local("response.json")});
    // A lambda called at once, so the bytes can be const. An unreadable file gives an empty array,
    // and opening the project below would then fail.
    const QByteArray saved = [this] {
        QFile file(path("p.jvproject"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    for (const UnsavedEdits answer : {UnsavedEdits::Cancel, UnsavedEdits::Discard, UnsavedEdits::Save}) {
        SCOPED_TRACE(static_cast<int>(answer));
        // Puts back the bytes the converter saved, since a Save round changes the file and each
        // round compares with them.
        write(path("p.jvproject"), saved);
        WizardHarness wizard;
        wizard.window().openProject(path("p.jvproject"));
        ASSERT_EQ(wizard.step(), WizardStep::Code);
        // Goes back until the source step is shown, however many steps lie between.
        while (wizard.step() != WizardStep::Source)
            wizard.previous();
        EXPECT_FALSE(wizard.window().isWindowModified()) << "going back changes nothing";
        wizard.source()->setFocus();
        // Puts the cursor behind the last brace, so the blank typed next is the last character and
        // the JSON stays valid.
        wizard.press(Qt::Key_End, Qt::ControlModifier);
        wizard.type(QStringLiteral(" "));
        EXPECT_TRUE(wizard.window().isWindowModified());
        wizard.unsavedAnswer = answer;
        // File > Quit, Ctrl+Q where the platform binds it (the offscreen one binds no key).
        wizard.find<QAction>(ObjectName::quitAction)->trigger();
        EXPECT_EQ(wizard.unsavedQuestions, QStringList{"quit"});
        // Cancel is the one answer that keeps the window open.
        EXPECT_EQ(wizard.window().isVisible(), answer == UnsavedEdits::Cancel);
        QFile project(path("p.jvproject"));
        ASSERT_TRUE(project.open(QIODevice::ReadOnly));
        const QByteArray now = project.readAll();
        // After Save the file must differ; after Cancel and Discard it must hold the same bytes as
        // before.
        EXPECT_EQ(now == saved, answer != UnsavedEdits::Save);
        if (answer == UnsavedEdits::Save) {
            // The text typed no longer matches the sample file, so the project holds the text
            // itself. As a string inside JSON its quotes are escaped with backslashes, and the
            // blank typed stands after the last brace.
            EXPECT_TRUE(now.contains(R"(\"user\":{\"name\":\"n\"}}]} )")) << now.toStdString();
        }
    }
    WizardHarness noProject;
    noProject.setSource(QString::fromLatin1(kResponse));
    noProject.source()->setFocus();
    noProject.type(QStringLiteral(" "));
    EXPECT_FALSE(noProject.window().isWindowModified());
    EXPECT_TRUE(noProject.window().close());
    EXPECT_TRUE(noProject.unsavedQuestions.isEmpty()) << "a text with no project is kept as before";
}

TEST(RecentFiles, KeepTheLastEightNewestFirstEachOnce)
{
    // The files are not created: the list is made of paths alone.
    QTemporaryDir folder;
    for (int i = 0; i < 10; ++i)
        RecentFiles::add(folder.filePath(QStringLiteral("f%1.json").arg(i)));
    // Adding a path already listed moves it to the front instead of listing it twice. Ten adds
    // leave f9 down to f2, and f5 then goes first, which gives 5, 9, 8, 7, 6, 4, 3, 2.
    RecentFiles::add(folder.filePath(QStringLiteral("f5.json")));
    QStringList expected;
    for (int i : {5, 9, 8, 7, 6, 4, 3, 2})
        expected.append(folder.filePath(QStringLiteral("f%1.json").arg(i)));
    EXPECT_EQ(RecentFiles::files(), expected);
    // The folder of the files just added, without a file name.
    EXPECT_EQ(RecentFiles::lastFolder(), folder.path());
}

}  // namespace

}  // namespace jsonvelmora
