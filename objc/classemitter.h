#pragma once

#include "codeformats.h"
#include "structure/linelist.h"

#include <functional>
#include <string_view>

namespace jsonvelmora {

struct StructureNode;

// Both texts of the classes of the tree below root (root is the root class),
// as ClassPlan lists them, into header and source (replaced). With
// formats.NullSafe the implementation starts with the function its statements
// call.
void emitClasses(const StructureNode& root, const CodeFormats& formats, LineList& header, LineList& source);

enum class CodePart { Header, Source };

// One of the texts EmitClasses gives, handed to write a piece at a time (whole
// lines, about 64 KiB), so that it is never held whole.
void writeClassText(const StructureNode& root, const CodeFormats& formats, CodePart part,
                    const std::function<void(std::string_view)>& write);

}  // namespace jsonvelmora
