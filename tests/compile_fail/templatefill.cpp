// Compiled once per case by CTest: each case must stop the compile with its
// own message, and the file without a case must compile.
#include "objc/templatefill.h"

#include <string>

namespace jsonvelmora {

#if defined(JV_HOLES_NOT_AS_DECLARED)
constexpr Template<2> kChecked{"only %s"};
#elif defined(JV_LONE_PERCENT)
constexpr Template<1> kChecked{"%s at 50%"};
#elif defined(JV_NAMED_UNKNOWN_HOLE)
constexpr NamedTemplate<1> kChecked{"name", "$name$ and $other$"};
#elif defined(JV_NAMED_UNUSED_NAME)
constexpr NamedTemplate<2> kChecked{"name key", "$name$ only"};
#elif defined(JV_NAMED_OPEN_HOLE)
constexpr NamedTemplate<1> kChecked{"name", "$name$ costs $5"};
#elif defined(JV_NAMED_TOO_FEW_VALUES)
const std::string kFilled = fillTemplate(NamedTemplate<2>{"a b", "$a$$b$$a$"}, "a");
#elif defined(JV_TOO_MANY_VALUES)
const std::string kFilled = fillTemplate(Template<1>{"%s"}, "a", "b");
#else
const std::string kFilled = fillTemplate(Template<1>{"%s"}, "a");
const std::string kNamed = fillTemplate(NamedTemplate<2>{"a b", "$a$$b$$a$"}, "a", "b");
#endif

}  // namespace jsonvelmora
