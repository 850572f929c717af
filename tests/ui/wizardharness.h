#pragma once

#include "ui/objectnames.h"
#include "ui/wizardwindow.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class QAbstractButton;
class QAbstractItemModelTester;
class QTableView;
class QTreeView;

namespace jsonvelmora {

class JsonSourceEdit;

// A wizard window on screen (offscreen) and the user's hands: every action goes
// through the window's own controls with QtTest's mouse and key events.
class WizardHarness {
public:
    // Enter; a click on another cell; a click on Next, which takes the focus out of the grid.
    enum class Commit { Enter, Leave, Next };

    WizardHarness();
    ~WizardHarness();

    WizardWindow& window() { return *m_window; }
    const SampleDocument& document() const { return m_window->document(); }
    const std::vector<JsonTreeTag*>& editingTags() const { return m_window->editingTags(); }

    template <typename Control>
    Control* find(const char* name) const
    {
        return m_window->findChild<Control*>(QString::fromLatin1(name));
    }
    QTreeView* structure() const;
    QTreeView* selectedStructure() const;
    QTableView* grid() const;
    JsonSourceEdit* source() const;

    void click(const char* button);
    void next() { click(ObjectName::nextButton); }
    void previous() { click(ObjectName::previousButton); }
    void setSource(const QString& text);
    // Clicks the first node of the tree with this text; false when there is none.
    bool choose(QTreeView* tree, const QString& text);
    // The sample's Root chosen and the naming step entered.
    void toNamingWithSampleRoot();

    // What the window shows between events.
    WizardStep step() const { return m_window->step(); }
    QString frontPanel() const;
    int listRow() const;
    bool previousEnabled() const;
    bool nextEnabled() const;

    // Edits a grid cell as a user would: a click opens it, the text replaces
    // what is there, then Enter or a click elsewhere commits it.
    void editCell(int row, int column, const QString& text, Commit how);
    // Opens a type cell's list and clicks the entry with this text.
    void pickInCell(int row, int column, const QString& entry);
    QString cell(int row, int column) const;
    int rows() const;
    // Types into the bar's class name field and presses Enter.
    void typeItemClassName(const QString& text);

    // A key pressed and released on the widget that has the focus, as the
    // platform delivers it (shortcuts and mnemonics first).
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);  // each character a press()
    QWidget* focus() const;
    // The grid's current cell as (row, column); (-1, -1) when there is none.
    std::pair<int, int> currentCell() const;

    // A memo's text as copied from it, one entry per line.
    std::vector<std::string> lines(const char* memo) const;
    // Where the source editor's caret is: line and column count characters from 1.
    struct Place {
        int line;
        int column;
    };
    Place caret() const;

    // The questions about unsaved edits asked so far (what would drop them), and the answer each gets.
    QStringList unsavedQuestions;
    UnsavedEdits unsavedAnswer = UnsavedEdits::Discard;
    // Where Save Project saves when it asks; empty: the user cancels.
    QString projectAnswer;
    // The naming style chosen when the window asks (nothing: the user cancels),
    // and what the dialog's preview said of it at each question.
    std::optional<NamingStyle> styleAnswer;
    QStringList stylePreviews;
    // The line given when Go to Line asks (nothing: the user cancels), and each
    // question's starting line and last line.
    std::optional<int> lineAnswer;
    std::vector<std::pair<int, int>> lineQuestions;

private:
    void clickCell(int row, int column);

    std::unique_ptr<WizardWindow> m_window;
    // The window's item models are checked at every change the tests make.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

// A step as a failed comparison names it.
void PrintTo(WizardStep step, std::ostream* out);

}  // namespace jsonvelmora
