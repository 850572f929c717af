#pragma once

#include "project/project.h"
#include "json/textsource.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace jsonvelmora {

// Reads the project file at path (- for standard input, in). Nothing, with one
// line said on err ("PATH:LINE:COLUMN: reason"), when it cannot be read, is no
// regular file (standard input may be a pipe), is larger than
// Project::kMostFileBytes or is no project.
std::optional<Project> readProjectFile(const std::string& path, std::istream& in, std::ostream& err);

// A text source that keeps a copy of what it hands on, so that a text read
// once, from a pipe, can also be kept in a project.
class KeepingSource : public TextSource {
public:
    KeepingSource(TextSource& source, std::string& kept) : m_source(source), m_kept(kept) {}
    std::size_t read(char* buffer, std::size_t size) override
    {
        const std::size_t count = m_source.read(buffer, size);
        m_kept.append(buffer, count);
        return count;
    }

private:
    TextSource& m_source;
    std::string& m_kept;
};

}  // namespace jsonvelmora
