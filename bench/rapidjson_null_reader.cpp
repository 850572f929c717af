// Reference for parse speed: reads a file whole and runs RapidJSON's reader over
// it with the flags the document parser uses and a handler that does nothing.
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: rapidjson_null_reader FILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::BaseReaderHandler<> handler;
    rapidjson::Reader reader;
    constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag |
                               rapidjson::kParseNumbersAsStringsFlag;
    const rapidjson::ParseResult result = reader.Parse<flags>(stream, handler);
    std::cout << (result.IsError() ? "error" : "ok") << " " << text.size() << " bytes\n";
    return result.IsError() ? 1 : 0;
}
