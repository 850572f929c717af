/*
 * Starts the wizard window, or with --screenshots saves pictures of its steps and exits. The order
 * of calls matters: the command line is read first, so a bad one ends with status 2 before Qt
 * starts, and the platform is chosen before QApplication exists.
 */
#include "windowarguments.h"
#include "heap/hugepageheap.h"
#include "ui/stepscreenshots.h"
#include "ui/windowlanguage.h"
#include "ui/wizardwindow.h"

#include <QApplication>
#include <QFile>

#include <iostream>

using namespace jsonvelmora;

int main(int argc, char** argv)
{
    restartWithHugePageHeap(argv);
    const WindowArguments arguments = readWindowArguments(argc, argv);
    if (!arguments.problem.empty()) {
        std::cerr << "jsonvelmora: " << arguments.problem << "\n" << kWindowUsage;
        return 2;
    }
    const bool screenshots = !arguments.screenshots.empty();
    // Qt reads this variable while QApplication is constructed, so setting it any later would have
    // no effect.
    if (screenshots)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Where QSettings keeps what the window remembers (recent files, the last folder).
    QApplication::setOrganizationName(QStringLiteral("Tarnek"));
    QApplication::setApplicationName(QStringLiteral("JSONVelmora"));
    // The system's language (LANG, LC_ALL) unless the command line names one.
    const WindowLanguage language(arguments.language.empty() ? windowLanguageFor(QLocale::system())
                                                             : QString::fromStdString(arguments.language));
    if (screenshots) {
        QString why;
        if (saveStepScreenshots(QFile::decodeName(arguments.screenshots.c_str()), why))
            return 0;
        std::cerr << "jsonvelmora: " << why.toStdString() << "\n";
        return 1;
    }
    WizardWindow window;
    window.show();
    if (!arguments.file.empty()) {
        // The argument's bytes are decoded as a file name in the system's encoding, and only an
        // exact lower-case .jvproject ending selects a project.
        const QString path = QFile::decodeName(arguments.file.c_str());
        if (path.endsWith(QStringLiteral(".jvproject")))
            window.openProject(path);
        else
            window.openJsonFile(path);
    }
    return application.exec();
}
