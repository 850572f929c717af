// Times the wizard window's steps on big documents, off screen: each figure is
// one user action plus the event processing that lays out and paints its result.
//
// usage: window_times [--reference] DOCUMENT_DIR
//          window_times --paste FILE | --six-pastes FILE
//   --reference also times a plain QPlainTextEdit taking the 10 MB one-line
//   text as it is (what the source editor's reformatting avoids); slow.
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

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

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

// Runs the action, then everything it queued (layout, paint), and prints the time.
void time(const std::string& label, const std::function<void()>& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    QApplication::processEvents();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "  " << label << std::string(label.size() < 40 ? 40 - label.size() : 1, ' ') << seconds << " s\n";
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
        std::cout << "  rejected: " << w.document().parseError->message() << "\n";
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
    if (argc != 2 && !reference && !pasteOnce && !sixPastes) {
        std::cerr << "usage: window_times [--reference] DOCUMENT_DIR\n"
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

    road("sample", std::string(kSampleJSON));
    // A value of a megabyte without a break opportunity, as a base64 image is.
    std::string image;
    for (std::size_t i = 0; image.size() < 1024 * 1024; ++i)
        image += "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[(i * 7919) % 64];
    road("one string of 1 MB", R"({"id":1,"image":")" + image + R"("})");
    for (const char* doc :
         {"api_10mb.json", "api_10mb_pretty.json", "wide_100k.json", "classes_10k.json", "deep_10k.json"}) {
        const std::optional<std::string> text = readFile(dir + "/" + doc);
        if (!text) {
            std::cerr << "window_times: cannot read " << dir << "/" << doc << "\n";
            return 1;
        }
        road(doc, *text);
        if (reference && std::strcmp(doc, "api_10mb.json") == 0)
            plainEditorReference(*text);
    }
    return 0;
}
