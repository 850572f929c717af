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

// name with "the" in front and its first letter raised: "description" gives "theDescription".
std::string WithThe(std::string name)
{
    name.front() = Raised(name.front());
    return name.insert(0, "the");
}

}  // namespace

std::string IdentifierFrom(std::string_view text, std::string_view fallback, bool camel)
{
    std::string name;
    bool wordStart = false;
    for (const char c : text) {
        if (!IsWordCharacter(c) || (camel && c == '_')) {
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

std::string PropertyNameFrom(std::string_view name, bool objectTyped, const FixNaming& naming)
{
    if (naming.camel) {
        // No name beginning with "the" and a capital is refused or owning.
        std::string fixed = IdentifierFrom(name, "field", true);
        return PropertyNameClash(fixed) != nullptr || (objectTyped && InOwnershipFamily(fixed)) ? WithThe(fixed)
                                                                                                : fixed;
    }
    std::string fixed = IdentifierFrom(name, "field");
    // An appended '_' cannot help a name C reserves by its start: the leading underscores go.
    if (IsReservedByC(fixed)) {
        const std::size_t start = fixed.find_first_not_of('_');
        fixed = IdentifierFrom(start == std::string::npos ? std::string_view() : std::string_view(fixed).substr(start),
                               "field");
    }
    while (PropertyNameClash(fixed) != nullptr)
        fixed += '_';
    return objectTyped && InOwnershipFamily(fixed) ? WithThe(fixed) : fixed;
}

std::string ClassNameFrom(std::string_view name, const FixNaming& naming)
{
    std::string fixed = IdentifierFrom(name, naming.camel ? "Item" : "TItem", naming.camel);
    if (naming.camel) {
        // After a prefix a leading digit needs no '_'.
        if (!naming.classPrefix.empty() && fixed.front() == '_')
            fixed.erase(0, 1);
        fixed.front() = Raised(fixed.front());
        if (!fixed.starts_with(naming.classPrefix))
            fixed.insert(0, naming.classPrefix);
    }
    while (ClassNameClash(fixed) != nullptr)
        fixed.insert(fixed.begin(), 'T');
    return fixed;
}

std::string FirstFree(const std::string& base, const std::function<bool(std::string_view)>& taken, int& next)
{
    if (!taken(base))
        return base;
    for (;; ++next) {
        std::string candidate = base + std::to_string(next);
        if (!taken(candidate)) {
            ++next;
            return candidate;
        }
    }
}
