/*
 * Hands out bytes from a descriptor or a stream through one function, readSome, with a small
 * read-ahead in front of it. A named file needs open first, since readSome turns to the stream
 * while m_fd is empty. Then start, skip and read follow in that order: start called after read
 * would take bytes from further on. A failed read looks to the caller like the end of the text, so
 * readWell has to be asked once the reading is over.
 */
#include "inputtext.h"

#include "printablename.h"

#include "json/jsonparser.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <istream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace jsonvelmora {

namespace {

void sayCannotRead(const std::string& file, int error, std::ostream& err)
{
    sayLine(err, file + ": cannot read: " + std::strerror(error));
}

}  // namespace

InputText::InputText(std::string file, std::istream& in) : m_file(std::move(file)), m_in(in) {}

bool InputText::open(std::ostream& err)
{
    if (m_file == "-")
        return true;
    m_fd.emplace(::open(m_file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (!m_fd->valid() || fstat(m_fd->get(), &status) != 0) {
        sayCannotRead(m_file, errno, err);
        return false;
    }
    // A folder opens read-only without an error and would fail only at the first read.
    if (S_ISDIR(status.st_mode)) {
        sayCannotRead(m_file, EISDIR, err);
        return false;
    }
    // Only a regular file's size is known before it is read.
    if (S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) >= kJsonTextSizeLimit) {
        // Said as the parser says it of a text that grows that large.
        sayLine(err, m_file + ":1:1: " + kJsonTextTooLarge);
        return false;
    }
    return true;
}

std::string_view InputText::start(std::size_t count)
{
    while (m_start.size() < count) {
        char buffer[8];
        // A pipe may give fewer bytes than asked: for start(3), one byte may come first, and the
        // next round asks for two.
        const std::size_t got = readSome(buffer, std::min(count - m_start.size(), sizeof buffer));
        if (got == 0)
            break;
        m_start.append(buffer, got);
    }
    return std::string_view(m_start).substr(0, count);
}

void InputText::skip(std::size_t count)
{
    // Never past what start has read, and never back: with three bytes read ahead, skip(5) leaves
    // m_startGiven at 3.
    m_startGiven = std::max(m_startGiven, std::min(count, m_start.size()));
}

std::size_t InputText::read(char* buffer, std::size_t size)
{
    if (m_startGiven < m_start.size()) {
        const std::size_t count = std::min(size, m_start.size() - m_startGiven);
        std::memcpy(buffer, m_start.data() + m_startGiven, count);
        m_startGiven += count;
        return count;
    }
    return readSome(buffer, size);
}

bool InputText::readWell(std::ostream& err) const
{
    if (m_error == 0)
        return true;
    sayCannotRead(m_file, m_error, err);
    return false;
}

// Up to size bytes from the file or the stream; 0 at the end or, after a failed
// read, always.
std::size_t InputText::readSome(char* buffer, std::size_t size)
{
    // A failure is final, so that no later bytes are joined on after a gap.
    if (m_error != 0)
        return 0;
    if (m_fd) {
        ssize_t count;
        do {
            count = ::read(m_fd->get(), buffer, size);
        } while (count < 0 && errno == EINTR);
        if (count < 0) {
            m_error = errno;
            return 0;
        }
        return static_cast<std::size_t>(count);
    }
    // A stream need not set errno when it fails; clearing it keeps an older error from being
    // reported, and EIO serves when none is set.
    errno = 0;
    m_in.read(buffer, static_cast<std::streamsize>(size));
    if (m_in.bad()) {
        m_error = errno != 0 ? errno : EIO;
        return 0;
    }
    return static_cast<std::size_t>(m_in.gcount());
}

}  // namespace jsonvelmora
