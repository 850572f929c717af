#pragma once

#include "objc/namingstyle.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace jsonvelmora {

// What the user answers when edits not saved in a project would go.
enum class UnsavedEdits { Save, Discard, Cancel };

// The questions the window asks through dialogs, each a replaceable function:
// the platform's own dialogs by default, answers given in advance in tests.
struct WindowDialogs {
    // A JSON file to open; empty when the user cancels.
    std::function<QString(QWidget* parent)> askForJsonFile;
    // The folder the code files go into; empty when the user cancels.
    std::function<QString(QWidget* parent)> askForFolder;
    // Whether these existing files may be replaced.
    std::function<bool(QWidget* parent, const QStringList& files)> confirmOverwrite;
    // A project file to open; empty when the user cancels.
    std::function<QString(QWidget* parent)> askForProject;
    // Where to save the project (suggested: a name to start from); empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& suggested)> askWhereToSaveProject;
    // Whether to save the edits made since the project was last saved before
    // they go (`doing`: what would drop them, "quit", "open", "paste").
    std::function<UnsavedEdits(QWidget* parent, const QString& doing)> askAboutUnsavedEdits;
    // The naming style to apply, starting from `start`; `preview` says what a
    // style would change. Nothing when the user cancels.
    std::function<std::optional<NamingStyle>(QWidget* parent, const NamingStyle& start,
                                             const std::function<QString(const NamingStyle&)>& preview)>
        askForStyle;
    // The line to go to, from 1 to `last`, starting at `current`; nothing when the user cancels.
    std::function<std::optional<int>(QWidget* parent, int current, int last)> askForLine;
    // Whether a sample whose text is in no file (pasted or typed) may go; sample counts from 1.
    std::function<bool(QWidget* parent, int sample)> confirmRemoveSample;
    // Tells why something the user asked for was not done.
    std::function<void(QWidget* parent, const QString& title, const QString& text)> showError;
};

// The native file dialogs and message boxes; the file dialogs start in the folder last used.
WindowDialogs nativeDialogs();

}  // namespace jsonvelmora
