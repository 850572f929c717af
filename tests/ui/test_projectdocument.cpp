// The wizard's document without a window: when a project holds everything as
// it stands, what the title says, the one request of an edit, and a project
// file written and read back.
#include "ui/projectdocument.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace jsonvelmora {

namespace {

const char* const kSample = R"({"id":1,"user":{"name":"n"}})";

// A document with the sample parsed and its top value chosen as the root.
void parseSample(ProjectDocument& document)
{
    Conversion& conversion = document.conversion();
    conversion.setText(kSample);
    ASSERT_TRUE(conversion.parse());
    ASSERT_FALSE(conversion.chooseRoot(std::string_view()));
}

// The node of the chosen tree at this pointer.
const StructureNode* node(const ProjectDocument& document, const char* pointer)
{
    return document.conversion().chosenNode(pointer);
}

}  // namespace

// Each choice a project file keeps makes an open project unsaved, and setting
// it back makes it saved again; without a project file none of them counts.
TEST(ProjectDocument, AChoiceTheProjectKeepsIsUnsavedUntilItIsSetBack)
{
    struct Choice {
        const char* name;
        std::function<void(ProjectDocument&)> change;
        std::function<void(ProjectDocument&)> back;
    };
    const Choice choices[] = {
        {"code option", [](ProjectDocument& d) { d.conversion().setCodeOptions({.nullSafe = true}); },
         [](ProjectDocument& d) { d.conversion().setCodeOptions({}); }},
        {"all items", [](ProjectDocument& d) { d.conversion().setAllItems(true); },
         [](ProjectDocument& d) { d.conversion().setAllItems(false); }},
        {"root candidate", [](ProjectDocument& d) { d.chooseRootCandidate(node(d, "/user")); },
         [](ProjectDocument& d) { d.forgetRootCandidate(); }},
    };
    for (const Choice& choice : choices) {
        for (const bool projectOpen : {true, false}) {
            SCOPED_TRACE(std::string(choice.name) + (projectOpen ? ", project open" : ", no project"));
            ProjectDocument document;
            parseSample(document);
            document.markSaved(projectOpen ? QStringLiteral("/projects/p.jvproject") : QString());
            ASSERT_FALSE(document.hasUnsavedEdits());
            choice.change(document);
            EXPECT_EQ(document.hasUnsavedEdits(), projectOpen);
            choice.back(document);
            EXPECT_FALSE(document.hasUnsavedEdits());
        }
    }
}

// The title names the project file, else the sample file while the user has
// not changed its text; a text loaded from a file keeps the file's name.
TEST(ProjectDocument, TheTitleNamesTheFileTheTextStillIs)
{
    struct Case {
        const char* project;
        const char* sample;
        std::function<void(ProjectDocument&)> then;
        const char* title;
        bool modified;
    };
    const auto nothing = [](ProjectDocument&) {};
    const auto typed = [](ProjectDocument& d) { d.noteSourceChange(true); };
    const auto loaded = [](ProjectDocument& d) { d.noteSourceChange(false); };
    const Case cases[] = {
        {"", "", nothing, "JSONVelmora by Tarnek", false},
        {"", "/samples/tweets.json", nothing, "tweets.json[*] \u2014 JSONVelmora by Tarnek", false},
        {"", "/samples/tweets.json", loaded, "tweets.json[*] \u2014 JSONVelmora by Tarnek", false},
        {"", "/samples/tweets.json", typed, "JSONVelmora by Tarnek", false},
        {"/projects/p.jvproject", "/samples/tweets.json", typed, "p.jvproject[*] \u2014 JSONVelmora by Tarnek", true},
        {"/projects/p.jvproject", "", loaded, "p.jvproject[*] \u2014 JSONVelmora by Tarnek", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        ProjectDocument document;
        document.markSaved(QString::fromUtf8(c.project));
        document.setSampleFile(QString::fromUtf8(c.sample));
        c.then(document);
        EXPECT_EQ(document.title().toStdString(), c.title);
        EXPECT_EQ(document.hasUnsavedEdits(), c.modified);
    }
}

// A request that changes a name is one step to undo, named after the field;
// asking for the text the tag already shows makes no step, and every request
// tells the views to show the tags anew.
TEST(ProjectDocument, ARequestedTextIsOneStepToUndo)
{
    ProjectDocument document;
    parseSample(document);
    QSignalSpy shown(&document, &ProjectDocument::editsChanged);
    const StructureNode* user = node(document, "/user");
    ASSERT_NE(user, nullptr);
    const std::string pointer = "/user";

    document.requestText(*user, TagField::Name, "owner");
    EXPECT_EQ(document.conversion().edits().find(pointer, TagField::Name), "owner");
    EXPECT_EQ(document.undoStack().count(), 1);
    EXPECT_EQ(document.undoStack().undoText().toStdString(), "Edit Name");
    EXPECT_TRUE(document.hasUnsavedEdits());

    document.requestText(*user, TagField::Name, "owner", QStringLiteral("Fix"));
    EXPECT_EQ(document.undoStack().count(), 1);

    document.undoStack().undo();
    EXPECT_EQ(document.conversion().edits().find(pointer, TagField::Name), std::nullopt);
    EXPECT_FALSE(document.hasUnsavedEdits());
    EXPECT_EQ(shown.count(), 3);

    document.undoStack().redo();
    document.discardEdits();
    EXPECT_EQ(document.conversion().edits().find(pointer, TagField::Name), std::nullopt);
    EXPECT_EQ(document.undoStack().count(), 0);
    EXPECT_FALSE(document.hasUnsavedEdits());
}

// What a project file keeps comes back as it was: the sample's text, the step,
// the root chosen and the edits; the file is the project open, all saved.
TEST(ProjectDocument, AProjectFileReadsBackAsItWasSaved)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.jvproject"));
    ProjectDocument document;
    parseSample(document);
    document.chooseRootCandidate(node(document, "/user"));
    document.requestText(*node(document, "/id"), TagField::Name, "identifier");
    QString why;
    ASSERT_TRUE(document.saveProject(path, kSample, {}, "naming", why)) << why.toStdString();
    EXPECT_EQ(document.projectFile(), QFileInfo(path).absoluteFilePath());
    EXPECT_FALSE(document.hasUnsavedEdits());

    const std::optional<OpenedProject> opened = ProjectDocument::readProjectFile(path, why);
    ASSERT_TRUE(opened) << why.toStdString();
    EXPECT_EQ(opened->sampleText.toStdString(), kSample);
    EXPECT_TRUE(opened->sampleFile.isEmpty());
    EXPECT_EQ(opened->project.step, "naming");
    EXPECT_EQ(opened->project.root, "/user");
    EXPECT_EQ(opened->project.edits.find("/id", TagField::Name), "identifier");

    EXPECT_FALSE(ProjectDocument::readProjectFile(folder.path(), why));
    EXPECT_TRUE(why.contains(QStringLiteral("is no regular file"))) << why.toStdString();
}

}  // namespace jsonvelmora
