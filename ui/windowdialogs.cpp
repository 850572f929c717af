/*
 * Fills a WindowDialogs with functions that ask through Qt's file dialogs, message boxes and input
 * dialog, and through StyleDialog. Each function opens a modal dialog, waits for it and turns the
 * outcome into a plain value, so the caller never handles a dialog itself. Cancelling comes back
 * as an empty string, an empty optional, false or UnsavedEdits::Cancel, according to the question.
 */
#include "windowdialogs.h"

#include "recentfiles.h"
#include "styledialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace jsonvelmora {

// The functions capture nothing, so the struct can be copied and kept freely. Captions and the
// starting folder are looked up when a question is asked, not when the struct is built.
WindowDialogs nativeDialogs()
{
    WindowDialogs dialogs;
    dialogs.askForJsonFile = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(
            parent, QCoreApplication::translate("WindowDialogs", "Open JSON File"), RecentFiles::lastFolder(),
            QCoreApplication::translate("WindowDialogs", "JSON files (*.json);;All files (*)"));
    };
    dialogs.askForFolder = [](QWidget* parent) {
        return QFileDialog::getExistingDirectory(
            parent, QCoreApplication::translate("WindowDialogs", "Save Code Files Into"), RecentFiles::lastFolder());
    };
    dialogs.askForProject = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(
            parent, QCoreApplication::translate("WindowDialogs", "Open Project"), RecentFiles::lastFolder(),
            QCoreApplication::translate("WindowDialogs", "JSONVelmora projects (*.jvproject);;All files (*)"));
    };
    dialogs.askWhereToSaveProject = [](QWidget* parent, const QString& suggested) {
        // A dialog object instead of the static getSaveFileName, which has no way to set a default
        // suffix. With it, a typed "models" comes back as "models.jvproject".
        QFileDialog dialog(parent, QCoreApplication::translate("WindowDialogs", "Save Project"),
                           RecentFiles::lastFolder(),
                           QCoreApplication::translate("WindowDialogs", "JSONVelmora projects (*.jvproject)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("jvproject"));
        dialog.selectFile(suggested);
        // value(0) gives an empty string for an empty list, which the caller reads as a cancel.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    dialogs.askAboutUnsavedEdits = [](QWidget* parent, const QString& doing) {
        QMessageBox box(
            QMessageBox::Warning, QCoreApplication::translate("WindowDialogs", "Unsaved Edits"),
            QCoreApplication::translate("WindowDialogs", "The names and types you edited are not saved in a project."),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        // The words in doing complete the question, so they must be a verb phrase: "quit" gives
        // "Save them before you quit?".
        box.setInformativeText(QCoreApplication::translate("WindowDialogs", "Save them before you %1?").arg(doing));
        box.setDefaultButton(QMessageBox::Save);
        switch (box.exec()) {
        case QMessageBox::Save: return UnsavedEdits::Save;
        case QMessageBox::Discard: return UnsavedEdits::Discard;
        // Closing the box or pressing Escape counts as its Cancel button and ends here too, so the
        // edits stay.
        default: return UnsavedEdits::Cancel;
        }
    };
    dialogs.confirmRemoveSample = [](QWidget* parent, int sample) {
        QMessageBox box(
            QMessageBox::Warning, QCoreApplication::translate("WindowDialogs", "Remove Sample"),
            QCoreApplication::translate("WindowDialogs", "The text of sample %1 is in no file: removed, it is gone.")
                .arg(sample),
            QMessageBox::Cancel, parent);
        QPushButton* remove =
            box.addButton(QCoreApplication::translate("WindowDialogs", "&Remove"), QMessageBox::DestructiveRole);
        // Return lands on Cancel, so removing the text takes a deliberate choice.
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        // exec's return value identifies standard buttons only; for a button added with its own
        // caption the clicked button has to be compared.
        return box.clickedButton() == remove;
    };
    dialogs.confirmOverwrite = [](QWidget* parent, const QStringList& files) {
        QStringList shown;
        for (const QString& file : files)
            shown.append(QDir::toNativeSeparators(file));
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("WindowDialogs", "Replace Files"),
                        QCoreApplication::translate("WindowDialogs", "These files exist already:\n%1\n\nReplace them?")
                            .arg(shown.join(u'\n')),
                        QMessageBox::Cancel, parent);
        QPushButton* replace =
            box.addButton(QCoreApplication::translate("WindowDialogs", "&Replace"), QMessageBox::DestructiveRole);
        // As with removing a sample, Return alone replaces nothing.
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        return box.clickedButton() == replace;
    };
    dialogs.askForStyle = [](QWidget* parent, const NamingStyle& start,
                             const std::function<QString(const NamingStyle&)>& preview) -> std::optional<NamingStyle> {
        StyleDialog dialog(parent, start, preview);
        // The style is read from the controls only after OK; anything else gives an empty
        // optional, and the caller keeps its style.
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.style();
    };
    dialogs.askForLine = [](QWidget* parent, int current, int last) -> std::optional<int> {
        bool ok = false;
        // The input is held between 1 and last. On cancel getInt returns a number as well, so only
        // ok tells a chosen line from a dismissed dialog.
        const int line = QInputDialog::getInt(parent, QCoreApplication::translate("WindowDialogs", "Go to Line"),
                                              QCoreApplication::translate("WindowDialogs", "Line (1 to %1):").arg(last),
                                              current, 1, last, 1, &ok);
        return ok ? std::optional<int>(line) : std::nullopt;
    };
    dialogs.showError = [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox::critical(parent, title, text);
    };
    return dialogs;
}

}  // namespace jsonvelmora
