#include "ui/UfrmMain.h"
#include "ui/stepscreenshots.h"

#include <QApplication>

#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    const bool screenshots = argc == 3 && std::strcmp(argv[1], "--screenshots") == 0;
    if (argc > 1 && !screenshots) {
        std::cerr << "usage: jsonvelmora [--screenshots DIR]\n"
                     "  Opens the wizard window with the sample JSON text. With --screenshots it\n"
                     "  instead drives the window through its steps off screen and saves a PNG of\n"
                     "  each step into DIR.\n";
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
    TfrmMain frmMain;
    frmMain.show();
    return application.exec();
}
