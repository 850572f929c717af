/*
 * Turns a MemberPlan into the Objective-C text for one member by filling templates.
 * memberInitializer answers an array of objects with empty text, then hands the plan to one of two
 * parallel switches, chosen by nullSafe, that differ in the templates they fill. Nothing is kept
 * between calls: the text depends on the plan and the flag alone.
 */
#include "membertexts.h"

#include "classplan.h"
#include "templates.h"

namespace jsonvelmora {

std::string arrayItemComment(const MemberPlan& member)
{
    if (member.statement == MemberStatement::ArrayOfObjects)
        return fillTemplate(templates::kArrayItemComment, member.itemClass);
    return {};
}

namespace {

std::string plainInitializer(const MemberPlan& member)
{
    const std::string_view name = member.name;
    const std::string_view key = member.keyLiteral;
    switch (member.statement) {
    case MemberStatement::Converting: return fillTemplate(templates::kConverting, name, key, member.selector);
    case MemberStatement::Boolean: return fillTemplate(templates::kBoolean, name, key);
    case MemberStatement::NestedClass: return fillTemplate(templates::kNestedClass, name, key, member.typeName);
    case MemberStatement::MutableDictionary: return fillTemplate(templates::kMutableDictionary, name, key);
    case MemberStatement::MutableString: return fillTemplate(templates::kMutableString, name, key);
    case MemberStatement::MutableArray: return fillTemplate(templates::kMutableArray, name, key);
    // Both kinds leave the switch for the plain template below. There is no default label, so a
    // compiler that warns about unhandled enumerators points here when a kind is added.
    case MemberStatement::Plain:
    case MemberStatement::ArrayOfObjects: break;
    }
    return fillTemplate(templates::kPlain, name, key);
}

std::string safeInitializer(const MemberPlan& member)
{
    const std::string_view name = member.name;
    const std::string_view key = member.keyLiteral;
    switch (member.statement) {
    case MemberStatement::Converting: return fillTemplate(templates::kSafeConverting, name, key, member.selector);
    case MemberStatement::Boolean: return fillTemplate(templates::kSafeBoolean, name, key);
    case MemberStatement::NestedClass: return fillTemplate(templates::kSafeNestedClass, name, key, member.typeName);
    case MemberStatement::MutableDictionary: return fillTemplate(templates::kSafeMutableDictionary, name, key);
    case MemberStatement::MutableString: return fillTemplate(templates::kSafeMutableString, name, key);
    case MemberStatement::MutableArray: return fillTemplate(templates::kSafeMutableArray, name, key);
    case MemberStatement::Plain:
    case MemberStatement::ArrayOfObjects: break;
    }
    // An empty checkedClass means there is no class to test the value against, so the template
    // without that argument is filled.
    return member.checkedClass.empty() ? fillTemplate(templates::kSafeUnchecked, name, key)
                                       : fillTemplate(templates::kSafeChecked, name, key, member.checkedClass);
}

}  // namespace

std::string memberInitializer(const MemberPlan& member, bool nullSafe)
{
    // This test has to come before the helpers: both would treat an array of objects as a plain
    // member and return a statement for it.
    if (member.statement == MemberStatement::ArrayOfObjects)
        return {};
    return nullSafe ? safeInitializer(member) : plainInitializer(member);
}

}  // namespace jsonvelmora
