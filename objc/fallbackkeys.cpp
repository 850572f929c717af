/*
 * Turns a list of keys into one line of JSON and back. Reading builds no document tree: a handler
 * takes the reader's events and fails the parse at the first that does not fit.
 */
#include "fallbackkeys.h"

#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <utility>

namespace jsonvelmora {

namespace {

// Takes an array of strings and nothing else.
class KeysHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, KeysHandler> {
public:
    explicit KeysHandler(std::vector<std::string>& keys) : m_keys(keys) {}

    // Numbers, booleans, null and objects end here; false stops the reader with an error.
    bool Default() { return false; }
    // Passes the first bracket only, so a nested array as in [["a"]] fails.
    bool StartArray() { return !std::exchange(m_opened, true); }
    bool EndArray(rapidjson::SizeType) { return true; }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        // A bare "a" is valid JSON too, but comes before any array.
        if (!m_opened)
            return false;
        m_keys.emplace_back(text, length);
        return true;
    }

private:
    std::vector<std::string>& m_keys;
    bool m_opened = false;
};

}  // namespace

std::optional<std::vector<std::string>> parseFallbackKeys(std::string_view text)
{
    // A key may hold a NUL (as \u0000), the text may not: the reader stops at one.
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::vector<std::string> keys;
    KeysHandler handler(keys);
    rapidjson::Reader reader;
    // StringStream needs a terminating NUL, which a view may lack.
    const std::string terminated(text);
    rapidjson::StringStream stream(terminated.c_str());
    // ["a",1] gives nothing, though "a" was already stored.
    if (reader.Parse<rapidjson::kParseValidateEncodingFlag>(stream, handler).IsError() || keys.empty())
        return std::nullopt;
    return keys;
}

// An empty list gives [], which parseFallbackKeys rejects.
std::string fallbackKeysText(const std::vector<std::string>& keys)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const std::string& key : keys)
        writer.String(key.data(), static_cast<rapidjson::SizeType>(key.size()));
    writer.EndArray();
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace jsonvelmora
