// The naming style in the real window: the Style… button and action ask
// through the dialog seam, apply as one step to undo, and are kept as edits.
#include "wizardharness.h"

#include "tests/hostiletexts.h"
#include "ui/styledialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

// Has members with an underscore at three levels, in the root, in an object and in the items of an
// array, so a style that misses a level is noticed.
const QString kResponse = QStringLiteral(R"({"first_name": "a", "home_address": {"street_name": "x"},
  "tags": ["a"], "user_list": [{"user_id": 1}]})");

// SetUp leaves the window on the naming step with no node chosen there, so a test must choose one
// before it reads or edits a cell.
class WindowStyle : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_wizard.setSource(kResponse);
        m_wizard.next();
        ASSERT_TRUE(m_wizard.choose(m_wizard.structure(), "Root"));
        m_wizard.next();
        ASSERT_EQ(m_wizard.step(), WizardStep::Naming);
    }
    // Every cell of the grid for each node of the chosen tree, as the user can see them.
    QStringList allCells()
    {
        // Walks the three nodes in a fixed order, so two calls can be compared as whole lists. It
        // changes the chosen node, ending on user_list[], so callers choose theirs again
        // afterwards.
        QStringList cells;
        for (const char* node : {"Root", "home_address", "user_list[]"}) {
            EXPECT_TRUE(m_wizard.choose(m_wizard.selectedStructure(), node)) << node;
            for (int row = 0; row < m_wizard.rows(); ++row)
                for (int column = 0; column < 4; ++column)
                    cells.append(m_wizard.cell(row, column));
            // The item class is in a field beside the grid, not in a cell, so it is added for each
            // node.
            cells.append(m_wizard.find<QLineEdit>(ObjectName::itemClassField)->text());
        }
        return cells;
    }
    QAction* action(const char* name) const { return m_wizard.find<QAction>(name); }

    WizardHarness m_wizard;
};

TEST_F(WindowStyle, AppliesAsOneStepThatUndoRestoresWhole)
{
    const QStringList before = allCells();
    // What the harness answers when the window asks for a style, set before the button is pressed.
    m_wizard.styleAnswer = NamingStyle{.camelNames = true, .classPrefix = "XY", .copyStorage = true};
    m_wizard.press(Qt::Key_S, Qt::AltModifier);
    // A mnemonic presses its button once the button's press shows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_wizard.stylePreviews.size() == 1; }));
    ASSERT_EQ(m_wizard.stylePreviews, QStringList{"Changes 8 names and 4 storage attributes"});
    // One command on the stack although many names change, which is what lets a single undo take
    // all of them back.
    EXPECT_EQ(m_wizard.window().undoStack().count(), 1);
    EXPECT_EQ(action(ObjectName::undoAction)->text(), "&Undo Style");
    // The preview's 8 names and 4 storage attributes, each kept as an edit of its own.
    EXPECT_EQ(m_wizard.window().conversion().edits().count(), 12u) << "every change is an edit";
    ASSERT_TRUE(m_wizard.choose(m_wizard.selectedStructure(), "Root"));
    EXPECT_EQ(m_wizard.cell(0, 2), "XYRoot");
    EXPECT_EQ(m_wizard.cell(1, 1), "firstName");
    EXPECT_EQ(m_wizard.cell(1, 3), "copy");
    ASSERT_TRUE(m_wizard.choose(m_wizard.selectedStructure(), "user_list[]"));
    // Made from user_list: UserList, with Item after it and the prefix XY before it.
    EXPECT_EQ(m_wizard.find<QLineEdit>(ObjectName::itemClassField)->text(), "XYUserListItem");
    EXPECT_EQ(m_wizard.cell(1, 1), "userId");
    const QStringList styled = allCells();

    action(ObjectName::undoAction)->trigger();
    EXPECT_EQ(allCells(), before) << "one undo takes back every name";
    EXPECT_TRUE(m_wizard.window().conversion().edits().empty());
    // Redo must give the very cells that applying the style gave, not just similar ones.
    action(ObjectName::redoAction)->trigger();
    EXPECT_EQ(allCells(), styled);
}

TEST_F(WindowStyle, TheMenuActionAsksAgainWithTheLastChoiceAndKeepsTypedNames)
{
    ASSERT_TRUE(m_wizard.choose(m_wizard.selectedStructure(), "Root"));
    // Makes the first entry on the undo stack; the style below makes the second.
    m_wizard.editCell(1, 1, "given", WizardHarness::Commit::Enter);
    m_wizard.styleAnswer = NamingStyle{.camelNames = true, .classPrefix = "", .copyStorage = false};
    action(ObjectName::styleAction)->trigger();
    // One name fewer than the 8 in the test before, as first_name now has a typed name that the
    // style leaves alone.
    EXPECT_EQ(m_wizard.stylePreviews.last(), "Changes 7 names and 0 storage attributes");
    EXPECT_EQ(m_wizard.cell(1, 1), "given") << "a name the user typed is kept";
    EXPECT_EQ(m_wizard.cell(0, 2), "Root");
    EXPECT_EQ(m_wizard.cell(1, 3), "strong");
    // With no answer the dialog counts as cancelled. The harness still records its preview, so the
    // text can be checked although nothing is applied.
    m_wizard.styleAnswer.reset();
    action(ObjectName::styleAction)->trigger();
    EXPECT_EQ(m_wizard.stylePreviews.last(), "Changes nothing: every name and storage attribute already follows it")
        << "the dialog starts from the style last applied";
    // The typed name and the one style applied; the cancelled dialog adds no third entry.
    EXPECT_EQ(m_wizard.window().undoStack().count(), 2) << "cancelled, nothing is pushed";
}

TEST_F(WindowStyle, TheStylesEditsAreKeptInTheProject)
{
    m_wizard.styleAnswer = NamingStyle{.camelNames = true, .classPrefix = "XY", .copyStorage = true};
    m_wizard.click(ObjectName::styleButton);
    QTemporaryDir folder;
    const QString path = folder.filePath("p.jvproject");
    // Saves straight to the path, without the question where to save.
    ASSERT_TRUE(m_wizard.window().saveProject(path));
    std::stringstream text;
    text << std::ifstream(path.toStdString()).rdbuf();
    // The style itself is not looked for, but the names it made: the class of home_address and a
    // storage attribute are stored like edits typed by hand.
    EXPECT_NE(text.str().find("\"type\": \"XYHomeAddress\""), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\"storage\": \"copy\""), std::string::npos);
}

// Fix all after Style… names in the style, adding no '_'; with the style
// undone (or never applied) it names as ever.
TEST(WindowStyleFixes, FixAllNamesInTheStyleInForce)
{
    // The two flags give the path through the loop: styleUndone matters only after styled, because
    // the undo takes back the style just applied.
    struct Case {
        const char* what;
        bool styled;
        bool styleUndone;
        QStringList names;  // of description and new_id
    };
    // Both names are trouble in Objective-C: description is already a method of NSObject, and a
    // getter starting with new falls under the ownership rules for method names. Without a style
    // they become description_ and theNew_id; with camel names, theDescription and theNewId.
    const Case cases[] = {
        {"no style", false, false, {"description_", "theNew_id"}},
        {"after Style", true, false, {"theDescription", "theNewId"}},
        {"Style undone", true, true, {"description_", "theNew_id"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WizardHarness wizard;
        wizard.setSource(QStringLiteral(R"({"description": "d", "new_id": "n"})"));
        wizard.next();
        ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
        wizard.next();
        if (c.styled) {
            wizard.styleAnswer = NamingStyle{.camelNames = true, .classPrefix = "", .copyStorage = true};
            wizard.click(ObjectName::styleButton);
        }
        // The style is the one entry on the undo stack here, so this undo takes back the style and
        // nothing else.
        if (c.styleUndone)
            wizard.find<QAction>(ObjectName::undoAction)->trigger();
        wizard.click(ObjectName::fixAllButton);
        // Whichever way the names are made, fixing all must leave no hazard.
        EXPECT_TRUE(wizard.window().conversion().hazards().empty());
        ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "Root"));
        // Row 0 is the class, so rows 1 and 2 are description and new_id, in the order of the JSON
        // text.
        EXPECT_EQ((QStringList{wizard.cell(1, 1), wizard.cell(2, 1)}), c.names);
    }
}

TEST(StyleDialogControls, ThePreviewFollowsTheChoicesAndABadPrefixStopsOk)
{
    QStringList asked;
    // The callback stands in for the window's preview: it writes down the style it is asked about
    // and returns that text, which the dialog then shows.
    StyleDialog dialog(nullptr, NamingStyle{.camelNames = true, .classPrefix = "TW", .copyStorage = true},
                       [&asked](const NamingStyle& style) {
                           asked.append(QString::fromStdString(style.classPrefix) +
                                        (style.camelNames ? " camel" : " plain") + (style.copyStorage ? " copy" : ""));
                           return asked.last();
                       });
    QPushButton* ok = dialog.buttons->button(QDialogButtonBox::Ok);
    dialog.prefixField->setText("XY");
    // Entry 1 of the list is the choice without camel names, as the third text recorded below
    // shows.
    dialog.namesCombo->setCurrentIndex(1);
    dialog.copyBox->setChecked(false);
    // One call when the dialog is made and one after each of the three changes, each with the
    // choices as they stand at that moment.
    EXPECT_EQ(asked, (QStringList{"TW camel copy", "XY camel copy", "XY plain copy", "XY plain"}));
    EXPECT_EQ(dialog.previewLine->text(), "XY plain");
    EXPECT_TRUE(ok->isEnabled());
    // Starts with a digit, as no class name can. OK is disabled and the callback is not called, so
    // the count stays at 4.
    dialog.prefixField->setText("1X");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(asked.size(), 4) << "a prefix that cannot start a class name is not previewed";
    EXPECT_NE(dialog.previewLine->text(), "XY plain");
}

// The class prefix goes before every class name the style makes: one that is
// no ASCII identifier stops OK, and the line says why instead of the preview.
TEST(StyleDialogControls, APrefixThatIsNoIdentifierStopsOkAndSaysWhy)
{
    StyleDialog dialog(nullptr, NamingStyle{.camelNames = true, .classPrefix = "TW", .copyStorage = true},
                       [](const NamingStyle&) { return QString("preview"); });
    QPushButton* ok = dialog.buttons->button(QDialogButtonBox::Ok);
    std::vector<std::string> prefixes = {kWiderLetters, "1X"};
    // The shared list of awkward texts joins the two chosen by hand, so a text added there is
    // tried here too.
    for (const HostileText& hostile : hostileTexts())
        prefixes.push_back(hostile.text);
    for (const std::string& prefix : prefixes) {
        SCOPED_TRACE(prefix);
        dialog.prefixField->setText(QString::fromStdString(prefix));
        // Asks the field rather than the string given, since what the field holds is what the
        // dialog judges. An empty field means no prefix, which is allowed, so OK stays enabled and
        // the preview is shown.
        if (dialog.prefixField->text().isEmpty()) {
            EXPECT_TRUE(ok->isEnabled()) << "no prefix at all is a prefix";
            EXPECT_EQ(dialog.previewLine->text(), "preview");
            continue;
        }
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_TRUE(dialog.previewLine->text().startsWith("The class prefix"))
            << dialog.previewLine->text().toStdString();
        // Shows that OK comes back once the prefix is good, and gives the next round an enabled
        // button to start from.
        dialog.prefixField->setText("XY");
        EXPECT_TRUE(ok->isEnabled());
    }
    dialog.prefixField->setText(QString::fromStdString(kWiderLetters));
    // The whole message, with the prefix quoted and the character at fault named by its code
    // point, U+00E9, the accented e.
    EXPECT_EQ(dialog.previewLine->text(),
              "The class prefix \u201Cpr\u00E9nom\u201D holds U+00E9, which is not ASCII. A class prefix is ASCII "
              "letters, digits and _, and starts with no digit.");
}

}  // namespace

}  // namespace jsonvelmora
