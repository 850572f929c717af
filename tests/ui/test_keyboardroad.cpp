// The whole road by keyboard alone, from a paste to the two saved code files.
// Every key goes to the widget that has the focus, as the platform sends it;
// only the folder dialog is answered in advance. objc.saved_by_window compiles
// the files this test leaves in JV_WINDOW_SAVED_CODE, and
// objc.saved_by_window_array those of a text whose top is an array.
#include "wizardharness.h"

#include "ui/nametypemodel.h"

#include "ui/jsonsourceedit.h"

#include "objc/codefiles.h"
#include "objc/templates.h"
#include "json/samplejson.h"
#include "ui/qtstring.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <Qsci/qsciscintilla.h>
#include <QTableView>
#include <QTreeView>

#include <gtest/gtest.h>

#include <string_view>

namespace jsonvelmora {

namespace {

std::string fileContents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return file.readAll().toStdString();
}

// Shift+Tab from the header memo back over the options the saved code leaves off.
void passTheNewerCodeOptions(WizardHarness& wizard)
{
    for (const char* option :
         {ObjectName::validateBox, ObjectName::valueSemanticsBox, ObjectName::toDictionaryBox, ObjectName::modernBox}) {
        wizard.press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(wizard.focus(), wizard.find<QWidget>(option));
    }
}

TEST(KeyboardRoad, FromAPasteToSavedFiles)
{
    const QString folder = QStringLiteral(JV_WINDOW_SAVED_CODE);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(folder));
    WizardHarness wizard;
    int asked = 0;
    wizard.window().dialogs.askForFolder = [&](QWidget*) {
        ++asked;
        return folder;
    };

    ASSERT_EQ(wizard.focus(), wizard.source());
    QApplication::clipboard()->setText(toQString(kSampleJSON));
    wizard.press(Qt::Key_A, Qt::ControlModifier);
    wizard.press(Qt::Key_V, Qt::ControlModifier);
    wizard.press(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(wizard.step(), WizardStep::Structure);
    ASSERT_EQ(wizard.focus(), wizard.structure());

    // Down selects the first node, Root; once more, "term", which is no object.
    wizard.press(Qt::Key_Down);
    EXPECT_TRUE(wizard.nextEnabled());
    wizard.press(Qt::Key_Down);
    EXPECT_FALSE(wizard.nextEnabled());
    wizard.press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(wizard.step(), WizardStep::Structure);
    wizard.press(Qt::Key_Up);
    wizard.press(Qt::Key_Return);
    ASSERT_EQ(wizard.step(), WizardStep::Naming);
    ASSERT_EQ(wizard.focus(), wizard.selectedStructure());

    // The root's members are in the grid at once.
    ASSERT_EQ(wizard.rows(), 7);
    wizard.press(Qt::Key_Tab);
    ASSERT_EQ(wizard.focus(), wizard.grid());
    EXPECT_EQ(wizard.currentCell(), std::pair(0, 0));
    // To "term", its generated name: typed over, kept with Enter.
    wizard.press(Qt::Key_Down);
    wizard.press(Qt::Key_Right);
    wizard.type("semester");
    wizard.press(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(wizard.cell(1, 1), "semester");
    // Tab walks the remaining cells, then leaves the grid for Previous.
    constexpr int kColumns = NameTypeModel::ColumnCount;
    for (int cells = 7 * kColumns - (1 * kColumns + 1) - 1; cells > 0; --cells)
        wizard.press(Qt::Key_Tab);
    EXPECT_EQ(wizard.focus(), wizard.grid());
    EXPECT_EQ(wizard.currentCell(), std::pair(6, kColumns - 1));
    wizard.press(Qt::Key_Tab);
    EXPECT_EQ(wizard.focus(), wizard.find<QWidget>(ObjectName::previousButton));
    wizard.press(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(wizard.step(), WizardStep::Code);

    // Every option ticked from the keyboard: the code then builds under GNUstep's
    // runtime, and the implementation starts with the null-safe function.
    ASSERT_EQ(wizard.focus(), wizard.find<QWidget>(ObjectName::headerEditor));
    passTheNewerCodeOptions(wizard);
    for (const char* option : {ObjectName::nullSafeBox, ObjectName::declareBox, ObjectName::synthesizeBox}) {
        wizard.press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(wizard.focus(), wizard.find<QWidget>(option));
        wizard.press(Qt::Key_Space);
        EXPECT_TRUE(wizard.find<QCheckBox>(option)->isChecked()) << option;
    }
    wizard.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(asked, 1);
    const WizardWindow& shown = wizard.window();
    EXPECT_EQ(fileContents(folder + "/TRoot.h"), fileText(headerFileLines(shown.headerLines())));
    EXPECT_EQ(fileContents(folder + "/TRoot.m"), fileText(sourceFileLines(shown.sourceLines(), "TRoot")));
    EXPECT_NE(fileContents(folder + "/TRoot.h").find("semester;"), std::string::npos);
    EXPECT_EQ(fileContents(folder + "/TRoot.m").find(templates::kNullSafeHelper.text()),
              std::string("#import \"TRoot.h\"\n\n").size())
        << "the null-safe function follows the import line";
}

// A text whose top is an array: its node, Root[], is chosen as any object
// would be, and its item class, renamed in the bar, names the files.
TEST(KeyboardRoad, ATopArrayFromAPasteToSavedFiles)
{
    const QString folder = QStringLiteral(JV_WINDOW_SAVED_CODE "-array");
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(folder));
    WizardHarness wizard;
    wizard.window().dialogs.askForFolder = [&](QWidget*) { return folder; };

    QApplication::clipboard()->setText(QStringLiteral(
        R"([{"id":1,"name":"Ann","pets":[{"kind":"cat"}],"tags":["a"]},{"id":2,"name":"Bo","pets":[],"tags":[]}])"));
    wizard.press(Qt::Key_A, Qt::ControlModifier);
    wizard.press(Qt::Key_V, Qt::ControlModifier);
    wizard.press(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(wizard.step(), WizardStep::Structure);
    ASSERT_EQ(wizard.focus(), wizard.structure());

    // Root[], id, name, pets[], tags[]: only the arrays of objects can be the root.
    for (const bool can : {true, false, false, true, false}) {
        wizard.press(Qt::Key_Down);
        EXPECT_EQ(wizard.nextEnabled(), can) << wizard.structure()->currentIndex().data().toString().toStdString();
    }
    for (int up = 0; up < 4; ++up)
        wizard.press(Qt::Key_Up);
    EXPECT_EQ(wizard.structure()->currentIndex().data().toString(), QStringLiteral("Root[]"));
    wizard.press(Qt::Key_Return);
    ASSERT_EQ(wizard.step(), WizardStep::Naming);

    ASSERT_EQ(wizard.rows(), 5);
    auto* itemClass = wizard.find<QLineEdit>(ObjectName::itemClassField);
    EXPECT_EQ(itemClass->text(), QStringLiteral("Root_Item"));
    wizard.press(Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(wizard.focus(), itemClass);
    wizard.press(Qt::Key_A, Qt::ControlModifier);
    wizard.type("Person");
    wizard.press(Qt::Key_Return);
    wizard.press(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(wizard.step(), WizardStep::Code);

    // Ivars and @synthesize lines, which GNUstep's runtime needs to build the code.
    passTheNewerCodeOptions(wizard);
    for (const char* option : {ObjectName::nullSafeBox, ObjectName::declareBox, ObjectName::synthesizeBox}) {
        wizard.press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(wizard.focus(), wizard.find<QWidget>(option));
        if (std::string_view(option) != ObjectName::nullSafeBox)
            wizard.press(Qt::Key_Space);
    }
    wizard.press(Qt::Key_S, Qt::ControlModifier);
    const WizardWindow& shown = wizard.window();
    EXPECT_EQ(fileContents(folder + "/Person.h"), fileText(headerFileLines(shown.headerLines())));
    EXPECT_EQ(fileContents(folder + "/Person.m"), fileText(sourceFileLines(shown.sourceLines(), "Person")));
    EXPECT_NE(fileContents(folder + "/Person.h").find("@interface Person : NSObject"), std::string::npos);
    EXPECT_NE(fileContents(folder + "/Person.h").find("@interface pets_Item : NSObject"), std::string::npos);
}

}  // namespace

}  // namespace jsonvelmora
