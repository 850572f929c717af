#include "membertexts.h"

#include "classplan.h"
#include "templates.h"

std::string ArrayItemComment(const MemberPlan& member)
{
    if (member.statement == MemberStatement::ArrayOfObjects)
        return FillTemplate(templates::kArrayItemComment, member.itemClass);
    return {};
}

namespace {

std::string PlainInitializer(const MemberPlan& member)
{
    const std::string_view name = member.name;
    const std::string_view key = member.keyLiteral;
    switch (member.statement) {
    case MemberStatement::Converting: return FillTemplate(templates::kConverting, name, key, member.selector);
    case MemberStatement::Boolean: return FillTemplate(templates::kBoolean, name, key);
    case MemberStatement::NestedClass: return FillTemplate(templates::kNestedClass, name, key, member.typeName);
    case MemberStatement::MutableDictionary: return FillTemplate(templates::kMutableDictionary, name, key);
    case MemberStatement::MutableString: return FillTemplate(templates::kMutableString, name, key);
    case MemberStatement::MutableArray: return FillTemplate(templates::kMutableArray, name, key);
    case MemberStatement::Plain:
    case MemberStatement::ArrayOfObjects: break;
    }
    return FillTemplate(templates::kPlain, name, key);
}

std::string SafeInitializer(const MemberPlan& member)
{
    const std::string_view name = member.name;
    const std::string_view key = member.keyLiteral;
    switch (member.statement) {
    case MemberStatement::Converting: return FillTemplate(templates::kSafeConverting, name, key, member.selector);
    case MemberStatement::Boolean: return FillTemplate(templates::kSafeBoolean, name, key);
    case MemberStatement::NestedClass: return FillTemplate(templates::kSafeNestedClass, name, key, member.typeName);
    case MemberStatement::MutableDictionary: return FillTemplate(templates::kSafeMutableDictionary, name, key);
    case MemberStatement::MutableString: return FillTemplate(templates::kSafeMutableString, name, key);
    case MemberStatement::MutableArray: return FillTemplate(templates::kSafeMutableArray, name, key);
    case MemberStatement::Plain:
    case MemberStatement::ArrayOfObjects: break;
    }
    return member.checkedClass.empty() ? FillTemplate(templates::kSafeUnchecked, name, key)
                                       : FillTemplate(templates::kSafeChecked, name, key, member.checkedClass);
}

}  // namespace

std::string MemberInitializer(const MemberPlan& member, bool nullSafe)
{
    if (member.statement == MemberStatement::ArrayOfObjects)
        return {};
    return nullSafe ? SafeInitializer(member) : PlainInitializer(member);
}
