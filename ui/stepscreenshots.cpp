/*
 * Drives a real wizard window through its steps at three sizes and saves what it shows as PNG
 * pictures. saveStepScreenshots runs shootSteps once for each size, with a new window for each
 * run, so no run inherits texts or choices from the one before. Within a run the controls are
 * found by object name and clicked or selected in step order, and Camera saves the window after
 * each stage. The order matters, since each picture shows the state that the previous actions
 * left. A run also replaces the text on the system clipboard.
 */
#include "stepscreenshots.h"

#include "jsonsourceedit.h"
#include "objectnames.h"
#include "qtstring.h"
#include "wizardwindow.h"

#include "json/samplejson.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPixmap>

#include <string>
#include <utility>

namespace jsonvelmora {

namespace {

// Holds the window by reference, so the window must outlive it; shootSteps declares the window
// first.
class Camera {
public:
    Camera(WizardWindow& window, const QString& directory) : m_window(window), m_directory(directory) {}

    bool shoot(const QString& name, QString& why)
    {
        // Handles the events still pending from the last clicks, such as layout and repaint
        // requests, so that the grab shows their result.
        QApplication::processEvents();
        const QString path = QDir(m_directory).filePath(name + QStringLiteral(".png"));
        if (m_window.grab().save(path))
            return true;
        why = QStringLiteral("cannot write ") + path;
        return false;
    }

private:
    WizardWindow& m_window;
    QString m_directory;
};

template <typename Control>
Control* find(WizardWindow& window, const char* name)
{
    // The search covers all descendants and gives null when none has both this name and this type.
    // The callers use the result at once, so every name must belong to a control that the window
    // already has.
    return window.findChild<Control*>(QString::fromLatin1(name));
}

void click(WizardWindow& window, const char* button)
{
    find<QAbstractButton>(window, button)->click();
}

// Selects the first node shown with this text, as a click on it would.
void choose(WizardWindow& window, const char* view, const char* text)
{
    QAbstractItemView* tree = find<QAbstractItemView>(window, view);
    // The search starts at the first top row, goes down into children and stops at one hit.
    // Without a hit the selection stays as it was.
    const QModelIndexList found = tree->model()->match(
        tree->model()->index(0, 0), Qt::DisplayRole, QString::fromUtf8(text), 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (!found.isEmpty())
        tree->selectionModel()->setCurrentIndex(found.first(), QItemSelectionModel::ClearAndSelect);
}

// A one-line document long enough for the source editor to reformat it when pasted.
QString longOneLineDocument()
{
    // The copies of the sample become the items of one array; every copy but the first gets a
    // comma before it.
    std::string text = R"({"classes":[)";
    for (int i = 0; i < 400; ++i)
        text += (i ? "," : "") + std::string(kSampleJSON);
    return toQString(text + "]}");
}

// A text whose structure is beyond the node budget: its refusal is long.
QString nestedRepeatedKeys()
{
    std::string json = "{}";
    // Each round wraps the text so far as the first "a" and adds an empty object as a second "a".
    // The first gives {"a":{},"a":{}}; twenty give 20 more levels in only 262 characters.
    for (int i = 0; i < 20; ++i)
        json = R"({"a":)" + json + R"(,"a":{}})";
    return toQString(json);
}

// A text whose top is an array, as API responses often are.
constexpr const char* kTopArray = R"([{"id":1,"name":"Ann","pets":[{"kind":"cat"}]},{"id":2,"name":"Bo","pets":[]}])";

// One pass through the steps at one window size, into directory.
bool shootSteps(const QString& directory, const QSize& size, QString& why)
{
    if (!QDir().mkpath(directory)) {
        why = QStringLiteral("cannot make ") + directory;
        return false;
    }
    WizardWindow window;
    // QSize() is -1 by -1 and so not valid, which selects the minimum size.
    window.resize(size.isValid() ? size : window.minimumSize());
    window.show();
    Camera camera(window, directory);
    auto* memo = find<JsonSourceEdit>(window, ObjectName::jsonEditor);
    const QString sample = toQString(kSampleJSON);
    // Once a save fails, the && below skips the later ones, so why keeps the first failure; the
    // clicks between them still run.
    bool saved = camera.shoot(QStringLiteral("1-source"), why);

    QApplication::clipboard()->setText(longOneLineDocument());
    // Selecting everything first makes the paste replace the text instead of adding to it.
    memo->selectAll();
    memo->paste();
    memo->setCursorPosition(0, 0);
    saved = saved && camera.shoot(QStringLiteral("1-source-reformatted-paste"), why);

    // Only a sample longer than 120 characters is cut short here; a shorter one would stay whole
    // and be no text to reject.
    memo->setText(sample.left(120));
    click(window, ObjectName::nextButton);
    saved = saved && camera.shoot(QStringLiteral("2-structure-rejected-text"), why);
    click(window, ObjectName::previousButton);
    saved = saved && camera.shoot(QStringLiteral("1-source-rejected-text"), why);
    // A refusal longer than a line wraps.
    memo->setText(nestedRepeatedKeys());
    click(window, ObjectName::nextButton);
    saved = saved && camera.shoot(QStringLiteral("2-structure-refused-long"), why);
    click(window, ObjectName::previousButton);
    saved = saved && camera.shoot(QStringLiteral("1-source-refused-long"), why);

    memo->setText(toQString(kTopArray));
    click(window, ObjectName::nextButton);
    choose(window, ObjectName::structureTree, "Root[]");
    saved = saved && camera.shoot(QStringLiteral("2-structure-top-array"), why);
    click(window, ObjectName::nextButton);
    choose(window, ObjectName::chosenTree, "Root[]");
    saved = saved && camera.shoot(QStringLiteral("3-names-and-types-top-array"), why);
    // Two steps back, from the third to the first, before the source text is replaced.
    click(window, ObjectName::previousButton);
    click(window, ObjectName::previousButton);
    memo->setText(sample);

    click(window, ObjectName::nextButton);
    click(window, ObjectName::expandButton);
    choose(window, ObjectName::structureTree, "Root");
    saved = saved && camera.shoot(QStringLiteral("2-structure"), why);

    click(window, ObjectName::nextButton);
    saved = saved && camera.shoot(QStringLiteral("3-names-and-types-empty"), why);
    choose(window, ObjectName::chosenTree, "Root");
    auto* grid = find<QAbstractItemView>(window, ObjectName::nameTypeGrid);
    grid->setFocus();
    // Rows and columns count from zero: the second row, third column. The grid must have been
    // filled by the choice of Root above.
    grid->setCurrentIndex(grid->model()->index(1, 2));
    saved = saved && camera.shoot(QStringLiteral("3-names-and-types"), why);
    choose(window, ObjectName::chosenTree, "students[]");
    saved = saved && camera.shoot(QStringLiteral("3-names-and-types-array"), why);

    click(window, ObjectName::nextButton);
    saved = saved && camera.shoot(QStringLiteral("4-code"), why);
    // A click toggles the box, so the picture has both options on only when both start off.
    click(window, ObjectName::synthesizeBox);
    click(window, ObjectName::declareBox);
    return saved && camera.shoot(QStringLiteral("4-code-both-options"), why);
}

}  // namespace

bool saveStepScreenshots(const QString& directory, QString& why)
{
    // The default size, a large one, and the smallest the window allows (an invalid size).
    const std::pair<const char*, QSize> sizes[] = {
        {"924x662", QSize(924, 662)}, {"1280x900", QSize(1280, 900)}, {"minimum", QSize()}};
    for (const auto& [name, size] : sizes) {
        // The first size that fails ends the loop; pictures already written stay on the disk.
        if (!shootSteps(QDir(directory).filePath(QString::fromLatin1(name)), size, why))
            return false;
    }
    return true;
}

}  // namespace jsonvelmora
