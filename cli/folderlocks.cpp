/*
 * Takes an exclusive lock on each distinct folder of a list and keeps it for the object's life.
 * The constructor gets the folders opened, sorted and freed of duplicates, then locks them one by
 * one. Descriptors that got their lock stay in m_locked until the destructor; the others are
 * closed at once.
 */
#include "folderlocks.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace jsonvelmora {

namespace {

struct OpenFolder {
    dev_t device;
    ino_t inode;
    int fd;

    bool operator<(const OpenFolder& other) const
    {
        return std::tie(device, inode) < std::tie(other.device, other.inode);
    }
    bool operator==(const OpenFolder& other) const { return device == other.device && inode == other.inode; }
};

// Each folder once, in lock order; a folder that cannot be opened is left out.
std::vector<OpenFolder> openFolders(const std::vector<std::string>& folders)
{
    std::vector<OpenFolder> opened;
    for (const std::string& folder : folders) {
        const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat status {};
        if (fd >= 0 && fstat(fd, &status) == 0)
            opened.push_back({status.st_dev, status.st_ino, fd});
        else if (fd >= 0)
            close(fd);
    }
    std::sort(opened.begin(), opened.end());
    std::vector<OpenFolder> once;
    for (const OpenFolder& folder : opened) {
        // The same folder opened twice gives two separate locks to flock, and the second would
        // wait on the first for ever.
        if (!once.empty() && once.back() == folder)
            close(folder.fd);
        else
            once.push_back(folder);
    }
    return once;
}

}  // namespace

FolderLocks::FolderLocks(const std::vector<std::string>& folders)
{
    for (const OpenFolder& folder : openFolders(folders)) {
        int locked;
        do {
            // This waits while another process holds the lock; a wait broken by a signal is begun
            // again.
            locked = flock(folder.fd, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        if (locked == 0)
            m_locked.push_back(folder.fd);
        else
            close(folder.fd);
    }
}

FolderLocks::~FolderLocks()
{
    for (const int fd : m_locked)
        close(fd);
}

}  // namespace jsonvelmora
