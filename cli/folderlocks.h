#pragma once

#include <string>
#include <vector>

namespace jsonvelmora {

// An exclusive lock (flock) on each of some folders, held while it lives. The
// converter takes the folders its outputs are renamed into before it renames
// them, so that runs writing the same files rename them one run after another
// and the files are always one run's set. The folders are locked in the order of
// their device and inode numbers, whatever order they are named in, so that two
// runs never wait on each other. A folder that cannot be opened or locked (no
// read permission; a network file system without locks) goes unlocked.
class FolderLocks {
public:
    explicit FolderLocks(const std::vector<std::string>& folders);
    ~FolderLocks();  // closing a folder lets go of its lock
    FolderLocks(const FolderLocks&) = delete;
    FolderLocks& operator=(const FolderLocks&) = delete;

private:
    std::vector<int> m_locked;  // descriptors owned here, each of a locked folder
};

}  // namespace jsonvelmora
