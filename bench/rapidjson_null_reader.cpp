// Reference for parse speed: reads a file whole and runs RapidJSON's reader over
// it with the flags the document parser uses and a handler that does nothing.
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: rapidjson_null_reader FILE\n";
        return 2;
    }
    // Read the way the converter reads a file, so that only parsing differs.
    std::ifstream in(argv[1], std::ios::binary | std::ios::ate);
    std::string text(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::BaseReaderHandler<> handler;
    rapidjson::Reader reader;
    constexpr unsigned flags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
    const rapidjson::ParseResult result = reader.Parse<flags>(stream, handler);
    std::cout << (result.IsError() ? "error" : "ok") << " " << text.size() << " bytes\n";
    return result.IsError() ? 1 : 0;
}
