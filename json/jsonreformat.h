#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jsonvelmora {

// The JSON text laid out over lines: a container whose one-line form fits in 80
// characters, with its indentation and key, stays on one line ("[1, 2]", one blank
// after each comma and colon); any other gets a line break and indentation after
// its opening bracket and every comma, and before its closing bracket. Only white
// space between tokens changes; keys, strings, numbers and literals are copied
// byte for byte and members keep their order, duplicates too.
//
// A text that is not exactly one JSON value (RFC 8259 grammar) is refused (empty),
// or, with KeepRest, laid out the same way up to its first fault and kept as it is
// from the fault on: a response cut short becomes short lines but its end, where
// the parser's report points.
enum class ReformatFaults { Refuse, KeepRest };
std::optional<std::string> reformatJson(std::string_view text, ReformatFaults faults = ReformatFaults::Refuse);

}  // namespace jsonvelmora
