#include "projectinput.h"

#include "inputtext.h"
#include "printablename.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <sys/stat.h>

namespace jsonvelmora {

namespace {

const std::string kTooLarge = ": a project file is at most " + std::to_string(Project::kMostFileBytes >> 20) + " MiB";

const char* fileKindName(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    return S_ISSOCK(mode) ? "a socket" : "no regular file";
}

// A named project file is a regular file of a project file's size, checked
// before it is opened: a FIFO would wait for a writer, a device never end.
bool isProjectSized(const std::string& path, std::ostream& err)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        sayLine(err, path + ": cannot read: " + std::strerror(errno));
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        sayLine(err, path + ": a project file is a regular file, not " + fileKindName(status.st_mode));
        return false;
    }
    if (static_cast<std::size_t>(status.st_size) > Project::kMostFileBytes) {
        sayLine(err, path + kTooLarge);
        return false;
    }
    return true;
}

}  // namespace

std::optional<Project> readProjectFile(const std::string& path, std::istream& in, std::ostream& err)
{
    if (path != "-" && !isProjectSized(path, err))
        return std::nullopt;
    InputText input(path, in);
    if (!input.open(err))
        return std::nullopt;
    // Standard input, or a file that grew since, is stopped at the same size.
    std::string text;
    char buffer[65536];
    while (const std::size_t count = input.read(buffer, sizeof buffer)) {
        text.append(buffer, count);
        if (text.size() > Project::kMostFileBytes) {
            sayLine(err, path + kTooLarge);
            return std::nullopt;
        }
    }
    if (!input.readWell(err))
        return std::nullopt;
    ParseError error;
    std::optional<Project> project = readProject(text, error);
    if (!project)
        sayLine(err, path + ':' + std::to_string(error.line) + ':' + std::to_string(error.column) + ": " +
                         error.reason.text());
    return project;
}

}  // namespace jsonvelmora
