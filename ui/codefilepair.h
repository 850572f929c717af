#pragma once

#include "structure/linelist.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

namespace jsonvelmora {

// The header and implementation files of generated code in one folder, named
// after the root class: ROOT.h and ROOT.m.
class CodeFilePair {
public:
    CodeFilePair(const QString& folder, std::string_view rootClass);

    QString headerPath() const { return m_header; }
    QString sourcePath() const { return m_source; }
    // The texts Write writes, which Copy also copies: the import lines, a blank
    // line, then the code, every line ended by a line feed.
    static std::string headerText(const LineList& header);
    static std::string sourceText(const LineList& source, std::string_view rootClass);
    // Those of the two files that exist already.
    QStringList existing() const;
    // Writes each text as a file of its own (its import lines first). Both are
    // written in full beside their names before either replaces a file there.
    bool write(const LineList& header, const LineList& source, QString& why) const;

private:
    std::string m_rootClass;
    QString m_header;
    QString m_source;
};

}  // namespace jsonvelmora
