#pragma once

#include <string>
#include <vector>

namespace jsonvelmora {

// How a project saved as projectFile names its sample file: relative to the
// project file's real folder (symbolic links resolved) from the sample's real
// folder, with '/' between steps; absolute when no relative path leads there.
// Read back by ProjectSampleFiles, it names the sample through any link to either folder.
std::string projectSamplePath(const std::string& projectFile, const std::string& sampleFile);

// The files a project's sample path may name, in the order to try them: from
// the project file's real folder, then from its folder as named (where projects
// saved through a symbolic link to a folder, before paths were resolved, point).
// One, named from the folder as named, when both are the same file.
std::vector<std::string> projectSampleFiles(const std::string& projectFile, const std::string& samplePath);

}  // namespace jsonvelmora
