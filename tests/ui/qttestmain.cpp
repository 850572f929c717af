#include "ui/windowlanguage.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace jsonvelmora;

// GoogleTest cases that need widgets run inside one QApplication; listing the
// cases (as CTest's discovery does) needs none.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // What the window remembers goes to a folder of this run, not the user's settings.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("JSONVelmoraTests"));
    QApplication::setApplicationName(QStringLiteral("WindowTests"));
    // The window in English, as the program shows it on an English system; a
    // test of another language installs its own over it.
    const WindowLanguage english(QStringLiteral("en"));
    return RUN_ALL_TESTS();
}
