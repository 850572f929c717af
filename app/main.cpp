#include "cli/hugepageheap.h"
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
        std::cerr << "usage: jsonvelmora [FILE | --screenshots DIR]\n"
                     "  Opens the wizard window with the sample JSON text, or with the text of\n"
                     "  FILE. With --screenshots it instead drives the window through its steps off\n"
                     "  screen and saves a PNG of each step, at each of its sizes, into DIR.\n";
        return 2;
    }
    if (screenshots)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (screenshots) {
        QString why;
        if (SaveStepScreenshots(QString::fromLocal8Bit(argv[2]), why))
            return 0;
        std::cerr << "jsonvelmora: " << why.toStdString() << "\n";
        return 1;
    }
    WizardWindow window;
    window.show();
    if (file)
        window.openJsonFile(QFile::decodeName(argv[1]));
    return application.exec();
}
