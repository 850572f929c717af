#pragma once

#include <string>
#include <vector>

namespace jsonvelmora {

// Compares lines with the golden file tests/data/<name>, line by line; a
// mismatch fails the test with a unified diff. With UPDATE_GOLDEN=1 in the
// environment the file is rewritten instead (review the rewrite like code).
void expectMatchesGolden(const std::string& name, const std::vector<std::string>& lines);

// The lines of a golden file (without their line feeds).
std::vector<std::string> readGolden(const std::string& name);

}  // namespace jsonvelmora
