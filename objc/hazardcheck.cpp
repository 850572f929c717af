#include "hazardcheck.h"

#include "checkedreading.h"
#include "classplan.h"

#include "facthazards.h"
#include "structure/jsontreetag.h"
#include "memberdefault.h"
#include "memberfit.h"
#include "namefix.h"
#include "structure/nameset.h"
#include "numberfit.h"
#include "objcnames.h"
#include "structure/repeatedkeys.h"

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>

namespace jsonvelmora {

namespace {

using PropertyNames = NameSet<SetterNameRule>;
using ExactNames = NameSet<ExactNameRule>;

bool isDictionaryType(std::string_view type)
{
    return type == "NSDictionary" || type == "NSMutableDictionary";
}

HazardKind kindOf(NameClash clash)
{
    switch (clash) {
    case NameClash::Keyword: return HazardKind::Keyword;
    case NameClash::PlatformMacro: return HazardKind::PlatformMacro;
    case NameClash::NSObjectMember: return HazardKind::NSObjectMember;
    case NameClash::ArcForbidden: return HazardKind::ArcForbidden;
    case NameClash::InitializerSelector: return HazardKind::InitializerSelector;
    case NameClash::FoundationClass:
    case NameClash::FoundationName: return HazardKind::FoundationName;
    case NameClash::MethodLocal: return HazardKind::MethodLocal;
    case NameClash::ReservedByC: return HazardKind::ReservedIdentifier;
    }
    return HazardKind::Keyword;
}

std::string quoted(std::string_view text)
{
    // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on "\"" + std::string.
    return std::string("\"").append(text).append("\"");
}

// Whether an object's members are entries of a map (ids or names as keys)
// rather than fields: no key is an identifier, every value is of one kind, and
// objects all have one key set. Unless the values are objects, every key must
// also start with a digit: "first-name" and "last-name" are fields, only badly named.
bool keysAreData(const StructureNode& node)
{
    if (node.children.empty())
        return false;
    const JsonValueKind kind = valueKindOf(node.children.front()->tag->value);
    bool digitKeys = true;
    for (const StructureNode* child : node.children) {
        const std::string_view key = child->tag->key;
        if (isIdentifier(key) || valueKindOf(child->tag->value) != kind)
            return false;
        digitKeys = digitKeys && !key.empty() && key.front() >= '0' && key.front() <= '9';
    }
    if (kind != JsonValueKind::Object)
        return digitKeys;
    if (node.children.size() < 2 && !digitKeys)
        return false;
    const auto keysOf = [](const JsonValue& object) {
        std::vector<std::string_view> keys;
        for (JsonValue member = object.firstChild(); member.isSet(); member = member.nextSibling())
            keys.push_back(member.key());
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    const std::vector<std::string_view> first = keysOf(node.children.front()->tag->value);
    return std::all_of(node.children.begin() + 1, node.children.end(),
                       [&](const StructureNode* child) { return keysOf(child->tag->value) == first; });
}

// A text that can name a type: an identifier that is no keyword, macro or
// name C reserves (except the keywords and the macro that name C scalar
// types), or a C scalar type of more than one word.
bool isTypeText(std::string_view type)
{
    if (isMultiWordCType(type))
        return true;
    if (!isIdentifier(type))
        return false;
    static constexpr std::array<std::string_view, 10> kTypeWords = {"_Bool", "bool", "char",  "double", "float",
                                                                    "int",   "long", "short", "signed", "unsigned"};
    if (std::find(kTypeWords.begin(), kTypeWords.end(), type) != kTypeWords.end())
        return true;
    const ReservedName* clash = propertyNameClash(type);
    return clash == nullptr || (clash->clash != NameClash::Keyword && clash->clash != NameClash::PlatformMacro &&
                                clash->clash != NameClash::ReservedByC);
}

class Checker {
public:
    Checker(const StructureNode& root, const CodeFormats& formats, const FixNaming& naming)
        : m_root(root),
          m_naming(naming),
          m_nullSafe(formats.nullSafe),
          m_toDictionary(formats.toDictionary),
          m_validate(formats.validate),
          m_valueSemantics(formats.valueSemantics),
          m_plan(root)
    {
    }

    // Checks the classes in the order they are generated, each class's name
    // before its members; the members' classes come next, in member order.
    void run()
    {
        // A root that is an array of objects is read from its first item as a member's array is.
        if (std::optional<Hazard> items = itemsFactHazard(m_root, m_nullSafe))
            add(m_root, items->kind, items->field, std::move(items->reason), std::move(items->fix));
        forEachCheckedClass([this](const StructureNode& node) {
            checkClassName(node);
            checkMembers(node);
        });
    }

    std::vector<std::pair<const StructureNode*, Hazard>> hazardsFound;

private:
    static std::string_view classNameOf(const StructureNode& node) { return node.tag->className(); }

    // Calls check with the node of each planned class the code will have once
    // fixed, in the plan's order: a member whose keys are data is fixed to a
    // dictionary, so its class and every class below it are left out.
    template <typename Check>
    void forEachCheckedClass(Check check) const
    {
        std::vector<bool> left(m_plan.size(), false);
        for (std::size_t i = 0; i < m_plan.size(); ++i) {
            const PlannedClass& planned = m_plan[i];
            if (planned.holder != PlannedClass::kNoHolder && (left[planned.holder] || isDataKeyed(*planned.node)))
                left[i] = true;
            else
                check(*planned.node);
        }
    }

    // Starts loading a tag the check reads soon: a big class's tags lie far
    // apart in memory, and waiting for each in turn costs more than the check.
    static void prefetchTag(const JsonTreeTag& tag)
    {
        const char* bytes = reinterpret_cast<const char*>(&tag);
        for (std::size_t offset = 0; offset < sizeof(JsonTreeTag); offset += 64)
            __builtin_prefetch(bytes + offset);
    }

    // Whether a member is an object with a class of its own: not typed as a dictionary.
    static bool isClassObject(const JsonTreeTag& tag)
    {
        return valueKindOf(tag.value) == JsonValueKind::Object && !isDictionaryType(tag.generatedType);
    }

    // Whether a member is an object whose keys are data: the fix types it as a
    // dictionary, so it and what lies below it generate no class.
    static bool isDataKeyed(const StructureNode& member) { return isClassObject(*member.tag) && keysAreData(member); }

    // Every class name as it stands; only a class name's fix needs them, so
    // they are gathered when the first one does.
    const ExactNames& classNames()
    {
        if (m_classNamesKnown)
            return m_classNames;
        m_classNamesKnown = true;
        forEachCheckedClass([this](const StructureNode& node) { m_classNames.insert(classNameOf(node)); });
        return m_classNames;
    }

    void add(const StructureNode& node, HazardKind kind, HazardField field, Message reason, std::string fix)
    {
        hazardsFound.push_back({&node, Hazard{kind, field, std::move(reason), std::move(fix)}});
    }

    // A default its member's type does not take (the type was edited after
    // it) is left out of the code; a type that has a hazard already keeps that one.
    void checkDefault(const StructureNode& member, std::size_t memberStart)
    {
        if (member.tag->defaultValue.empty())
            return;
        for (std::size_t i = memberStart; i < hazardsFound.size(); ++i) {
            if (hazardsFound[i].second.field == HazardField::Type)
                return;
        }
        if (std::optional<Message> problem = defaultFitProblem(*member.tag))
            add(member, HazardKind::DefaultUnfit, HazardField::Type,
                Message(WINDOW_TEXT("CoreMessage", "%1: the code leaves it out"), {std::move(*problem)}), {});
    }

    void checkClassName(const StructureNode& node)
    {
        const std::string_view name = classNameOf(node);
        const HazardField field =
            valueKindOf(node.tag->value) == JsonValueKind::Array ? HazardField::ItemClass : HazardField::Type;
        std::optional<HazardKind> kind;
        Message reason;
        if (!isIdentifier(name)) {
            kind = HazardKind::NotAnIdentifier;
            reason = name.empty()
                         ? Message(WINDOW_TEXT("CoreMessage", "the class name is empty"))
                         : Message(WINDOW_TEXT("CoreMessage", "class name %1 is no identifier"), {quoted(name)});
        } else if (const ReservedName* clash = classNameClash(name)) {
            kind = kindOf(clash->clash);
            reason = Message(WINDOW_TEXT("CoreMessage", "class name %1 %2"), {quoted(name), Message(clash->reason)});
        } else if (m_valueSemantics && isValueMethodParameter(name)) {
            kind = HazardKind::MethodLocal;
            reason = Message(
                WINDOW_TEXT("CoreMessage", "class name %1 is hidden by a parameter of the value-semantics methods"),
                {quoted(name)});
        } else if (m_classesSeen.contains(name)) {
            kind = HazardKind::DuplicateClass;
            reason = Message(WINDOW_TEXT("CoreMessage", "class name %1 is already taken by another class of the text"),
                             {quoted(name)});
        }
        if (!kind) {
            m_classesSeen.insert(name);
            return;
        }
        const std::string base = classNameFrom(name, m_naming);
        const std::string& fix = m_fixNames.emplace_back(firstFree(
            base, [this](std::string_view n) { return classNames().contains(n) || m_classesSeen.contains(n); },
            m_nextClassNumber.try_emplace(base, 2).first->second));
        m_classesSeen.insert(fix);
        add(node, *kind, field, std::move(reason), fix);
    }

    // Checks the members of node's class.
    void checkMembers(const StructureNode& node)
    {
        m_currentOf = nullptr;
        m_resolved.clear();
        m_resolved.reserve(node.children.size());
        m_stems.clear();
        if (!m_nextNumber.empty())
            m_nextNumber.clear();
        const std::vector<StructureNode*>& members = node.children;
        m_repeatedKeys.start(members.size());
        const std::size_t classStart = hazardsFound.size();
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i + 2 * kLookAhead < members.size())
                prefetchTag(*members[i + 2 * kLookAhead]->tag);
            if (i + kLookAhead < members.size()) {
                const JsonTreeTag& ahead = *members[i + kLookAhead]->tag;
                m_resolved.prefetch(ahead.generatedName);
                m_repeatedKeys.prefetch(ahead.key);
                __builtin_prefetch(&ahead.value.document()->node(ahead.value.index()));
            }
            const StructureNode* member = members[i];
            const std::size_t memberStart = hazardsFound.size();
            m_repeatedKeys.note(*member->tag);
            const bool dataKeyed = isDataKeyed(*member);
            const std::string type = checkType(*member, dataKeyed);
            checkName(node, *member, type);
            // Storage is judged by the type as it stands, so that its fix alone
            // never gives a scalar an object's storage; a type that is no type
            // yet is judged as its fix.
            const JsonTreeTag& tag = *member->tag;
            checkStorage(*member, isClassObject(tag) || typeVerdict(tag).typeText ? tag.generatedType.view() : type);
            if (m_toDictionary && type == tag.generatedType.view() && !writesBackAsJson(tag, type))
                add(*member, HazardKind::WriteBackType, HazardField::Type,
                    Message(WINDOW_TEXT("CoreMessage", "the write-back cannot write a %1 member as JSON: %2"),
                            {quoted(type),
                             isObjectMember(tag, type)
                                 ? Message(WINDOW_TEXT("CoreMessage", "it may hold an object JSON cannot hold"))
                                 : Message(WINDOW_TEXT("CoreMessage", "it knows no NSNumber for the type"))}),
                    kindDefaultType(tag));
            if (std::optional<Hazard> items = itemsFactHazard(*member, m_nullSafe))
                add(*member, items->kind, items->field, std::move(items->reason), std::move(items->fix));
            checkDefault(*member, memberStart);
        }
        if (m_repeatedKeys.any())
            checkRepeatedKeys(members, classStart);
    }

    // The members whose key repeats with values of kinds their type does not
    // hold, once every key of the class is known; a member whose type or node
    // has a hazard already keeps that one.
    void checkRepeatedKeys(const std::vector<StructureNode*>& members, std::size_t classStart)
    {
        m_repeatedKeys.count(members);
        std::vector<std::pair<const StructureNode*, Hazard>> found;
        for (const StructureNode* member : m_repeatedKeys.members()) {
            const JsonTreeTag& tag = *member->tag;
            const PlaceFacts& values = *m_repeatedKeys.valuesOf(tag.key);
            if (std::optional<Hazard> hazard =
                    repeatedKeyHazard(tag, values, tag.generatedType, m_nullSafe, m_toDictionary))
                found.emplace_back(member, std::move(*hazard));
        }
        if (found.empty())
            return;
        std::unordered_set<const StructureNode*> typed;
        std::unordered_set<const StructureNode*> noted;
        for (std::size_t i = classStart; i < hazardsFound.size(); ++i) {
            if (hazardsFound[i].second.field == HazardField::Type)
                typed.insert(hazardsFound[i].first);
            else if (hazardsFound[i].second.field == HazardField::Node)
                noted.insert(hazardsFound[i].first);
        }
        for (auto& [member, hazard] : found) {
            if (!(hazard.field == HazardField::Type ? typed : noted).contains(member))
                add(*member, hazard.kind, hazard.field, std::move(hazard.reason), std::move(hazard.fix));
        }
    }

    // Learns the names and the array stems of owner's members as they stand. Only
    // a fix or a stem taken from a name needs them, so a class without hazards
    // costs no second pass.
    void learnCurrent(const StructureNode& owner)
    {
        if (m_currentOf == &owner)
            return;
        m_currentOf = &owner;
        m_current.clear();
        m_current.reserve(owner.children.size());
        m_identifierStems.clear();
        for (const StructureNode* member : owner.children) {
            m_current.insert(member->tag->generatedName);
            if (member->tag->isArrayOfObjects() && localsNamedByKey(*member->tag))
                m_identifierStems.insert(member->tag->key);
        }
    }

    // What the check learns of a type text for one kind of member (arrays of
    // objects count as a kind of their own): whether the text can name a type,
    // and whether that kind of value fits it. Most members share a few types.
    struct TypeVerdict {
        std::string_view type;  // a view into a tag's type
        std::uint8_t kind;
        bool typeText;
        bool kindFits;
    };

    const TypeVerdict& typeVerdict(const JsonTreeTag& tag)
    {
        const std::uint8_t kind =
            tag.isArrayOfObjects() ? kKindCount : static_cast<std::uint8_t>(valueKindOf(tag.value));
        for (const TypeVerdict& known : m_typeVerdicts) {
            if (known.kind == kind && known.type == tag.generatedType)
                return known;
        }
        m_spareVerdict = {tag.generatedType, kind, isTypeText(tag.generatedType), typeKindProblem(tag).empty()};
        if (m_typeVerdicts.size() < kTypeVerdictsKept) {
            m_typeVerdicts.push_back(m_spareVerdict);
            return m_typeVerdicts.back();
        }
        return m_spareVerdict;
    }

    // Checks the member's type; gives the type it will have once fixed.
    std::string checkType(const StructureNode& member, bool dataKeyed)
    {
        const JsonTreeTag& tag = *member.tag;
        const std::string_view type = tag.generatedType;
        if (dataKeyed) {
            add(member, HazardKind::KeysAreData, HazardField::Type,
                Message(WINDOW_TEXT("CoreMessage", "keys such as %1 are data (ids or names), not fields"),
                        {quoted(member.children.front()->tag->key)}),
                "NSDictionary");
            return "NSDictionary";
        }
        // An object's type is its class name, checked with the classes.
        if (isClassObject(tag))
            return checkFacts(member, type);
        const TypeVerdict& verdict = typeVerdict(tag);
        if (!verdict.typeText) {
            std::string fix = kindDefaultType(tag);
            add(member, HazardKind::BadTypeText, HazardField::Type,
                type.empty() ? Message(WINDOW_TEXT("CoreMessage", "the type is empty"))
                             : Message(WINDOW_TEXT("CoreMessage", "type %1 is no type name"), {quoted(type)}),
                fix);
            return fix;
        }
        if (!verdict.kindFits) {
            Message problem = typeKindProblem(tag);
            std::string fix = kindDefaultType(tag);
            add(member, HazardKind::TypeKindMismatch, HazardField::Type, std::move(problem), fix);
            return fix;
        }
        if (valueKindOf(tag.value) == JsonValueKind::Number) {
            std::string fixed = checkNumber(member, type);
            if (fixed != type)
                return fixed;
        }
        return checkFacts(member, type);
    }

    // What every item's value shows, once the sample's value fits.
    std::string checkFacts(const StructureNode& member, std::string_view type)
    {
        std::optional<Hazard> hazard = memberFactHazard(*member.tag, type, m_nullSafe, m_toDictionary);
        if (!hazard)
            return std::string(type);
        std::string fixed = hazard->field == HazardField::Type ? hazard->fix : std::string(type);
        add(member, hazard->kind, hazard->field, std::move(hazard->reason), std::move(hazard->fix));
        return fixed;
    }

    std::string checkNumber(const StructureNode& member, std::string_view type)
    {
        const std::string_view literal = member.tag->value.text();
        const NumberFit fit = fitOfNumber(literal, type);
        if (fit == NumberFit::Fits)
            return std::string(type);
        std::string fix(fittingNumberType(literal));
        // A whole number beyond 64 bits that double rounds: no scalar holds it, no edit helps.
        if (fix == type)
            fix.clear();
        // The fix holds the other items' numbers too, lest it trade one hazard for another.
        fix = numberFixForItems(*member.tag, std::move(fix));
        switch (fit) {
        case NumberFit::Fits: break;
        case NumberFit::OutOfRange:
            add(member, HazardKind::NumberOutOfRange, HazardField::Type,
                Message(WINDOW_TEXT("CoreMessage", "%1 does not fit %2"), {std::string(literal), std::string(type)}),
                fix);
            break;
        case NumberFit::Fraction:
            add(member, HazardKind::NumberFraction, HazardField::Type,
                Message(WINDOW_TEXT("CoreMessage", "%1 is not whole: %2 drops the fraction"),
                        {std::string(literal), std::string(type)}),
                fix);
            break;
        case NumberFit::LosesDigits:
            add(member, HazardKind::NumberLosesDigits, HazardField::Type,
                Message(WINDOW_TEXT("CoreMessage", "%1 loses digits as %2"), {std::string(literal), std::string(type)}),
                fix);
            break;
        }
        return fix;
    }

    void checkName(const StructureNode& owner, const StructureNode& member, const std::string& type)
    {
        const JsonTreeTag& tag = *member.tag;
        const std::string_view name = tag.generatedName;
        const bool objectTyped = isObjectMember(tag, type);
        // The array block's local names, as the plan makes them: from the key, or from the name.
        const bool stemIsName = tag.isArrayOfObjects() && !localsNamedByKey(tag);
        if (stemIsName)
            learnCurrent(owner);
        std::optional<HazardKind> kind;
        Message reason;
        if (!isIdentifier(name)) {
            kind = HazardKind::NotAnIdentifier;
            reason = name.empty() ? Message(WINDOW_TEXT("CoreMessage", "the name is empty"))
                                  : Message(WINDOW_TEXT("CoreMessage", "name %1 is no identifier"), {quoted(name)});
        } else if (const ReservedName* clash = propertyNameClash(name)) {
            kind = kindOf(clash->clash);
            reason = Message(WINDOW_TEXT("CoreMessage", "name %1 %2"), {quoted(name), Message(clash->reason)});
        } else if (m_toDictionary && isWriteBackMethodName(name)) {
            kind = HazardKind::WriteBackMethod;
            reason = Message(WINDOW_TEXT("CoreMessage", "name %1 is a method the write-back adds to every class"),
                             {quoted(name)});
        } else if (m_validate && isCheckedReadingMethodName(name)) {
            kind = HazardKind::WriteBackMethod;
            reason = Message(WINDOW_TEXT("CoreMessage", "name %1 is a method the checked reading adds to every class"),
                             {quoted(name)});
        } else if (objectTyped && inOwnershipFamily(name)) {
            kind = HazardKind::OwnershipFamily;
            reason = Message(
                WINDOW_TEXT("CoreMessage", "name %1 makes ARC read the getter as returning an object the caller owns"),
                {quoted(name)});
        } else if (m_resolved.contains(name)) {
            kind = HazardKind::DuplicateProperty;
            reason =
                Message(WINDOW_TEXT("CoreMessage", "class %1 already has a property named %2 (or one with its setter)"),
                        {std::string(classNameOf(owner)), quoted(name)});
        } else if (const std::optional<std::string> other = ivarPartner(name)) {
            kind = HazardKind::DuplicateProperty;
            reason = Message(
                WINDOW_TEXT("CoreMessage", "name %1 and the property %2 of class %3 would share an instance variable"),
                {quoted(name), quoted(*other), std::string(classNameOf(owner))});
        } else if (stemIsName && (m_stems.contains(name) || m_identifierStems.contains(name))) {
            kind = HazardKind::ArrayLocalClash;
            reason = Message(
                WINDOW_TEXT("CoreMessage", "name %1 gives the array's local variables the names of another array's"),
                {quoted(name)});
        }
        std::string_view final = name;
        if (kind) {
            learnCurrent(owner);
            std::string base = propertyNameFrom(name, objectTyped, m_naming);
            if (isWriteBackMethodName(base) || isCheckedReadingMethodName(base)) {
                if (base.front() >= 'a' && base.front() <= 'z')
                    base.front() = static_cast<char>(base.front() - 'a' + 'A');
                base.insert(0, "the");
            }
            final = m_fixNames.emplace_back(firstFree(
                base,
                [&](std::string_view n) {
                    return m_current.contains(n) || m_resolved.contains(n) || sharesIvar(m_current, n, name) ||
                           sharesIvar(m_resolved, n) ||
                           (stemIsName && (m_stems.contains(n) || m_identifierStems.contains(n)));
                },
                m_nextNumber.try_emplace(base, 2).first->second));
            add(member, *kind, HazardField::Name, std::move(reason), std::string(final));
        }
        m_resolved.insert(final);
        if (!tag.isArrayOfObjects())
            return;
        const std::string_view stem = stemIsName ? final : std::string_view(tag.key);
        if (!stemIsName && m_stems.contains(stem))
            add(member, HazardKind::ArrayLocalClash, HazardField::Node,
                Message(WINDOW_TEXT("CoreMessage",
                                    "the repeated key %1 gives two arrays of objects the same local variables"),
                        {quoted(tag.key)}),
                "");
        m_stems.insert(stem);
    }

    // clang synthesizes "_a" for a property a, and will not synthesize a
    // property _a beside it: the two would share an instance variable. A
    // member's own name before its fix (self) is no partner.
    static bool sharesIvar(const PropertyNames& names, std::string_view name, std::string_view self = {})
    {
        const std::string underscored = std::string("_").append(name);
        if (underscored != self && names.contains(underscored))
            return true;
        const std::string_view bare = name.substr(name.empty() ? 0 : 1);
        return name.size() > 1 && name.front() == '_' && bare != self && isIdentifier(bare) && names.contains(bare);
    }

    // The property checked before whose instance variable name would share, if any.
    std::optional<std::string> ivarPartner(std::string_view name) const
    {
        if (name.size() > 1 && name.front() == '_' && m_resolved.contains(name.substr(1)))
            return std::string(name.substr(1));
        if (std::string underscored = std::string("_").append(name); m_resolved.contains(underscored))
            return underscored;
        return std::nullopt;
    }

    void checkStorage(const StructureNode& member, std::string_view type)
    {
        const JsonTreeTag& tag = *member.tag;
        const std::string_view storage = tag.storageType;
        const bool object = isObjectMember(tag, type);
        const std::string fix = object ? "strong" : "assign";
        if (!isKnownStorage(storage)) {
            add(member, HazardKind::UnknownStorage, HazardField::Storage,
                Message(WINDOW_TEXT("CoreMessage", "storage %1 is no storage attribute"), {quoted(storage)}), fix);
        } else if (!object && storage != "assign") {
            add(member, HazardKind::StorageMismatch, HazardField::Storage,
                Message(WINDOW_TEXT("CoreMessage", "storage %1 needs an object type, and %2 is a scalar"),
                        {quoted(storage), std::string(type)}),
                fix);
        } else if (object && (storage == "assign" || storage == "unsafe_unretained" ||
                              (storage == "weak" && isFreshObject(tag, type)))) {
            add(member, HazardKind::StorageMismatch, HazardField::Storage,
                Message(WINDOW_TEXT("CoreMessage", "storage %1 does not keep the %2 object alive"),
                        {quoted(storage), std::string(type)}),
                fix);
        }
    }

    static constexpr std::uint8_t kKindCount = 6;
    static constexpr std::size_t kTypeVerdictsKept = 32;
    static constexpr std::size_t kLookAhead = 8;  // members ahead whose name lookups are prefetched

    const StructureNode& m_root;
    const FixNaming& m_naming;
    const bool m_nullSafe;
    const bool m_toDictionary;    // the classes write themselves back: names and types the write-back needs
    const bool m_validate;        // the classes have the checked reading, whose method name is taken
    const bool m_valueSemantics;  // the classes have the value-semantics methods, whose parameters hide class names
    const ClassPlan m_plan;       // the initializers never raise: hazards whose only harm is raising do not count
    std::vector<TypeVerdict> m_typeVerdicts;
    TypeVerdict m_spareVerdict{};        // the verdict on a type beyond those kept
    std::deque<std::string> m_fixNames;  // the fixed names the sets refer to
    bool m_classNamesKnown = false;
    ExactNames m_classNames;                            // every class name as it stands, once a fix needs them
    ExactNames m_classesSeen;                           // the class names checked so far, as fixed
    const StructureNode* m_currentOf = nullptr;         // the class m_current and m_identifierStems are of
    PropertyNames m_current;                            // the names of the members of the class at hand, as they stand
    PropertyNames m_resolved;                           // its names checked so far, as fixed
    ExactNames m_identifierStems;                       // the keys that name array locals and cannot change
    ExactNames m_stems;                                 // the array locals' stems so far, as fixed
    RepeatedKeys m_repeatedKeys;                        // the class's keys that repeat where there are no facts
    std::unordered_map<std::string, int> m_nextNumber;  // per base, the number the class's next fix tries
    std::unordered_map<std::string, int> m_nextClassNumber;  // the same for class names
};

}  // namespace

std::span<const Hazard> HazardReport::of(const JsonTreeTag* tag) const
{
    const auto found = m_byTag.find(tag);
    if (found == m_byTag.end())
        return {};
    return std::span<const Hazard>(m_hazards).subspan(found->second.first, found->second.second);
}

const Hazard* HazardReport::at(const JsonTreeTag* tag, HazardField field) const
{
    for (const Hazard& hazard : of(tag)) {
        if (hazard.field == field)
            return &hazard;
    }
    return nullptr;
}

HazardReport checkHazards(const StructureNode& root, const CodeFormats& formats, const FixNaming& naming)
{
    Checker checker(root, formats, naming);
    checker.run();
    HazardReport report;
    if (checker.hazardsFound.empty())
        return report;

    // Tree order: one walk numbers the nodes that have hazards, and the hazards
    // are sorted by their node's number, then field, then the order found. An
    // index is sorted rather than the hazards themselves, so that a report of
    // 100,000 hazards needs no second copy of them while it is made.
    std::vector<std::uint32_t> rank(checker.hazardsFound.size());
    {
        std::unordered_map<const StructureNode*, std::uint32_t> order;
        order.reserve(checker.hazardsFound.size());
        for (const auto& [node, hazard] : checker.hazardsFound)
            order.emplace(node, 0);
        std::uint32_t next = 0;
        std::vector<const StructureNode*> pending{&root};
        while (!pending.empty()) {
            const StructureNode* node = pending.back();
            pending.pop_back();
            if (const auto found = order.find(node); found != order.end())
                found->second = next++;
            pending.insert(pending.end(), node->children.rbegin(), node->children.rend());
        }
        for (std::size_t i = 0; i < rank.size(); ++i)
            rank[i] = order.at(checker.hazardsFound[i].first);
    }
    std::vector<std::uint32_t> sorted(checker.hazardsFound.size());
    std::iota(sorted.begin(), sorted.end(), 0u);
    std::sort(sorted.begin(), sorted.end(), [&](std::uint32_t a, std::uint32_t b) {
        const HazardField left = checker.hazardsFound[a].second.field;
        const HazardField right = checker.hazardsFound[b].second.field;
        return std::tie(rank[a], left, a) < std::tie(rank[b], right, b);
    });

    report.m_nodes.reserve(sorted.size());
    report.m_hazards.reserve(sorted.size());
    report.m_byTag.reserve(sorted.size());
    for (const std::uint32_t index : sorted) {
        auto& [node, hazard] = checker.hazardsFound[index];
        auto& range = report.m_byTag[node->tag];
        if (range.second == 0)
            range.first = static_cast<std::uint32_t>(report.m_hazards.size());
        ++range.second;
        switch (hazard.field) {
        case HazardField::Name: ++report.m_counts.names; break;
        case HazardField::Type: ++report.m_counts.types; break;
        case HazardField::Storage: ++report.m_counts.storage; break;
        case HazardField::ItemClass: ++report.m_counts.itemClasses; break;
        case HazardField::Node: ++report.m_counts.nodes; break;
        }
        for (const StructureNode* up = node; up != nullptr && report.m_attention.insert(up).second; up = up->parent) {
            if (up == &root)
                break;
        }
        report.m_nodes.push_back(node);
        report.m_hazards.push_back(std::move(hazard));
    }
    return report;
}

}  // namespace jsonvelmora
