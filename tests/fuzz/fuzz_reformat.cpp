// libFuzzer target for the layout a long pasted line gets: any bytes either are
// refused or come back with only the white space between tokens changed, laid
// out the same way when laid out again; every object the parser accepts is laid
// out, and the parser accepts the layout too.
#include "model/jsonvelmora.h"
#include "tests/jsontokens.h"
#include "model/jsonreformat.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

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
    if (JsonTokens(*laidOut) != JsonTokens(input) || ReformatJson(*laidOut) != laidOut)
        std::abort();
    if (parsed && !ParsesAsObject(*laidOut))
        std::abort();
    return 0;
}
