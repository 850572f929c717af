#include "namingstyle.h"

#include "structure/jsontreetag.h"
#include "structure/nodepointer.h"
#include "json/valuekind.h"

#include <array>
#include <utility>

namespace {

bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
char Lowered(char c)
{
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
char Raised(char c)
{
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// The key's words, split at every ASCII character other than a letter or digit;
// nothing for a key holding a non-ASCII byte, whose letters the style cannot case.
std::optional<std::vector<std::string>> Words(std::string_view key)
{
    bool hasLower = false;
    for (const char c : key) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return std::nullopt;
        hasLower = hasLower || IsLower(c);
    }
    std::vector<std::string> words;
    bool inWord = false;
    for (const char c : key) {
        if (!IsLower(c) && !IsUpper(c) && !IsDigit(c)) {
            inWord = false;
            continue;
        }
        if (!inWord)
            words.emplace_back();
        // A key written in capitals only is a constant's style, not a run of acronyms.
        words.back() += hasLower ? c : Lowered(c);
        inWord = true;
    }
    return words;
}

// "URLString" → "urlString", "CreatedAt" → "createdAt", "ID" → "id".
std::string WithLeadingCapitalsLowered(std::string word)
{
    std::size_t run = 0;
    while (run < word.size() && IsUpper(word[run]))
        ++run;
    // The last capital of a run before a lowercase letter starts the next word.
    const std::size_t lowered = run > 1 && run < word.size() && IsLower(word[run]) ? run - 1 : run;
    for (std::size_t i = 0; i < lowered; ++i)
        word[i] = Lowered(word[i]);
    return word;
}

std::string WithFirstRaised(std::string word)
{
    word.front() = Raised(word.front());
    return word;
}

bool IsStyledObjectType(std::string_view type)
{
    constexpr std::array<std::string_view, 3> kCopied = {"NSString", "NSArray", "NSDictionary"};
    for (const std::string_view copied : kCopied) {
        if (type == copied)
            return true;
    }
    return false;
}

// What the style gives one field of a node; nothing where it leaves the field.
std::optional<std::string> StyledText(const StructureNode& node, TagField field, const NamingStyle& style)
{
    const JsonTreeTag& tag = *node.tag;
    const std::string_view key = tag.Key.view();
    switch (field) {
    case TagField::Name: return style.camelNames && node.parent != nullptr ? CamelPropertyName(key) : std::nullopt;
    case TagField::Type:
        return style.camelNames && ValueKindOf(tag.Value) == vkObject ? CamelClassName(key, style.classPrefix, "")
                                                                      : std::nullopt;
    case TagField::ItemClass:
        return style.camelNames && tag.IsArrayOfObjects() ? CamelClassName(key, style.classPrefix, "Item")
                                                          : std::nullopt;
    case TagField::Storage: break;
    }
    if (style.copyStorage && node.parent != nullptr && IsStyledObjectType(tag.GeneratedType.view()))
        return std::string("copy");
    return std::nullopt;
}

}  // namespace

FixNaming FixNamingOf(const NamingStyle& style)
{
    return FixNaming{.camel = style.camelNames,
                     .classPrefix = style.camelNames ? style.classPrefix : std::string(),
                     .copyStorage = style.copyStorage};
}

std::optional<std::string> CamelPropertyName(std::string_view key)
{
    const std::optional<std::vector<std::string>> words = Words(key);
    if (!words || words->empty() || IsDigit(words->front().front()))
        return std::nullopt;
    std::string name = WithLeadingCapitalsLowered(words->front());
    for (std::size_t i = 1; i < words->size(); ++i)
        name += WithFirstRaised((*words)[i]);
    return name;
}

std::optional<std::string> CamelClassName(std::string_view key, std::string_view prefix, std::string_view suffix)
{
    const std::optional<std::vector<std::string>> words = Words(key);
    if (!words || words->empty() || (prefix.empty() && IsDigit(words->front().front())))
        return std::nullopt;
    std::string name(prefix);
    for (const std::string& word : *words)
        name += WithFirstRaised(word);
    return name.append(suffix);
}

StyleEdits FindStyleEdits(const StructureNode& root, const NamingStyle& style)
{
    constexpr TagField kStyled[] = {TagField::Name, TagField::Type, TagField::Storage, TagField::ItemClass};
    StyleEdits found;
    // Each node with the length of its pointer from root, counted step by step.
    std::vector<std::pair<const StructureNode*, std::size_t>> pending{{&root, 0}};
    std::string step;
    while (!pending.empty()) {
        const auto [node, pointerSize] = pending.back();
        pending.pop_back();
        for (const TagField field : kStyled) {
            std::optional<std::string> text = StyledText(*node, field, style);
            if (text && FieldText(*node->tag, field) != *text) {
                found.edits.push_back({node, field, std::move(*text)});
                found.pointerBytes += pointerSize;
            }
        }
        // The items of an array are one step "0" deeper than the array.
        const std::size_t below = pointerSize + (ValueKindOf(node->tag->Value) == vkArray ? 2 : 0);
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) {
            step.clear();
            AppendPointerStep(step, (*child)->tag->Key);
            pending.emplace_back(*child, below + step.size());
        }
    }
    return found;
}
