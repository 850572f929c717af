/*
 * Gives each test a scratch folder: tests build file names with path(), then check what was
 * written through entries() and text().
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace jsonvelmora {

// A test with a new folder of its own, removed after it.
class FolderFixture : public ::testing::Test {
protected:
    // mkdtemp overwrites the six X's in m_dir with the name it made, so path() is only meaningful
    // after this has run.
    void SetUp() override { ASSERT_NE(mkdtemp(m_dir.data()), nullptr); }
    void TearDown() override { std::system(("rm -rf '" + m_dir + "'").c_str()); }
    std::string path(const std::string& name) const { return m_dir + "/" + name; }
    // The names in the folder, sorted.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives no fixed order, so sorting lets tests compare against a literal
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string text(const std::string& name) const
    {
        // A file that cannot be opened reads as empty text, not as a failure.
        std::ifstream file(path(name), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::string m_dir = "/tmp/jv_files_XXXXXX";
};

}  // namespace jsonvelmora
