/*
 * Turns arbitrary text into identifiers for properties and classes. IdentifierFrom cleans up the
 * characters first; the property and class functions then alter its result until the clash checks
 * accept it, and FirstFree numbers a name that is already taken.
 */
#include "namefix.h"

#include "objcnames.h"

namespace {

bool IsWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

char Raised(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string IdentifierFrom(std::string_view text, std::string_view fallback)
{
    std::string name;
    bool wordStart = false;
    for (const char c : text) {
        if (!IsWordCharacter(c)) {
            // Separators before the first kept character raise nothing: "user-name" gives
            // "userName", but "-id" gives "id". Each byte of a non-ASCII character is a separator
            // too.
            wordStart = !name.empty();
            continue;
        }
        name += wordStart ? Raised(c) : c;
        wordStart = false;
    }
    if (name.empty())
        return std::string(fallback);
    if (name.front() >= '0' && name.front() <= '9')
        name.insert(name.begin(), '_');
    return name;
}

std::string PropertyNameFrom(std::string_view name, bool objectTyped)
{
    std::string fixed = IdentifierFrom(name, "field");
    // An appended '_' cannot help a name C reserves by its start: the leading underscores go.
    if (IsReservedByC(fixed)) {
        const std::size_t start = fixed.find_first_not_of('_');
        fixed = IdentifierFrom(start == std::string::npos ? std::string_view() : std::string_view(fixed).substr(start),
                               "field");
    }
    // Rechecked after each '_', since the longer name may clash as well.
    while (PropertyNameClash(fixed) != nullptr)
        fixed += '_';
    // Tested last, on the final spelling: a name "newItem" in the family becomes "theNewItem".
    if (objectTyped && InOwnershipFamily(fixed)) {
        fixed.front() = Raised(fixed.front());
        fixed.insert(0, "the");
    }
    return fixed;
}

std::string ClassNameFrom(std::string_view name)
{
    std::string fixed = IdentifierFrom(name, "TItem");
    while (ClassNameClash(fixed) != nullptr)
        fixed.insert(fixed.begin(), 'T');
    return fixed;
}

std::string FirstFree(const std::string& base, const std::function<bool(std::string_view)>& taken, int& next)
{
    if (!taken(base))
        return base;
    // The caller keeps next between calls, so numbers already tried are skipped. With base "Item",
    // next 2 and "Item2" taken, the result is "Item3" and next becomes 4.
    for (;; ++next) {
        std::string candidate = base + std::to_string(next);
        if (!taken(candidate)) {
            ++next;
            return candidate;
        }
    }
}
