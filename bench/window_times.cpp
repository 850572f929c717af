// Times the wizard window's steps on big documents, off screen: each figure is
// one user action plus the event processing that lays out and paints its result.
//
// usage: window_times [--reference | --one-string] DOCUMENT_DIR
//          window_times --paste FILE | --six-pastes FILE
//   --reference also times a plain QPlainTextEdit taking the 10 MB one-line
//   text as it is (what the source editor's reformatting avoids); slow.
//   Without --paste or --six-pastes it ends with the source step's actions on
//   a 10 MB document of one string beside api_10mb.json, with the ratio and
//   its goal: the shape of a text must not decide the editor's speed;
//   --one-string times only that.
//   --paste pastes FILE once into the source memo, for the peak memory of the
//   whole process; --six-pastes prints the resident memory after one paste and
//   after six pastes and a select-all delete.
#include "json/samplejson.h"
#include "ui/objectnames.h"
#include "ui/qtstring.h"
#include "ui/wizardwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

// Runs the action, then everything it queued (layout, paint), and gives the seconds.
double seconds(const std::function<void()>& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    QApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string padded(const std::string& label)
{
    return label + std::string(label.size() < 40 ? 40 - label.size() : 1, ' ');
}

// Times the action as seconds does and prints the time.
void time(const std::string& label, const std::function<void()>& action)
{
    const double taken = seconds(action);
    std::cout << "  " << padded(label) << taken << " s\n";
}

class Window {
public:
    Window()
    {
        m_window.show();
        QApplication::processEvents();
    }

    template <typename Control>
    Control* find(const char* name)
    {
        return m_window.findChild<Control*>(QString::fromLatin1(name));
    }
    QWidget* source() { return find<QWidget>(ObjectName::jsonEditor); }
    // The text on the clipboard, as another program leaves it there.
    static void copy(const std::string& text) { QApplication::clipboard()->setText(toQString(text)); }
    // Ctrl+A, Ctrl+V, as the user pastes what is on the clipboard.
    void paste()
    {
        QTest::keyClick(source(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(source(), Qt::Key_V, Qt::ControlModifier);
    }
    void click(const char* button) { find<QAbstractButton>(button)->click(); }
    void selectTop(const char* tree)
    {
        auto* view = find<QTreeView>(tree);
        view->selectionModel()->setCurrentIndex(view->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    }
    const SampleDocument& document() const { return m_window.document(); }
    const WizardWindow& window() const { return m_window; }
    const std::vector<JsonTreeTag*>& editingTags() const { return m_window.editingTags(); }

private:
    WizardWindow m_window;
};

// The whole road with the top object as root; the text goes in as a paste.
void road(const std::string& name, const std::string& text)
{
    std::cout << name << " (" << text.size() << " bytes)\n";
    Window w;
    Window::copy(text);
    time("paste", [&] { w.paste(); });
    time("keystroke", [&] { QTest::keyClick(w.source(), Qt::Key_Space); });
    time("keystroke (undo it)", [&] { QTest::keyClick(w.source(), Qt::Key_Backspace); });
    time("Word wrap off", [&] { w.click(ObjectName::wordWrapBox); });
    time("Word wrap on", [&] { w.click(ObjectName::wordWrapBox); });
    time("Next: parse, walk, tree shown", [&] { w.click(ObjectName::nextButton); });
    if (w.document().parseError) {
        std::cout << "  rejected: " << w.document().parseError->message().text() << "\n";
        return;
    }
    time("Expand", [&] { w.click(ObjectName::expandButton); });
    time("Collapse", [&] { w.click(ObjectName::collapseButton); });
    time("choose Root", [&] { w.selectTop(ObjectName::structureTree); });
    time("Next: second walk, defaults", [&] { w.click(ObjectName::nextButton); });
    time("select Root: editor rebuilt", [&] { w.selectTop(ObjectName::chosenTree); });
    std::cout << "    (" << w.editingTags().size() << " rows)\n";
    time("Next: code generated and shown", [&] { w.click(ObjectName::nextButton); });
    std::cout << "    (" << w.window().headerLines().size() << " + " << w.window().sourceLines().size() << " lines)\n";
    time("tick Declare property instances", [&] { w.find<QAbstractButton>(ObjectName::declareBox)->click(); });
    time("Previous", [&] { w.click(ObjectName::previousButton); });
    time("Previous", [&] { w.click(ObjectName::previousButton); });
    time("Previous", [&] { w.click(ObjectName::previousButton); });
}

// The source step's actions whose time a long token decided, each timed once on a fresh window.
constexpr std::array kSourceActions = {"paste", "Previous (back to the source)", "Word wrap off", "Word wrap on"};
using SourceTimes = std::array<double, kSourceActions.size()>;

SourceTimes sourceActions(const std::string& text)
{
    Window w;
    Window::copy(text);
    SourceTimes times{};
    times[0] = seconds([&] { w.paste(); });
    w.click(ObjectName::nextButton);
    QApplication::processEvents();
    times[1] = seconds([&] { w.click(ObjectName::previousButton); });
    times[2] = seconds([&] { w.click(ObjectName::wordWrapBox); });
    times[3] = seconds([&] { w.click(ObjectName::wordWrapBox); });
    return times;
}

double median(std::vector<double> figures)
{
    std::sort(figures.begin(), figures.end());
    return figures[figures.size() / 2];
}

// A text of one string and a text of records, of the same size, in turn (A B A B
// ...) so that a drift of the machine's speed moves both alike: the median time
// of each action on each, and the median of the rounds' ratios. Goal: the one
// string takes at most 1.5 x the time of the records.
void besideRecords(const std::string& oneString, const std::string& records)
{
    constexpr int kRounds = 3;
    constexpr double kGoal = 1.5;
    std::cout << "one string of " << oneString.size() << " bytes beside api_10mb.json, median of " << kRounds
              << " rounds\n";
    std::array<std::vector<double>, kSourceActions.size()> stringTimes, recordTimes, ratios;
    for (int round = 0; round < kRounds; ++round) {
        const SourceTimes a = sourceActions(oneString);
        const SourceTimes b = sourceActions(records);
        for (std::size_t i = 0; i < kSourceActions.size(); ++i) {
            stringTimes[i].push_back(a[i]);
            recordTimes[i].push_back(b[i]);
            ratios[i].push_back(b[i] > 0 ? a[i] / b[i] : 0);
        }
    }
    for (std::size_t i = 0; i < kSourceActions.size(); ++i) {
        const double ratio = median(ratios[i]);
        std::cout << "  " << padded(kSourceActions[i]) << "string " << median(stringTimes[i]) << " s | records "
                  << median(recordTimes[i]) << " s | ratio " << ratio << " | goal <= " << kGoal
                  << " x: " << (ratio <= kGoal ? "met" : "missed") << "\n";
    }
}

// {"id":1,"blob":"..."} of this many bytes in one line, the string without a
// break opportunity, as a base64 image is.
std::string oneString(std::size_t bytes)
{
    std::string text = R"({"id":1,"blob":")";
    const std::size_t letters = bytes - text.size() - 2;
    text.reserve(bytes);
    for (std::size_t i = 0; i < letters; ++i)
        text += "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[(i * 7919) % 64];
    return text + R"("})";
}

// What a plain editor does with the same one-line text, for comparison.
void plainEditorReference(const std::string& text)
{
    std::cout << "reference: QPlainTextEdit with the one-line text as it is\n";
    QPlainTextEdit editor;
    editor.resize(786, 584);
    editor.show();
    QApplication::processEvents();
    time("setPlainText", [&] { editor.setPlainText(toQString(text)); });
    time("keystroke", [&] { QTest::keyClick(&editor, Qt::Key_Space); });
}

// Resident memory in MiB, once the allocator has given back the pages it keeps free.
double residentMiB()
{
    malloc_trim(0);
    std::ifstream status("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    status >> pages >> resident;
    return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

int timePasteOnce(const std::string& text)
{
    Window w;
    Window::copy(text);
    time("paste", [&] { w.paste(); });
    return 0;
}

// An undo history that keeps every pasted text keeps growing here.
int timeSixPastes(const std::string& text)
{
    Window w;
    Window::copy(text);
    w.paste();
    QApplication::processEvents();
    std::cout << "  after one paste                         " << residentMiB() << " MiB\n";
    for (int i = 1; i < 6; ++i) {
        w.paste();
        QApplication::processEvents();
    }
    QTest::keyClick(w.source(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.source(), Qt::Key_Delete);
    QApplication::processEvents();
    std::cout << "  after six pastes and a delete           " << residentMiB() << " MiB\n";
    return 0;
}

}  // namespace

}  // namespace jsonvelmora

using namespace jsonvelmora;

int main(int argc, char** argv)
{
    const bool reference = argc == 3 && std::strcmp(argv[1], "--reference") == 0;
    const bool pasteOnce = argc == 3 && std::strcmp(argv[1], "--paste") == 0;
    const bool sixPastes = argc == 3 && std::strcmp(argv[1], "--six-pastes") == 0;
    const bool oneStringOnly = argc == 3 && std::strcmp(argv[1], "--one-string") == 0;
    if (argc != 2 && !reference && !pasteOnce && !sixPastes && !oneStringOnly) {
        std::cerr << "usage: window_times [--reference | --one-string] DOCUMENT_DIR\n"
                     "       window_times --paste FILE | --six-pastes FILE\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (pasteOnce || sixPastes) {
        const std::optional<std::string> text = readFile(argv[2]);
        if (!text) {
            std::cerr << "window_times: cannot read " << argv[2] << "\n";
            return 1;
        }
        return pasteOnce ? timePasteOnce(*text) : timeSixPastes(*text);
    }
    const std::string dir = argv[argc - 1];
    const auto read = [&](const char* doc) {
        std::optional<std::string> text = readFile(dir + "/" + doc);
        if (!text)
            std::cerr << "window_times: cannot read " << dir << "/" << doc << "\n";
        return text;
    };
    const std::optional<std::string> records = read("api_10mb.json");
    if (!records)
        return 1;
    if (!oneStringOnly) {
        road("sample", std::string(kSampleJSON));
        road("one string of 1 MB", oneString(1024 * 1024));
        road("api_10mb.json", *records);
        if (reference)
            plainEditorReference(*records);
        for (const char* doc : {"api_10mb_pretty.json", "wide_100k.json", "classes_10k.json", "deep_10k.json"}) {
            const std::optional<std::string> text = read(doc);
            if (!text)
                return 1;
            road(doc, *text);
        }
    }
    besideRecords(oneString(records->size()), *records);
    return 0;
}
