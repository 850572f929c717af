/*
 * Turns generated header and source lines into two files named after the root class, .h and .m, in
 * one folder. The constructor fixes both paths, and existing() reports which are already there, so
 * a caller can ask before write() replaces them. write() prepares both files completely before it
 * puts either in place.
 */
#include "codefilepair.h"

#include "qtstring.h"

#include "objc/codefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <memory>
#include <utility>

namespace jsonvelmora {

// Class "Person" in folder "out" gives "out/Person.h" and "out/Person.m". The paths are built from
// m_rootClass, so it must stay declared before them in the class.
CodeFilePair::CodeFilePair(const QString& folder, std::string_view rootClass)
    : m_rootClass(rootClass),
      m_header(QDir(folder).filePath(toQString(m_rootClass) + QStringLiteral(".h"))),
      m_source(QDir(folder).filePath(toQString(m_rootClass) + QStringLiteral(".m")))
{
}

std::string CodeFilePair::headerText(const LineList& header)
{
    return fileText(headerFileLines(header));
}

std::string CodeFilePair::sourceText(const LineList& source, std::string_view rootClass)
{
    return fileText(sourceFileLines(source, rootClass));
}

QStringList CodeFilePair::existing() const
{
    QStringList existing;
    for (const QString& path : {m_header, m_source}) {
        if (QFileInfo::exists(path))
            existing.append(path);
    }
    return existing;
}

bool CodeFilePair::write(const LineList& header, const LineList& source, QString& why) const
{
    const std::array<std::pair<QString, std::string>, 2> texts{{
        {m_header, headerText(header)},
        {m_source, sourceText(source, m_rootClass)},
    }};
    // A QSaveFile destroyed without commit() drops its temporary file, so an early return in the
    // first loop leaves both targets as they were.
    std::array<std::unique_ptr<QSaveFile>, 2> files;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& [path, text] = texts[i];
        files[i] = std::make_unique<QSaveFile>(path);
        // A short write counts as a failure, as does the -1 returned on an error.
        if (!files[i]->open(QIODevice::WriteOnly) ||
            files[i]->write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
            why = QCoreApplication::translate("CodeFilePair", "Cannot write “%1”: %2.")
                      .arg(QDir::toNativeSeparators(path), files[i]->errorString());
            return false;
        }
    }
    // Committing moves each finished file over its target, so it waits until both are written.
    for (const auto& file : files) {
        if (!file->commit()) {
            why = QCoreApplication::translate("CodeFilePair", "Cannot write “%1”: %2.")
                      .arg(QDir::toNativeSeparators(file->fileName()), file->errorString());
            return false;
        }
    }
    return true;
}

}  // namespace jsonvelmora
