#pragma once

#include <QString>
#include <QStringList>

namespace jsonvelmora {

// The files and projects the window opened or saved last, newest first, and
// the folder its file dialogs start in; both kept in the user's settings.
class RecentFiles {
public:
    static constexpr int kMostFiles = 8;

    // The recent files, newest first, at most kMostFiles.
    static QStringList files();
    // Puts path at the front of the list (once), and its folder as the last used.
    static void add(const QString& path);
    static void remove(const QString& path);
    // The folder a file dialog starts in: the last one used, or the home folder.
    static QString lastFolder();
    static void setLastFolder(const QString& folder);
};

}  // namespace jsonvelmora
