#include "namingstyle.h"

#include "structure/jsontreetag.h"
#include "structure/nodepointer.h"
#include "json/valuekind.h"

#include <array>
#include <utility>

namespace jsonvelmora {

namespace {

bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}
bool isUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
char lowerCase(char c)
{
    return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
char raised(char c)
{
    return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// The key's words, split at every ASCII character other than a letter or digit;
// nothing for a key holding a non-ASCII byte, whose letters the style cannot case.
std::optional<std::vector<std::string>> keyWords(std::string_view key)
{
    bool hasLower = false;
    for (const char c : key) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return std::nullopt;
        hasLower = hasLower || isLower(c);
    }
    std::vector<std::string> words;
    bool inWord = false;
    for (const char c : key) {
        if (!isLower(c) && !isUpper(c) && !isDigit(c)) {
            inWord = false;
            continue;
        }
        if (!inWord)
            words.emplace_back();
        // A key written in capitals only is a constant's style, not a run of acronyms.
        words.back() += hasLower ? c : lowerCase(c);
        inWord = true;
    }
    return words;
}

// "URLString" → "urlString", "CreatedAt" → "createdAt", "ID" → "id".
std::string withLeadingCapitalsLowered(std::string word)
{
    std::size_t run = 0;
    while (run < word.size() && isUpper(word[run]))
        ++run;
    // The last capital of a run before a lowercase letter starts the next word.
    const std::size_t lowered = run > 1 && run < word.size() && isLower(word[run]) ? run - 1 : run;
    for (std::size_t i = 0; i < lowered; ++i)
        word[i] = lowerCase(word[i]);
    return word;
}

std::string withFirstRaised(std::string word)
{
    word.front() = raised(word.front());
    return word;
}

bool isStyledObjectType(std::string_view type)
{
    constexpr std::array<std::string_view, 3> kCopied = {"NSString", "NSArray", "NSDictionary"};
    for (const std::string_view copied : kCopied) {
        if (type == copied)
            return true;
    }
    return false;
}

// What the style gives one field of a node; nothing where it leaves the field.
std::optional<std::string> styledText(const StructureNode& node, TagField field, const NamingStyle& style)
{
    const JsonTreeTag& tag = *node.tag;
    const std::string_view key = tag.key.view();
    switch (field) {
    case TagField::Name: return style.camelNames && node.parent != nullptr ? camelPropertyName(key) : std::nullopt;
    case TagField::Type:
        return style.camelNames && valueKindOf(tag.value) == JsonValueKind::Object
                   ? camelClassName(key, style.classPrefix, "")
                   : std::nullopt;
    case TagField::ItemClass:
        return style.camelNames && tag.isArrayOfObjects() ? camelClassName(key, style.classPrefix, "Item")
                                                          : std::nullopt;
    case TagField::Presence:
    case TagField::Default:
    case TagField::FallbackKeys: return std::nullopt;
    case TagField::Storage: break;
    }
    if (style.copyStorage && node.parent != nullptr && isStyledObjectType(tag.generatedType.view()))
        return std::string("copy");
    return std::nullopt;
}

}  // namespace

FixNaming fixNamingOf(const NamingStyle& style)
{
    return FixNaming{.camel = style.camelNames,
                     .classPrefix = style.camelNames ? style.classPrefix : std::string(),
                     .copyStorage = style.copyStorage};
}

std::optional<std::string> camelPropertyName(std::string_view key)
{
    const std::optional<std::vector<std::string>> words = keyWords(key);
    if (!words || words->empty() || isDigit(words->front().front()))
        return std::nullopt;
    std::string name = withLeadingCapitalsLowered(words->front());
    for (std::size_t i = 1; i < words->size(); ++i)
        name += withFirstRaised((*words)[i]);
    return name;
}

std::optional<std::string> camelClassName(std::string_view key, std::string_view prefix, std::string_view suffix)
{
    const std::optional<std::vector<std::string>> words = keyWords(key);
    if (!words || words->empty() || (prefix.empty() && isDigit(words->front().front())))
        return std::nullopt;
    std::string name(prefix);
    for (const std::string& word : *words)
        name += withFirstRaised(word);
    return name.append(suffix);
}

StyleEdits findStyleEdits(const StructureNode& root, const NamingStyle& style)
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
            std::optional<std::string> text = styledText(*node, field, style);
            if (text && fieldText(*node->tag, field) != *text) {
                found.edits.push_back({node, field, std::move(*text)});
                found.pointerBytes += pointerSize;
            }
        }
        // The items of an array are one step "0" deeper than the array.
        const std::size_t below = pointerSize + (valueKindOf(node->tag->value) == JsonValueKind::Array ? 2 : 0);
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) {
            step.clear();
            appendPointerStep(step, (*child)->tag->key);
            pending.emplace_back(*child, below + step.size());
        }
    }
    return found;
}

}  // namespace jsonvelmora
