/*
 * Compares generated lines with a stored file, or rewrites that file when the environment asks for
 * it. The comparison is made in memory; only on a mismatch are the actual lines written to a
 * temporary file and handed to the diff command for a readable message.
 */
#include "golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace jsonvelmora {

namespace {

std::string pathOf(const std::string& name)
{
    return std::string(JV_TEST_DATA) + "/" + name;
}

void writeLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines)
        out << line << '\n';
}

std::string unifiedDiff(const std::string& expectedPath, const std::vector<std::string>& actual)
{
    char actualPath[] = "/tmp/jv_actual_XXXXXX";
    const int fd = mkstemp(actualPath);
    // Only the unique name is needed, since writeLines opens the file again by its path.
    close(fd);
    writeLines(actualPath, actual);
    std::string diff;
    const std::string command = "diff -u '" + expectedPath + "' '" + actualPath + "'";
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        // fread returns 0 at the end of diff's output, which ends the loop; a short read still
        // appends just its n bytes.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            diff.append(buffer, n);
        pclose(pipe);
    }
    std::remove(actualPath);
    return diff;
}

}  // namespace

std::vector<std::string> readGolden(const std::string& name)
{
    std::ifstream in(pathOf(name), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void expectMatchesGolden(const std::string& name, const std::vector<std::string>& lines)
{
    const std::string path = pathOf(name);
    const char* update = std::getenv("UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        writeLines(path, lines);
        return;
    }
    // readGolden returns no lines for a missing file, so without this probe an empty output would
    // pass against it.
    std::ifstream probe(path);
    ASSERT_TRUE(probe.good()) << "missing golden file " << path << " (UPDATE_GOLDEN=1 writes it)";
    if (readGolden(name) != lines)
        ADD_FAILURE() << "output differs from " << path << ":\n" << unifiedDiff(path, lines);
}

}  // namespace jsonvelmora
