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

CodeFilePair::CodeFilePair(const QString& folder, std::string_view rootClass)
    : m_rootClass(rootClass),
      m_header(QDir(folder).filePath(ToQString(m_rootClass) + QStringLiteral(".h"))),
      m_source(QDir(folder).filePath(ToQString(m_rootClass) + QStringLiteral(".m")))
{
}

std::string CodeFilePair::HeaderText(const LineList& header)
{
    return FileText(HeaderFileLines(header));
}

std::string CodeFilePair::SourceText(const LineList& source, std::string_view rootClass)
{
    return FileText(SourceFileLines(source, rootClass));
}

QStringList CodeFilePair::Existing() const
{
    QStringList existing;
    for (const QString& path : {m_header, m_source}) {
        if (QFileInfo::exists(path))
            existing.append(path);
    }
    return existing;
}

bool CodeFilePair::Write(const LineList& header, const LineList& source, QString& why) const
{
    const std::array<std::pair<QString, std::string>, 2> texts{{
        {m_header, HeaderText(header)},
        {m_source, SourceText(source, m_rootClass)},
    }};
    std::array<std::unique_ptr<QSaveFile>, 2> files;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& [path, text] = texts[i];
        files[i] = std::make_unique<QSaveFile>(path);
        if (!files[i]->open(QIODevice::WriteOnly) ||
            files[i]->write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
            why = QCoreApplication::translate("CodeFilePair", "Cannot write “%1”: %2.")
                      .arg(QDir::toNativeSeparators(path), files[i]->errorString());
            return false;
        }
    }
    for (const auto& file : files) {
        if (!file->commit()) {
            why = QCoreApplication::translate("CodeFilePair", "Cannot write “%1”: %2.")
                      .arg(QDir::toNativeSeparators(file->fileName()), file->errorString());
            return false;
        }
    }
    return true;
}
