/*
 * Keeps the recent files and the last folder in QSettings, reading and writing them anew on each
 * call, so no state is held in memory.
 */
#include "recentfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace jsonvelmora {

namespace {

const QString kFilesKey = QStringLiteral("recentFiles");
const QString kFolderKey = QStringLiteral("lastFolder");

}  // namespace

QStringList RecentFiles::files()
{
    QStringList list = QSettings().value(kFilesKey).toStringList();
    // A stored list of 10 loses its last two here, in the result but not in the settings.
    if (list.size() > kMostFiles)
        list.erase(list.begin() + kMostFiles, list.end());
    return list;
}

void RecentFiles::add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    // Paths are compared as text, so the absolute form is what keeps a file from being listed
    // twice.
    list.removeAll(absolute);
    list.prepend(absolute);
    if (list.size() > kMostFiles)
        list.erase(list.begin() + kMostFiles, list.end());
    QSettings().setValue(kFilesKey, list);
    setLastFolder(QFileInfo(absolute).absolutePath());
}

void RecentFiles::remove(const QString& path)
{
    QStringList list = files();
    // Takes path as given, so it must be spelled as files() returned it.
    list.removeAll(path);
    QSettings().setValue(kFilesKey, list);
}

QString RecentFiles::lastFolder()
{
    const QString folder = QSettings().value(kFolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void RecentFiles::setLastFolder(const QString& folder)
{
    QSettings().setValue(kFolderKey, folder);
}

}  // namespace jsonvelmora
