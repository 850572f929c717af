#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The questions the window asks through dialogs, each a replaceable function:
// the platform's own dialogs by default, answers given in advance in tests.
struct WindowDialogs {
    // A JSON file to open; empty when the user cancels.
    std::function<QString(QWidget* parent)> askForJsonFile;
    // The folder the code files go into; empty when the user cancels.
    std::function<QString(QWidget* parent)> askForFolder;
    // Whether these existing files may be replaced.
    std::function<bool(QWidget* parent, const QStringList& files)> confirmOverwrite;
    // Tells why something the user asked for was not done.
    std::function<void(QWidget* parent, const QString& title, const QString& text)> showError;
};

// The native file dialogs and message boxes.
WindowDialogs NativeDialogs();
