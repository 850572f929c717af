#include "heap/hugepageheap.h"
#include "ui/wizardwindow.h"
#include "ui/stepscreenshots.h"

#include <QApplication>
#include <QFile>

#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    RestartWithHugePageHeap(argv);
    const bool screenshots = argc == 3 && std::strcmp(argv[1], "--screenshots") == 0;
    const bool file = argc == 2 && argv[1][0] != '-';
    if (argc > 1 && !screenshots && !file) {
        std::cerr << "usage: jsonvelmora [FILE | PROJECT.jvproject | --screenshots DIR]\n"
                     "  Opens the wizard window with the sample JSON text, or with the text of\n"
                     "  FILE, or with a project at the step it was saved on. With --screenshots it\n"
                     "  instead drives the window through its steps off screen and saves a PNG of\n"
                     "  each step, at each of its sizes, into DIR.\n";
        return 2;
    }
    if (screenshots)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Where QSettings keeps what the window remembers (recent files, the last folder).
    QApplication::setOrganizationName(QStringLiteral("Tarnek"));
    QApplication::setApplicationName(QStringLiteral("JSONVelmora"));
    if (screenshots) {
        QString why;
        if (SaveStepScreenshots(QString::fromLocal8Bit(argv[2]), why))
            return 0;
        std::cerr << "jsonvelmora: " << why.toStdString() << "\n";
        return 1;
    }
    WizardWindow window;
    window.show();
    if (file) {
        const QString path = QFile::decodeName(argv[1]);
        if (path.endsWith(QStringLiteral(".jvproject")))
            window.openProject(path);
        else
            window.openJsonFile(path);
    }
    return application.exec();
}
