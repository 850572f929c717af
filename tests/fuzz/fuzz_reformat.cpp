// libFuzzer target for the layout a long pasted line gets: any bytes either are
// refused or come back with only the white space between tokens changed, laid
// out the same way when laid out again; every object the parser accepts is laid
// out, and the parser accepts the layout too. Laid out up to the first fault,
// any bytes keep every character but white space, and a valid text is laid out
// as it is without that mode.
#include "structure/sampledocument.h"
#include "tests/jsontokens.h"
#include "json/jsonreformat.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace jsonvelmora {

namespace {

std::string withoutSpace(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
    return text;
}

bool parsesAsObject(std::string text)
{
    SampleDocument model;
    model.sourceJSONText = std::move(text);
    model.buildJsonStructure();
    return static_cast<bool>(model.jsonObject);
}

}  // namespace

}  // namespace jsonvelmora

using namespace jsonvelmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> laidOut = reformatJson(input);
    const bool parsed = parsesAsObject(input);
    const std::optional<std::string> upToFault = reformatJson(input, ReformatFaults::KeepRest);
    if (!upToFault || withoutSpace(*upToFault) != withoutSpace(input) || (laidOut && upToFault != laidOut))
        std::abort();
    if (!laidOut) {
        if (parsed)
            std::abort();
        return 0;
    }
    if (jsonTokens(*laidOut) != jsonTokens(input) || reformatJson(*laidOut) != laidOut)
        std::abort();
    if (parsed && !parsesAsObject(*laidOut))
        std::abort();
    return 0;
}
