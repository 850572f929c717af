/*
 * Turns the text of a member's default into an Objective-C object expression, or tells why the
 * member cannot have it. The text goes through RapidJSON's event reader into a DefaultValue, which
 * is a scalar or one flat level of items. The value is then held against the member's generated
 * type, first by JSON kind and then, for numbers, by range and precision. Only a value that passes
 * both is written out through the templates. The parsed value is not kept, so the fit check and
 * the text generation each parse the tag's text again.
 */
#include "memberdefault.h"

#include "classplan.h"
#include "numberfit.h"
#include "stringliteral.h"
#include "templates.h"

#include "structure/jsontreetag.h"

#include <rapidjson/reader.h>

#include <initializer_list>

namespace jsonvelmora {

namespace {

// Builds a default from the reader's events; numbers come as their literals.
class DefaultHandler {
public:
    explicit DefaultHandler(DefaultValue& value) : m_value(value) {}

    bool Null() { return fail(DefaultFault::Null); }
    bool Bool(bool truth) { return scalar(JsonValueKind::Boolean, truth ? "true" : "false"); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        // The length is passed on with the pointer, and scalar() copies the characters, so nothing
        // refers to the reader's buffer after the event.
        return scalar(JsonValueKind::Number, {text, length});
    }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        return scalar(JsonValueKind::String, {text, length});
    }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        // Held until the value's own event arrives, when scalar() moves it into the item.
        m_key.assign(text, length);
        return true;
    }
    bool StartObject() { return open(JsonValueKind::Object); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(JsonValueKind::Array); }
    bool EndArray(rapidjson::SizeType) { return close(); }
    // The reader gives numbers as literals only (kParseNumbersAsStringsFlag).
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(std::int64_t) { return false; }
    bool Uint64(std::uint64_t) { return false; }
    bool Double(double) { return false; }

    // Set only when the handler itself stops the parse; it stays empty on a syntax error, which is
    // how parseDefault tells the two apart.
    std::optional<DefaultFault> fault;

private:
    bool fail(DefaultFault why)
    {
        // Returning false makes the reader stop with an error, so the first fault met is the one
        // reported.
        fault = why;
        return false;
    }
    bool scalar(JsonValueKind kind, std::string_view text)
    {
        // At depth 0 the scalar is the whole default; inside an array or object it becomes the
        // next item.
        DefaultScalar scalar{kind, std::string(text)};
        if (m_depth == 0)
            m_value.value = std::move(scalar);
        else
            m_value.items.emplace_back(std::move(m_key), std::move(scalar));
        // A moved-from string has no guaranteed content; clearing it keeps the keys of array items
        // empty.
        m_key.clear();
        return true;
    }
    bool open(JsonValueKind kind)
    {
        // The outermost array or object opens at depth 0 and raises it to 1, so for [1,[2]] the
        // inner bracket is refused as Nested.
        if (m_depth > 0)
            return fail(DefaultFault::Nested);
        m_value.value.kind = kind;
        ++m_depth;
        return true;
    }
    bool close()
    {
        --m_depth;
        return true;
    }

    // Filled in place while parsing, so after a failure it can hold part of a default;
    // parseDefault then returns nothing instead of it.
    DefaultValue& m_value;
    std::string m_key;
    int m_depth = 0;
};

bool isOneOf(std::string_view type, std::initializer_list<std::string_view> types)
{
    for (const std::string_view candidate : types) {
        if (type == candidate)
            return true;
    }
    return false;
}

// What a type takes as its default, as a message says it; nothing when it takes none.
const char* takenKinds(std::string_view type)
{
    if (isScalarNumberType(type))
        return WINDOW_TEXT("CoreMessage", "a number");
    if (type == "BOOL")
        return WINDOW_TEXT("CoreMessage", "true or false");
    if (type == "NSNumber")
        return WINDOW_TEXT("CoreMessage", "a number, true or false");
    if (type == "id")
        return WINDOW_TEXT("CoreMessage", "a number, a string, true or false");
    if (isOneOf(type, {"NSString", "NSMutableString"}))
        return WINDOW_TEXT("CoreMessage", "a string");
    if (isOneOf(type, {"NSArray", "NSMutableArray"}))
        return WINDOW_TEXT("CoreMessage", "an array");
    if (isOneOf(type, {"NSDictionary", "NSMutableDictionary"}))
        return WINDOW_TEXT("CoreMessage", "an object");
    return nullptr;
}

// Must agree with takenKinds: that function words the message for what this one accepts, and a
// type it does not list is refused before this is asked.
bool takesKind(std::string_view type, JsonValueKind kind)
{
    switch (kind) {
    case JsonValueKind::Number: return isScalarNumberType(type) || isOneOf(type, {"NSNumber", "id"});
    case JsonValueKind::Boolean: return isOneOf(type, {"BOOL", "NSNumber", "id"});
    case JsonValueKind::String: return isOneOf(type, {"NSString", "NSMutableString", "id"});
    case JsonValueKind::Array: return isOneOf(type, {"NSArray", "NSMutableArray"});
    case JsonValueKind::Object: return isOneOf(type, {"NSDictionary", "NSMutableDictionary"});
    case JsonValueKind::Null: break;
    }
    return false;
}

// Digits compared as numbers: the longer is the greater, and then the text decides.
bool digitsAbove(std::string_view digits, std::string_view bound)
{
    // Comparing by length first is right only without a sign or leading zeros; JSON allows no
    // leading zeros, and numberLiteral cuts off the minus.
    return digits.size() != bound.size() ? digits.size() > bound.size() : digits > bound;
}

// A JSON number as a C literal of the same value. A whole number beyond long
// long is no signed literal: up to unsigned long long it gets a U, beyond that
// it is a double, as JSON readers make it (and -2^63, a double exactly).
std::string numberLiteral(std::string_view literal)
{
    // A fraction or exponent already makes the text a floating literal in C, so 1e3 stays as
    // written.
    if (literal.find_first_of(".eE") != std::string_view::npos)
        return std::string(literal);
    const bool negative = literal.starts_with('-');
    const std::string_view digits = literal.substr(negative ? 1 : 0);
    // Up to 2^63-1 in magnitude the text stays as it is, for example -42.
    if (!digitsAbove(digits, "9223372036854775807"))
        return std::string(literal);
    // 9223372036854775808 is just above the signed bound and takes the unsigned form;
    // 18446744073709551616 has as many digits as the second bound but a greater last one, so it
    // becomes a double.
    if (!negative && !digitsAbove(digits, "18446744073709551615"))
        return fillTemplate(templates::kUnsignedLiteral, literal);
    return fillTemplate(templates::kWholeAsDouble, literal);
}

std::string scalarObjectText(const DefaultScalar& scalar)
{
    switch (scalar.kind) {
    case JsonValueKind::Number: return fillTemplate(templates::kNumberObject, numberLiteral(scalar.text));
    case JsonValueKind::Boolean:
        return fillTemplate(scalar.text == "true" ? templates::kYesObject : templates::kNoObject);
    default: break;
    }
    return fillTemplate(templates::kStringObject, literalContents(scalar.text));
}

// Why the member's type cannot take value; nothing when it can.
std::optional<Message> fitProblem(const JsonTreeTag& tag, const DefaultValue& value)
{
    const std::string_view type = tag.generatedType;
    const std::string shown = tag.defaultValue.str();
    // A member for which getsClass holds takes no default, whatever its type is called.
    const char* kinds = getsClass(tag) ? nullptr : takenKinds(type);
    if (kinds == nullptr)
        return Message(WINDOW_TEXT("CoreMessage", "the type %1 takes no default"), {std::string(type)});
    // The kind is checked before the number's fit, so the text 1 for a BOOL is refused as
    // unsuitable and never reaches fitOfNumber.
    if (!takesKind(type, value.value.kind))
        return Message(WINDOW_TEXT("CoreMessage", "the default %1 does not suit %2, which takes %3"),
                       {shown, std::string(type), Message(kinds)});
    if (value.value.kind != JsonValueKind::Number)
        return std::nullopt;
    switch (fitOfNumber(value.value.text, type)) {
    case NumberFit::Fits: return std::nullopt;
    case NumberFit::OutOfRange:
        return Message(WINDOW_TEXT("CoreMessage", "the default %1 is out of the range of %2"),
                       {shown, std::string(type)});
    case NumberFit::Fraction:
        return Message(WINDOW_TEXT("CoreMessage", "the default %1 is not a whole number, as %2 needs"),
                       {shown, std::string(type)});
    case NumberFit::LosesDigits: break;
    }
    return Message(WINDOW_TEXT("CoreMessage", "the default %1 loses digits as %2"), {shown, std::string(type)});
}

}  // namespace

std::optional<DefaultValue> parseDefault(std::string_view text, DefaultFault& fault)
{
    DefaultValue value;
    DefaultHandler handler(value);
    rapidjson::Reader reader;
    // The reader stops at a NUL byte: the text is checked to hold none.
    const std::string terminated(text);
    // A string_view need not end in a NUL, and the stream reads until it finds one, hence the
    // copy, which must live as long as the stream.
    rapidjson::StringStream stream(terminated.c_str());
    // Numbers as strings sends each number to RawNumber with its digits as written, so nothing is
    // rounded before the fit check; the other flag turns invalid UTF-8 into a parse error.
    constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseValidateEncodingFlag;
    // Covers both a stop by the handler and the reader's own errors: [null] gives Null, while an
    // unclosed [1, or a second value after the first gives NotJson.
    if (reader.Parse<kFlags>(stream, handler).IsError()) {
        fault = handler.fault.value_or(DefaultFault::NotJson);
        return std::nullopt;
    }
    return value;
}

std::optional<Message> defaultFitProblem(const JsonTreeTag& tag)
{
    if (tag.defaultValue.empty())
        return std::nullopt;
    DefaultFault fault{};
    const std::optional<DefaultValue> value = parseDefault(tag.defaultValue, fault);
    // The fault is dropped here: a text that does not parse gives no problem, just like one that
    // fits.
    return value ? fitProblem(tag, *value) : std::nullopt;
}

std::string defaultObjectOf(const JsonTreeTag& tag)
{
    if (tag.defaultValue.empty())
        return {};
    DefaultFault fault{};
    const std::optional<DefaultValue> value = parseDefault(tag.defaultValue, fault);
    // An empty result stands for no default, an unparsable one and one the type refuses alike.
    return value && !fitProblem(tag, *value) ? defaultObjectText(*value) : std::string();
}

std::string defaultObjectText(const DefaultValue& value)
{
    const JsonValueKind kind = value.value.kind;
    if (kind != JsonValueKind::Array && kind != JsonValueKind::Object)
        return scalarObjectText(value.value);
    std::string items;
    for (const auto& [key, item] : value.items) {
        // Puts the separator before each item but the first, so an empty array or object passes
        // empty text to its template.
        if (!items.empty())
            items += fillTemplate(templates::kItemSeparator);
        if (kind == JsonValueKind::Object)
            items += fillTemplate(templates::kDictionaryEntry, literalContents(key), scalarObjectText(item));
        else
            items += scalarObjectText(item);
    }
    return fillTemplate(kind == JsonValueKind::Array ? templates::kArrayObject : templates::kDictionaryObject, items);
}

}  // namespace jsonvelmora
