#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace jsonvelmora {

// A file a text is to go to, as found before anything is written.
struct OutputTarget {
    std::string path;  // as given; messages name it
    std::string file;  // the file itself, symbolic links followed: the name a rename replaces
    bool exists = false;
    // A regular file, or none yet: written beside file and renamed into place.
    // Anything else (a FIFO, a device, a terminal) is written straight into.
    bool replaced = true;
    struct stat status {};  // of the existing file

    // Whether this is the existing file of the given status.
    bool isFile(const struct stat& other) const
    {
        return exists && status.st_dev == other.st_dev && status.st_ino == other.st_ino;
    }
};

// Follows path to the file it names and checks that the user may write it (and,
// for a file that is replaced, its folder): for root, a file or folder may be
// written only when one of its write bits is set. Nothing, said on err, when not.
std::optional<OutputTarget> findOutputTarget(const std::string& path, std::ostream& err);

// Whether two targets are one file: the same inode, or the same path for files not there yet.
bool sameOutputFile(const OutputTarget& a, const OutputTarget& b);

// Writes each text to its target. The replaced files are all written in full to
// temporary files first and renamed into place only when every text, including
// those written straight into a target, got out; otherwise none is replaced.
// The renames hold the locks of the targets' folders (FolderLocks); a temporary
// file is removed on failure and on a signal that ends the run (TemporaryFiles).
bool writeOutputFiles(const std::vector<std::pair<OutputTarget, const std::string*>>& outputs, std::ostream& err);

}  // namespace jsonvelmora
