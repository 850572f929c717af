#include "inputtext.h"

#include "filedescriptor.h"
#include "printablename.h"

#include "../model/jsonparser.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <istream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

void SayCannotRead(const std::string& file, int error, std::ostream& err)
{
    err << PrintableName(file) << ": cannot read: " << std::strerror(error) << "\n";
}

// Said as the parser says it of a text it is handed.
void SayTooLarge(const std::string& file, std::ostream& err)
{
    err << PrintableName(file) << ":1:1: " << kJsonTextTooLarge << "\n";
}

// Appends what read(buffer, size) gives, a chunk at a time, until it gives 0 (the
// end) or -1 (an error, errno set), or the text reaches the parser's limit.
template <typename Read>
std::optional<std::string> ReadChunks(const std::string& file, Read read, std::ostream& err)
{
    std::string text;
    for (;;) {
        const std::size_t size = text.size();
        text.resize(size + kChunkSize);
        const ssize_t count = read(text.data() + size, kChunkSize);
        if (count < 0) {
            SayCannotRead(file, errno, err);
            return std::nullopt;
        }
        text.resize(size + static_cast<std::size_t>(count));
        if (count == 0)
            return text;
        if (text.size() >= kJsonTextSizeLimit) {
            SayTooLarge(file, err);
            return std::nullopt;
        }
    }
}

ssize_t ReadSome(int fd, char* buffer, std::size_t size)
{
    ssize_t count;
    do {
        count = ::read(fd, buffer, size);
    } while (count < 0 && errno == EINTR);
    return count;
}

// Reads the size stat gave; a file that shrank meanwhile gives what it still holds.
std::optional<std::string> ReadRegularFile(const std::string& file, int fd, std::size_t size, std::ostream& err)
{
    if (size >= kJsonTextSizeLimit) {
        SayTooLarge(file, err);
        return std::nullopt;
    }
    std::string text(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ReadSome(fd, text.data() + done, size - done);
        if (count < 0) {
            SayCannotRead(file, errno, err);
            return std::nullopt;
        }
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    text.resize(done);
    return text;
}

std::optional<std::string> ReadStandardInput(std::istream& in, std::ostream& err)
{
    errno = 0;
    return ReadChunks(
        "-",
        [&in](char* buffer, std::size_t size) -> ssize_t {
            in.read(buffer, static_cast<std::streamsize>(size));
            if (in.bad()) {
                errno = errno != 0 ? errno : EIO;
                return -1;
            }
            return in.gcount();
        },
        err);
}

}  // namespace

std::optional<std::string> ReadInputText(const std::string& file, std::istream& in, std::ostream& err)
{
    if (file == "-")
        return ReadStandardInput(in, err);
    FileDescriptor fd(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (!fd.valid() || fstat(fd.get(), &status) != 0) {
        SayCannotRead(file, errno, err);
        return std::nullopt;
    }
    if (S_ISDIR(status.st_mode)) {
        SayCannotRead(file, EISDIR, err);
        return std::nullopt;
    }
    if (S_ISREG(status.st_mode))
        return ReadRegularFile(file, fd.get(), static_cast<std::size_t>(status.st_size), err);
    return ReadChunks(
        file, [&fd](char* buffer, std::size_t size) { return ReadSome(fd.get(), buffer, size); }, err);
}
