#include "outputfiles.h"

#include "filedescriptor.h"
#include "folderlocks.h"
#include "printablename.h"
#include "temporaryfiles.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace jsonvelmora {

namespace {

constexpr int kMostLinks = 40;  // as the kernel's own limit before ELOOP

bool sayCannotWrite(const std::string& path, int error, std::ostream& err)
{
    sayLine(err, path + ": cannot write: " + std::strerror(error));
    return false;
}

std::string folderOf(const std::string& file)
{
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

std::string baseNameOf(const std::string& file)
{
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

// access(2) lets root write anything (and so does `test -w`); here root too may
// write only a file or folder with at least one write bit set.
bool mayWrite(const std::string& file, const struct stat& status)
{
    if (geteuid() == 0)
        return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

// The name a chain of symbolic links ends in when its last name is missing; a
// relative link is read from the folder of the link. Nothing, errno set, for a loop.
std::optional<std::string> followLinks(std::string file)
{
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat status {};
        if (lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return file;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(file.c_str(), target.data(), target.size());
        if (length < 0)
            return std::nullopt;
        target.resize(static_cast<std::size_t>(length));
        file = !target.empty() && target.front() == '/' ? target : folderOf(file) + "/" + target;
    }
    errno = ELOOP;
    return std::nullopt;
}

// The real path of a file not there yet: its folder's real path and its name.
std::optional<std::string> newFileName(const std::string& path)
{
    const std::optional<std::string> file = followLinks(path);
    if (!file)
        return std::nullopt;
    char* folder = realpath(folderOf(*file).c_str(), nullptr);
    if (folder == nullptr)
        return std::nullopt;
    std::string name = std::string(folder) + (std::strcmp(folder, "/") == 0 ? "" : "/") + baseNameOf(*file);
    std::free(folder);
    return name;
}

bool findExisting(OutputTarget& target, std::ostream& err)
{
    if (S_ISDIR(target.status.st_mode))
        return sayCannotWrite(target.path, EISDIR, err);
    target.replaced = S_ISREG(target.status.st_mode);
    if (!target.replaced) {
        target.file = target.path;
        return true;
    }
    char* file = realpath(target.path.c_str(), nullptr);
    if (file == nullptr)
        return sayCannotWrite(target.path, errno, err);
    target.file = file;
    std::free(file);
    return mayWrite(target.file, target.status) || sayCannotWrite(target.path, EACCES, err);
}

int writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t count = ::write(fd, data.data(), data.size());
        if (count < 0 && errno != EINTR)
            return errno;
        if (count > 0)
            data.remove_prefix(static_cast<std::size_t>(count));
    }
    return 0;
}

// Writes the text, then closes fd; the errno of a failure, 0 when all got out.
int writeText(FileDescriptor& fd, const std::string& text)
{
    if (const int error = writeAll(fd.get(), text))
        return error;
    return fd.close() == 0 ? 0 : errno;
}

// The temporary gets the existing file's owner (where the user may give it) and
// mode, or a new file's usual mode.
int takeOver(int fd, const OutputTarget& target)
{
    if (!target.exists) {
        const mode_t mask = umask(0);
        umask(mask);
        return fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
    }
    if (fchown(fd, target.status.st_uid, target.status.st_gid) != 0 && errno != EPERM)
        return errno;
    return fchmod(fd, target.status.st_mode & 07777) == 0 ? 0 : errno;
}

// A text written in full to a new file beside its target, waiting to be renamed into place.
struct PendingFile {
    const OutputTarget* target;
    std::string temporary;
};

bool writeTemporary(const OutputTarget& target, const std::string& text, TemporaryFiles& temporaries,
                    std::vector<PendingFile>& pending, std::ostream& err)
{
    // A short fixed name: the target's own name may already be as long as a name can be.
    std::string temporary = folderOf(target.file) + "/.jv-XXXXXX";
    FileDescriptor fd(temporaries.create(temporary));
    if (!fd.valid())
        return sayCannotWrite(target.path, errno, err);
    pending.push_back({&target, temporary});
    int error = takeOver(fd.get(), target);
    if (error == 0)
        error = writeText(fd, text);
    return error == 0 || sayCannotWrite(target.path, error, err);
}

// Under the locks of their folders, so that the files concurrent runs write are
// always one run's set; with the signals held back, so that none but SIGKILL can
// end the run between two renames.
bool renameIntoPlace(const std::vector<PendingFile>& pending, TemporaryFiles& temporaries, std::ostream& err)
{
    std::vector<std::string> folders;
    for (const PendingFile& file : pending)
        folders.push_back(folderOf(file.target->file));
    const FolderLocks locks(folders);
    const TemporaryFiles::SignalsHeld held;
    for (const PendingFile& file : pending) {
        if (std::rename(file.temporary.c_str(), file.target->file.c_str()) != 0)
            return sayCannotWrite(file.target->path, errno, err);
        temporaries.release(file.temporary);
    }
    return true;
}

// Opened as it is, never created or truncated: a FIFO or a device stays what it is.
bool writeStraight(const OutputTarget& target, const std::string& text, std::ostream& err)
{
    FileDescriptor fd(open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    const int error = fd.valid() ? writeText(fd, text) : errno;
    return error == 0 || sayCannotWrite(target.path, error, err);
}

}  // namespace

std::optional<OutputTarget> findOutputTarget(const std::string& path, std::ostream& err)
{
    OutputTarget target;
    target.path = path;
    if (stat(path.c_str(), &target.status) == 0) {
        target.exists = true;
        if (!findExisting(target, err))
            return std::nullopt;
    } else if (errno != ENOENT) {
        sayCannotWrite(path, errno, err);
        return std::nullopt;
    } else if (std::optional<std::string> file = newFileName(path)) {
        target.file = std::move(*file);
    } else {
        sayCannotWrite(path, errno, err);
        return std::nullopt;
    }
    if (!target.replaced)
        return target;
    // The rename needs the folder as much as the file.
    const std::string folder = folderOf(target.file);
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) {
        sayCannotWrite(path, errno, err);
        return std::nullopt;
    }
    if (!mayWrite(folder, status)) {
        sayCannotWrite(path, EACCES, err);
        return std::nullopt;
    }
    return target;
}

bool sameOutputFile(const OutputTarget& a, const OutputTarget& b)
{
    return a.exists ? b.isFile(a.status) : !b.exists && a.file == b.file;
}

bool writeOutputFiles(const std::vector<std::pair<OutputTarget, const std::string*>>& outputs, std::ostream& err)
{
    // Whatever ends the writing, a temporary file not renamed is removed.
    TemporaryFiles temporaries;
    std::vector<PendingFile> pending;
    bool ok = true;
    for (const auto& [target, text] : outputs) {
        if (ok && target.replaced)
            ok = writeTemporary(target, *text, temporaries, pending, err);
    }
    for (const auto& [target, text] : outputs) {
        if (ok && !target.replaced)
            ok = writeStraight(target, *text, err);
    }
    return ok && renameIntoPlace(pending, temporaries, err);
}

}  // namespace jsonvelmora
