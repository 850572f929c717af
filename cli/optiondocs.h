#pragma once

#include <string>

namespace jsonvelmora {

// The man page doc/jsonvelmora-cli.1 (troff), made from the option table.
std::string cliManPage();

// The README's synopsis and option list (Markdown), made from the option table.
std::string cliReadmeOptions();

}  // namespace jsonvelmora
