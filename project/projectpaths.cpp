#include "projectpaths.h"

#include <filesystem>
#include <system_error>

namespace jsonvelmora {

namespace fs = std::filesystem;

namespace {

// The folder of a file with every symbolic link resolved; as named, made
// absolute, when it cannot be resolved.
fs::path realFolder(const std::string& file)
{
    std::error_code failed;
    const fs::path folder = fs::absolute(fs::path(file), failed).parent_path();
    fs::path real = fs::canonical(folder, failed);
    return failed ? folder.lexically_normal() : real;
}

}  // namespace

std::string projectSamplePath(const std::string& projectFile, const std::string& sampleFile)
{
    // The sample keeps its own name: a link there is what the user chose to name.
    const fs::path sample = realFolder(sampleFile) / fs::path(sampleFile).filename();
    const fs::path relative = sample.lexically_relative(realFolder(projectFile));
    return (relative.empty() ? sample : relative).generic_string();
}

std::vector<std::string> projectSampleFiles(const std::string& projectFile, const std::string& samplePath)
{
    const fs::path sample(samplePath);
    if (sample.is_absolute())
        return {sample.string()};
    const fs::path named = (fs::path(projectFile).parent_path() / sample).lexically_normal();
    const fs::path real = (realFolder(projectFile) / sample).lexically_normal();
    std::error_code namedFailed;
    std::error_code realFailed;
    const fs::path namedFile = fs::weakly_canonical(fs::absolute(named, namedFailed), namedFailed);
    if (namedFile == fs::weakly_canonical(real, realFailed) && !namedFailed && !realFailed)
        return {named.string()};
    return {real.string(), named.string()};
}

}  // namespace jsonvelmora
