/*
 * Runs a real wizard window for the tests: most actions are mouse and key events sent to its
 * widgets, and most results are read back from those widgets rather than from the document. The
 * constructor replaces the window's dialog hooks with functions that return answers the test has
 * set, so no modal dialog blocks a run. Grid edits rest on focus: a click opens an editor, and the
 * keys then go to whichever widget holds the application's focus. That is why the window must be
 * shown and active before the first action.
 */
#include "wizardharness.h"

#include "ui/jsonsourceedit.h"
#include "ui/qtstring.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace jsonvelmora {

WizardHarness::WizardHarness() : m_window(std::make_unique<WizardWindow>())
{
    // The window must have set its models by now, since each tester binds to the model its view
    // has at this moment. Fatal mode aborts the test program at the first broken model rule.
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(structure()), static_cast<QAbstractItemView*>(selectedStructure()),
          static_cast<QAbstractItemView*>(grid())})
        m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
            view->model(), QAbstractItemModelTester::FailureReportingMode::Fatal));
    // No question may wait for a hand that is not there: a test that meets one
    // answers it; any other is counted and answered Discard.
    m_window->dialogs.askAboutUnsavedEdits = [this](QWidget*, const QString& doing) {
        // The lambdas hold this and read the answer when the question comes, so a test may change
        // it between two questions.
        unsavedQuestions.append(doing);
        return unsavedAnswer;
    };
    m_window->dialogs.askForProject = [](QWidget*) {
        ADD_FAILURE() << "a project was asked for";
        return QString();
    };
    m_window->dialogs.askWhereToSaveProject = [this](QWidget*, const QString&) { return projectAnswer; };
    m_window->dialogs.askForStyle = [this](QWidget*, const NamingStyle& start,
                                           const std::function<QString(const NamingStyle&)>& preview) {
        // The preview is taken even for a cancelled question, in which case it describes the
        // starting style.
        stylePreviews.append(preview(styleAnswer.value_or(start)));
        return styleAnswer;
    };
    m_window->dialogs.askForLine = [this](QWidget*, int current, int last) {
        lineQuestions.emplace_back(current, last);
        return lineAnswer;
    };
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // EXPECT rather than ASSERT: a fatal assertion returns from its function, which a constructor
    // does not allow.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
}

// The testers go first: the window's models die with it.
WizardHarness::~WizardHarness()
{
    m_testers.clear();
}

QTreeView* WizardHarness::structure() const
{
    return find<QTreeView>(ObjectName::structureTree);
}

QTreeView* WizardHarness::selectedStructure() const
{
    return find<QTreeView>(ObjectName::chosenTree);
}

QTableView* WizardHarness::grid() const
{
    return find<QTableView>(ObjectName::nameTypeGrid);
}

JsonSourceEdit* WizardHarness::source() const
{
    return find<JsonSourceEdit>(ObjectName::jsonEditor);
}

void WizardHarness::click(const char* button)
{
    QAbstractButton* control = find<QAbstractButton>(button);
    // A failed ASSERT leaves only this function; the calling test runs on unless it checks for
    // fatal failures.
    ASSERT_NE(control, nullptr) << button;
    QTest::mouseClick(control, Qt::LeftButton);
}

void WizardHarness::setSource(const QString& text)
{
    source()->setText(text);
}

bool WizardHarness::choose(QTreeView* tree, const QString& text)
{
    // The search starts at the first top-level row, descends into children and stops at one hit,
    // so the first of several equal texts wins.
    const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                       Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return false;
    // Scrolling also expands collapsed parents; without it the node's rectangle could be empty or
    // outside the viewport, and the click would miss.
    tree->scrollTo(found.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(found.first()).center());
    return true;
}

void WizardHarness::toNamingWithSampleRoot()
{
    // Expects the source step with its text already in place: this click leaves the source step,
    // the last one the structure step.
    next();
    ASSERT_TRUE(choose(structure(), "Root"));
    next();
}

QString WizardHarness::frontPanel() const
{
    return find<QStackedWidget>(ObjectName::stepPanels)->currentWidget()->objectName();
}

int WizardHarness::listRow() const
{
    // Taken from the list itself, so a test can notice when it disagrees with step().
    return find<QListWidget>(ObjectName::stepList)->currentRow();
}

bool WizardHarness::previousEnabled() const
{
    return find<QAbstractButton>(ObjectName::previousButton)->isEnabled();
}

bool WizardHarness::nextEnabled() const
{
    return find<QAbstractButton>(ObjectName::nextButton)->isEnabled();
}

void WizardHarness::clickCell(int row, int column)
{
    QTableView* view = grid();
    const QModelIndex cell = view->model()->index(row, column);
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
}

void WizardHarness::editCell(int row, int column, const QString& text, Commit how)
{
    clickCell(row, column);
    // The click has moved the focus into the cell's editor; if the grid still has it, none opened
    // and the keys would go astray.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor, grid()) << "no editor opened on cell " << row << "," << column;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    // Deleting explicitly matters for an empty text, which sends no keys and so would not replace
    // the selection.
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    if (how == Commit::Enter) {
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits an Enter through its event queue, as it would between two keystrokes.
        QCoreApplication::processEvents();
    } else if (how == Commit::Leave) {
        // Column 0 of the same row serves as the other cell, so Leave suits edits in the other
        // columns.
        clickCell(row, 0);
    } else {
        next();
    }
}

void WizardHarness::pickInCell(int row, int column, const QString& entry)
{
    clickCell(row, column);
    QWidget* editor = QApplication::focusWidget();
    // The focus may sit on the combo box or on a child of it, such as the line edit of an editable
    // one, hence the second try with the parent.
    auto* combo = qobject_cast<QComboBox*>(editor ? editor : nullptr);
    if (combo == nullptr && editor != nullptr)
        combo = qobject_cast<QComboBox*>(editor->parentWidget());
    ASSERT_NE(combo, nullptr) << "no list on cell " << row << "," << column;
    combo->showPopup();
    const int at = combo->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(at, 0) << entry.toStdString();
    QAbstractItemView* list = combo->view();
    // The list pops up in a window of its own, which has to be on screen before it can take the
    // click.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QModelIndex item = list->model()->index(at, 0);
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    // The window takes the focus back from the closed list, as it would before the next click.
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
}

QString WizardHarness::cell(int row, int column) const
{
    return grid()->model()->index(row, column).data().toString();
}

int WizardHarness::rows() const
{
    return grid()->model()->rowCount();
}

void WizardHarness::typeItemClassName(const QString& text)
{
    auto* field = find<QLineEdit>(ObjectName::itemClassField);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

void WizardHarness::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = focus();
    ASSERT_NE(target, nullptr) << "no widget has the focus";
    QTest::keyClick(target, key, modifiers);
}

// Each key to the widget that has the focus then: the first may open an editor.
void WizardHarness::type(const QString& text)
{
    // With "12", the 1 may go to the grid and open an editor, which then receives the 2.
    for (const QChar c : text) {
        QWidget* target = focus();
        ASSERT_NE(target, nullptr) << "no widget has the focus";
        QTest::keyClicks(target, QString(c));
    }
}

QWidget* WizardHarness::focus() const
{
    // Application-wide, so this may be a widget of another window, such as a dialog; null when
    // nothing has the focus.
    return QApplication::focusWidget();
}

std::pair<int, int> WizardHarness::currentCell() const
{
    const QModelIndex current = grid()->currentIndex();
    return current.isValid() ? std::pair(current.row(), current.column()) : std::pair(-1, -1);
}

std::vector<std::string> WizardHarness::lines(const char* memo) const
{
    // Read as the user takes it: everything selected and copied.
    QsciScintilla* control = find<QsciScintilla>(memo);
    // Replaces the clipboard's content and leaves the memo's text selected, although the method is
    // const.
    control->selectAll();
    control->copy();
    std::vector<std::string> result;
    // Empty parts are kept: "a\nb\n" gives "a", "b" and a last empty entry.
    const QStringList split = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    for (const QString& line : split)
        result.push_back(toStdString(line));
    return result;
}

WizardHarness::Place WizardHarness::caret() const
{
    const JsonSourceEdit* memo = source();
    // Scintilla positions count bytes, so the column is counted in characters from the line's
    // start. In UTF-8, a caret just after an "é" that opens a line is 2 bytes in but 1 character,
    // giving column 2.
    const long at = memo->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    const long line = memo->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(at));
    const long lineStart = memo->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line);
    const long column =
        memo->SendScintilla(QsciScintilla::SCI_COUNTCHARACTERS, static_cast<unsigned long>(lineStart), at);
    return {static_cast<int>(line) + 1, static_cast<int>(column) + 1};
}

void PrintTo(WizardStep step, std::ostream* out)
{
    // Indexed by the enum's value: the names must keep the order of WizardStep, and a new step
    // needs an entry here. GoogleTest finds this function through the namespace of its argument.
    constexpr const char* kNames[] = {"Source", "Structure", "Naming", "Code"};
    *out << "WizardStep::" << kNames[static_cast<int>(step)];
}

}  // namespace jsonvelmora
