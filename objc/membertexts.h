#pragma once

#include <string>

namespace jsonvelmora {

struct MemberPlan;

// " // array of <item class>" on an array of objects, otherwise empty.
std::string arrayItemComment(const MemberPlan& member);

// The statement of initWithDictionary: that fills the member's property; an
// array of objects, which takes a block of its own (templates::kArrayOfObjects),
// has none. With nullSafe the statement reads the member through
// JVObjectForKey (templates::kNullSafeHelper) and never raises.
std::string memberInitializer(const MemberPlan& member, bool nullSafe = false);

}  // namespace jsonvelmora
