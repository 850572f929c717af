/*
 * Makes names the Objective-C compiler accepts out of arbitrary text. identifierFrom builds a
 * plain identifier first; propertyNameFrom and classNameFrom then change it where the clash
 * lookups of objcnames.h refuse it, and firstFree numbers a name that is taken. The only state is
 * the counter that firstFree's caller keeps.
 */
#include "namefix.h"

#include "objcnames.h"

namespace jsonvelmora {

namespace {

bool isWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

char raised(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// name with "the" in front and its first letter raised: "description" gives "theDescription".
std::string withThe(std::string name)
{
    name.front() = raised(name.front());
    return name.insert(0, "the");
}

}  // namespace

std::string identifierFrom(std::string_view text, std::string_view fallback, bool camel)
{
    std::string name;
    bool wordStart = false;
    for (const char c : text) {
        if (!isWordCharacter(c) || (camel && c == '_')) {
            // Separators before the first kept character raise nothing: "-a-b" gives "aB", not
            // "AB".
            wordStart = !name.empty();
            continue;
        }
        name += wordStart ? raised(c) : c;
        wordStart = false;
    }
    if (name.empty())
        return std::string(fallback);
    if (name.front() >= '0' && name.front() <= '9')
        name.insert(name.begin(), '_');
    return name;
}

std::string propertyNameFrom(std::string_view name, bool objectTyped, const FixNaming& naming)
{
    if (naming.camel) {
        // No name beginning with "the" and a capital is refused or owning.
        std::string fixed = identifierFrom(name, "field", true);
        return propertyNameClash(fixed) != nullptr || (objectTyped && inOwnershipFamily(fixed)) ? withThe(fixed)
                                                                                                : fixed;
    }
    std::string fixed = identifierFrom(name, "field");
    // An appended '_' cannot help a name C reserves by its start: the leading underscores go.
    if (isReservedByC(fixed)) {
        // For "__2fa" start is 2, and the second pass over "2fa" puts one '_' back; "_2fa" is not
        // reserved. A name of underscores alone leaves empty text and so gets the fallback.
        const std::size_t start = fixed.find_first_not_of('_');
        fixed = identifierFrom(start == std::string::npos ? std::string_view() : std::string_view(fixed).substr(start),
                               "field");
    }
    while (propertyNameClash(fixed) != nullptr)
        fixed += '_';
    // The family test runs on the name as changed so far: an object property "copy" is first
    // "copy_", which is still in the copy family, and ends as "theCopy_".
    return objectTyped && inOwnershipFamily(fixed) ? withThe(fixed) : fixed;
}

std::string classNameFrom(std::string_view name, const FixNaming& naming)
{
    std::string fixed = identifierFrom(name, naming.camel ? "Item" : "TItem", naming.camel);
    if (naming.camel) {
        // After a prefix a leading digit needs no '_'.
        if (!naming.classPrefix.empty() && fixed.front() == '_')
            fixed.erase(0, 1);
        fixed.front() = raised(fixed.front());
        // The first letter is raised before this comparison, so "tWUser" under the prefix "TW"
        // becomes "TWUser" and not "TWTWUser".
        if (!fixed.starts_with(naming.classPrefix))
            fixed.insert(0, naming.classPrefix);
    }
    while (classNameClash(fixed) != nullptr)
        fixed.insert(fixed.begin(), 'T');
    return fixed;
}

std::string firstFree(const std::string& base, const std::function<bool(std::string_view)>& taken, int& next)
{
    // A free base leaves next alone. With "id" and "id2" taken and next at 2, the loop returns
    // "id3" and leaves next at 4. It ends only when taken() lets some number through.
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

}  // namespace jsonvelmora
