#include "windowdialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

WindowDialogs NativeDialogs()
{
    WindowDialogs dialogs;
    dialogs.askForJsonFile = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Open JSON File"), QString(),
                                            QStringLiteral("JSON files (*.json);;All files (*)"));
    };
    dialogs.askForFolder = [](QWidget* parent) {
        return QFileDialog::getExistingDirectory(parent, QStringLiteral("Save Code Files Into"));
    };
    dialogs.confirmOverwrite = [](QWidget* parent, const QStringList& files) {
        QStringList shown;
        for (const QString& file : files)
            shown.append(QDir::toNativeSeparators(file));
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Replace Files"),
                        QStringLiteral("These files exist already:\n%1\n\nReplace them?").arg(shown.join(u'\n')),
                        QMessageBox::Cancel, parent);
        QPushButton* replace = box.addButton(QStringLiteral("&Replace"), QMessageBox::DestructiveRole);
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        return box.clickedButton() == replace;
    };
    dialogs.showError = [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox::critical(parent, title, text);
    };
    return dialogs;
}
