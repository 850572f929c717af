// libFuzzer target for the layout a long pasted line gets: any bytes either are
// refused or come back with only the white space between tokens changed, laid
// out the same way when laid out again; every object the parser accepts is laid
// out, and the parser accepts the layout too.
#include "model/jsonvelmora.h"
#include "ui/jsonreformat.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The text without the white space outside strings.
std::string Tokens(std::string_view json)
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

bool ParsesAsObject(std::string text)
{
    TJSONVelmora model;
    model.sourceJSONText = std::move(text);
    model.BuildJSONStructure();
    return static_cast<bool>(model.jsonObject);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> laidOut = ReformatJson(input);
    const bool parsed = ParsesAsObject(input);
    if (!laidOut) {
        if (parsed)
            std::abort();
        return 0;
    }
    if (Tokens(*laidOut) != Tokens(input) || ReformatJson(*laidOut) != laidOut)
        std::abort();
    if (parsed && !ParsesAsObject(*laidOut))
        std::abort();
    return 0;
}
