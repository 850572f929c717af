#pragma once

#include <string>
#include <string_view>

namespace jsonvelmora {

// The text without the white space outside strings: what a layout may not change.
inline std::string jsonTokens(std::string_view json)
{
    std::string tokens;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            tokens += c;
            if (c == '\\' && i + 1 < json.size())
                tokens += json[++i];
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
            tokens += c;
        } else if (c != ' ' && c != '\n' && c != '\t' && c != '\r') {
            tokens += c;
        }
    }
    return tokens;
}

}  // namespace jsonvelmora
