#pragma once

#include <unistd.h>

namespace jsonvelmora {

// Owns an open file descriptor and closes it when it goes, unless it was closed already.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // The result of close(2), for a writer that must know the data got out; 0 when nothing was open.
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd >= 0 ? ::close(fd) : 0;
    }

private:
    int m_fd;
};

}  // namespace jsonvelmora
