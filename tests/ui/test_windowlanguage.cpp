// The window in its two languages: which one a locale gets, the step list's
// captions in each, no English left on the Chinese window, and the program's
// --language and LANG.
#include "wizardharness.h"

#include "ui/windowlanguage.h"

#include <Qsci/qsciscintilla.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace jsonvelmora {

namespace {

// The script decides, not the language code alone: zh_SG implies Simplified characters and
// zh_Hans_HK names them outright, so both get zh_CN, while zh_TW and plain zh_HK imply Traditional
// ones and fall to English with the rest.
TEST(WindowLanguage, FollowsTheLocaleSimplifiedChineseOrElseEnglish)
{
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {{"zh_CN", "zh_CN"}, {"zh_SG", "zh_CN"}, {"zh_Hans_HK", "zh_CN"}, {"zh_TW", "en"},
                 {"zh_HK", "en"},    {"en_US", "en"},    {"de_DE", "en"},         {"C", "en"}};
    for (const auto& c : cases)
        EXPECT_EQ(windowLanguageFor(QLocale(QString::fromLatin1(c.locale))), QString::fromLatin1(c.language))
            << c.locale;
}

TEST(WindowLanguage, TheStepListNamesTheStepsInEachLanguage)
{
    // The order of the captions counts as much as their words, since the lists are compared whole:
    // a missing, extra or swapped step fails too.
    const struct {
        const char* language;
        QStringList steps;
    } cases[] = {{"en", {"Source JSON", "Structure", "Names and Types", "Code"}},
                 {"zh_CN", {"原始JSON串", "JSON结构预览", "对象命名与类型", "代码预览"}}};
    for (const auto& c : cases) {
        // Declared before the harness so that the language is in place when the window is built.
        // Locals go in reverse order, so the window is also gone before its language is.
        const WindowLanguage language(QString::fromLatin1(c.language));
        // Stops the test here, since captions read without a loaded translation would only report
        // the same failure in a less clear way.
        ASSERT_TRUE(language.loaded()) << c.language;
        WizardHarness wizard;
        auto* list = wizard.find<QListWidget>(ObjectName::stepList);
        QStringList shown;
        for (int row = 0; row < list->count(); ++row)
            shown.append(list->item(row)->text());
        EXPECT_EQ(shown, c.steps) << c.language;
    }
}

// Every text the window shows or tells: captions, buttons, boxes, menus (the
// memos' context menus too), tooltips, the grid's header.
QStringList shownTexts(const WizardWindow& window)
{
    // findChildren leaves out the window itself, so its title is put in by hand.
    QStringList texts{window.windowTitle()};
    // The search goes through every depth and takes hidden widgets as well. What the tree, the
    // grid's cells and the memos hold is left out below: that is the JSON's own keys and the
    // generated code, which may well be English.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        texts.append(widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts.append(label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts.append(button->text());
        if (const auto* menu = qobject_cast<const QMenu*>(widget))
            texts.append(menu->title());
        if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
            for (int row = 0; row < list->count(); ++row)
                texts.append(list->item(row)->text());
        }
        if (const auto* memo = qobject_cast<const QsciScintilla*>(widget)) {
            // The menu is made anew on each call and belongs to the caller, hence the unique_ptr;
            // the call is not const, hence the cast. The widgets being walked were listed
            // beforehand, so this menu does not join them.
            const std::unique_ptr<QMenu> menu(const_cast<QsciScintilla*>(memo)->createStandardContextMenu());
            for (const QAction* action : menu->actions())
                texts.append(action->text());
        }
        // Only the header is read, through the model: headerData's default role is the displayed
        // text.
        if (const auto* grid = qobject_cast<const QTableView*>(widget)) {
            for (int column = 0; column < grid->model()->columnCount(); ++column)
                texts.append(grid->model()->headerData(column, Qt::Horizontal).toString());
        }
    }
    // An action with no tooltip of its own returns its text as one, so a caption may come twice.
    // That is harmless here, as each text is only searched for English words.
    for (const QAction* action : window.findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    return texts;
}

// The English words of a text, less names that stay as they are in Chinese
// (the product, keys, JSON and Objective-C words, file names).
QStringList englishWords(const QString& text)
{
    // Compared whole and by case: "error" passes but "Error" would be reported. A name is listed
    // as the pattern below cuts it, so "UTF-8" needs only "UTF" and "Objective-C" only
    // "Objective".
    static const std::set<QString> kSame = {"JSON",
                                            "JSONVelmora",
                                            "Tarnek",
                                            "Ctrl",
                                            "Alt",
                                            "Shift",
                                            "Return",
                                            "Enter",
                                            "Escape",
                                            "ROOT",
                                            "UTF",
                                            "GiB",
                                            "null",
                                            "nil",
                                            "NO",
                                            "synthesize",
                                            "Objective",
                                            "Swift",
                                            "instancetype",
                                            "dictionaryRepresentation",
                                            "modelWithJSONData",
                                            "modelWithDictionary",
                                            "error",
                                            "JSONDataWithError",
                                            "NSSecureCoding",
                                            "NSCopying",
                                            "isEqual",
                                            "hash",
                                            "description"};
    // Two letters at least, so that shortcut and mnemonic letters pass: the N of "(&N)", the S of
    // "Ctrl+S", the h of "ROOT.h".
    static const QRegularExpression kWord(QStringLiteral("[A-Za-z]{2,}"));
    QStringList words;
    // The mnemonic mark goes first, since it can stand inside a word: "E&xit" would otherwise be
    // read as "E" and "xit". It is taken from a copy, as remove changes the string it is called
    // on.
    for (const QRegularExpressionMatch& word : kWord.globalMatch(QString(text).remove(u'&'))) {
        if (!kSame.count(word.captured()))
            words.append(word.captured());
    }
    return words;
}

// Goes on after a failure, so one run lists every English text of a step; step only tells in the
// message where the window stood.
void expectNoEnglish(const WizardWindow& window, const char* step)
{
    for (const QString& text : shownTexts(window)) {
        EXPECT_TRUE(englishWords(text).isEmpty())
            << step << ": \"" << text.toStdString() << "\" has " << englishWords(text).join(' ').toStdString();
    }
}

TEST(WindowLanguage, TheChineseWindowShowsNoEnglishOnAnyStep)
{
    const WindowLanguage chinese(QStringLiteral("zh_CN"));
    WizardHarness wizard;
    expectNoEnglish(wizard.window(), "source");
    wizard.next();
    ASSERT_TRUE(wizard.choose(wizard.structure(), "Root"));
    expectNoEnglish(wizard.window(), "structure");
    wizard.next();
    // An array of objects brings up the item class bar, which stays hidden for other nodes.
    ASSERT_TRUE(wizard.choose(wizard.selectedStructure(), "students[]"));
    expectNoEnglish(wizard.window(), "naming, an array");
    // An edit names itself in the Edit menu's Undo.
    wizard.editCell(0, 1, "pupils", WizardHarness::Commit::Enter);
    // Without a recorded edit the Undo caption would name nothing, and the check after it would
    // pass without having tested anything.
    ASSERT_TRUE(wizard.window().undoStack().canUndo());
    expectNoEnglish(wizard.window(), "naming, after an edit");
    wizard.next();
    expectNoEnglish(wizard.window(), "code");
}

// What the tree's second column says of the node named text.
QString heldBy(const QTreeView* tree, const QString& text)
{
    const QAbstractItemModel* model = tree->model();
    // Starts at the first top-level row, goes down into children and stops at the first hit, so a
    // key that occurs twice gives the earlier node. Arrays must be asked for with their brackets,
    // as "n[]".
    const QModelIndexList found =
        model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
    // An unknown node gives an empty string, which fails against any sentence a test expects.
    return found.isEmpty() ? QString() : found.front().siblingAtColumn(1).data().toString();
}

// The core's sentences are Chinese around the text's own keys and numbers.
TEST(WindowLanguage, TheChineseWindowSaysTheCoresMessagesInChinese)
{
    const WindowLanguage chinese(QStringLiteral("zh_CN"));
    WizardHarness wizard;
    // The value of "b" is missing. On the second line the leading space is column 1 and the
    // closing brace column 7, which is the place the message must name.
    wizard.setSource(QStringLiteral("{\"a\": 1,\n \"b\": }"));
    wizard.next();
    EXPECT_EQ(wizard.find<QLabel>(ObjectName::parseFailureLine)->text(),
              QStringLiteral("无法使用此文本 — 第 2 行，第 7 列：此处应为 JSON 值"));

    wizard.previous();
    // Typed into the same window after the failed parse, so this also covers going on from a
    // failure.
    wizard.setSource(QStringLiteral(R"({"n": [1, 2], "o": {"p": "q"}})"));
    wizard.next();
    EXPECT_EQ(heldBy(wizard.structure(), QStringLiteral("n[]")), QStringLiteral("数组，含 2 个数字"));
    EXPECT_EQ(heldBy(wizard.structure(), QStringLiteral("o")), QStringLiteral("对象，含 1 个成员"));
    ASSERT_TRUE(wizard.choose(wizard.structure(), QStringLiteral("n[]")));
    // Only the opening of the hint is compared. It names the key as "n", without the brackets the
    // tree adds.
    EXPECT_TRUE(wizard.find<QLabel>(ObjectName::rootHint)
                    ->text()
                    .startsWith(QStringLiteral("\"n\" 是第一项不是对象的数组：没有可建模的成员")))
        << wizard.find<QLabel>(ObjectName::rootHint)->text().toStdString();
}

// The check itself finds what it must: an English caption, and no false alarm on a Chinese one.
TEST(WindowLanguage, TheEnglishCheckTellsEnglishFromChinese)
{
    const struct {
        const char* text;
        QStringList english;
    } cases[] = {{"下一步(&N)", {}},
                 {"&Next", {"Next"}},
                 {"头文件文本：保存（Ctrl+S）将其写为 ROOT.h", {}},
                 {"JSON 名称", {}},
                 {"Generated Name", {"Generated", "Name"}},
                 {"3 个名称需要处理", {}},
                 {"3 names need attention", {"names", "need", "attention"}}};
    // Read as UTF-8 because the samples hold Chinese; fromLatin1, enough for the locale codes
    // above, would garble them.
    for (const auto& c : cases)
        EXPECT_EQ(englishWords(QString::fromUtf8(c.text)), c.english) << c.text;
}

// The code stays -1 for a program that crashed, which matches neither the 0 nor the 2 that the
// tests expect.
struct ProgramRun {
    int exitCode = -1;
    QString error;
};

// The window program run to its end; environment: the variables to set (NAME=VALUE),
// after the locale's variables are cleared.
ProgramRun runWindowProgram(const QStringList& arguments, const QStringList& environment = {})
{
    QProcess program;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // The rest of the machine's environment is kept, but a leftover LC_ALL would override the LANG
    // a test sets, and the result would depend on where the test runs.
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_CTYPE"})
        variables.remove(QString::fromLatin1(name));
    // Split at the first "=" only: "LC_ALL=en_GB.UTF-8" gives LC_ALL and en_GB.UTF-8, and a value
    // may hold further equals signs.
    for (const QString& variable : environment)
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    // Set last, so it wins over the machine's and the test's own variables; the program then needs
    // no display.
    variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(variables);
    program.start(QStringLiteral(JV_WINDOW_PATH), arguments);
    if (!program.waitForFinished(120000))
        program.kill();
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardError())};
}

TEST(WindowProgram, ALanguageItDoesNotSpeakIsRefusedWithExitTwo)
{
    // Each message is compared by its beginning, so most rows leave out its tail. zh_TW is refused
    // here although a zh_TW locale quietly gets English: the option takes only the exact names. An
    // empty "--language=" counts as a missing value.
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {{{"--language", "xx"}, "jsonvelmora: unknown language \"xx\": the window speaks en and zh_CN"},
                 {{"--language=fr_FR"}, "jsonvelmora: unknown language \"fr_FR\""},
                 {{"--language", "zh_TW", "a.json"}, "jsonvelmora: unknown language \"zh_TW\""},
                 {{"--language"}, "jsonvelmora: --language needs a language: en or zh_CN"},
                 {{"--language="}, "jsonvelmora: --language needs a language"},
                 {{"--screenshots"}, "jsonvelmora: --screenshots needs a folder"},
                 {{"--colour"}, "jsonvelmora: cannot follow \"--colour\""},
                 {{"a.json", "b.json"}, "jsonvelmora: cannot follow \"b.json\""},
                 {{"a.json", "--screenshots", "pictures"}, "jsonvelmora: --screenshots takes no file"}};
    for (const auto& c : cases) {
        const ProgramRun run = runWindowProgram(c.arguments);
        const std::string called = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, 2) << called;
        EXPECT_TRUE(run.error.startsWith(QString::fromUtf8(c.says))) << called << ": " << run.error.toStdString();
        EXPECT_TRUE(run.error.contains("usage: jsonvelmora [--language en|zh_CN]")) << called;
    }
}

// The picture of the first step at the smallest size, as the program takes it.
QByteArray sourceStepPicture(const QStringList& arguments, const QStringList& environment)
{
    // The folder is deleted when this function returns, so the picture is handed back as bytes and
    // not as a path.
    const QTemporaryDir folder;
    const ProgramRun run = runWindowProgram(arguments + QStringList{"--screenshots", folder.path()}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    QFile picture(folder.filePath("minimum/1-source.png"));
    return picture.open(QIODevice::ReadOnly) ? picture.readAll() : QByteArray();
}

// The system's language (LANG, overridden by LC_ALL) unless --language names one.
// The locale also picks the fonts, so only pictures taken under the same
// variables are compared.
TEST(WindowProgram, SpeaksTheSystemsLanguageOrTheOneItIsGiven)
{
    const QStringList chineseSystem{"LANG=zh_CN.UTF-8"};
    const QByteArray chinese = sourceStepPicture({}, chineseSystem);
    // sourceStepPicture gives empty bytes when the picture cannot be opened, and two empty results
    // would compare equal.
    ASSERT_FALSE(chinese.isEmpty());
    EXPECT_EQ(sourceStepPicture({"--language", "zh_CN"}, chineseSystem), chinese);
    // Shows that the language does change the picture; without this the equalities around it would
    // prove little.
    EXPECT_NE(sourceStepPicture({"--language", "en"}, chineseSystem), chinese);
    // LC_ALL outranks LANG, so this system counts as English. Its picture is compared with an
    // explicit "en" under the same two variables, not with the English one taken above.
    const QStringList englishOverChinese{"LANG=zh_CN.UTF-8", "LC_ALL=en_GB.UTF-8"};
    EXPECT_EQ(sourceStepPicture({}, englishOverChinese), sourceStepPicture({"--language", "en"}, englishOverChinese));
}

}  // namespace

}  // namespace jsonvelmora
