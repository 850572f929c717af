#include "projectinput.h"

#include "inputtext.h"
#include "printablename.h"

#include <filesystem>
#include <ostream>

std::optional<Project> ReadProjectFile(const std::string& path, std::istream& in, std::ostream& err)
{
    InputText input(path, in);
    if (!input.Open(err))
        return std::nullopt;
    // Far beyond the project of any document the structure budget lets through.
    constexpr std::size_t kMostBytes = std::size_t{1} << 30;
    std::string text;
    char buffer[65536];
    while (const std::size_t count = input.Read(buffer, sizeof buffer)) {
        text.append(buffer, count);
        if (text.size() > kMostBytes) {
            SayLine(err, path + ": a project file is at most 1 GiB");
            return std::nullopt;
        }
    }
    if (!input.ReadWell(err))
        return std::nullopt;
    ParseError error;
    std::optional<Project> project = ReadProject(text, error);
    if (!project)
        SayLine(err,
                path + ':' + std::to_string(error.line) + ':' + std::to_string(error.column) + ": " + error.reason);
    return project;
}

std::string SampleFileOf(const std::string& projectFile, const std::string& samplePath)
{
    const std::filesystem::path sample(samplePath);
    if (sample.is_absolute())
        return sample.string();
    return (std::filesystem::path(projectFile).parent_path() / sample).lexically_normal().string();
}

std::string SamplePathFor(const std::string& projectFile, const std::string& sampleFile)
{
    namespace fs = std::filesystem;
    std::error_code failed;
    const fs::path folder = fs::absolute(fs::path(projectFile), failed).parent_path();
    const fs::path sample = fs::absolute(fs::path(sampleFile), failed);
    const fs::path relative = sample.lexically_relative(folder);
    return (failed || relative.empty() ? sample : relative).generic_string();
}
