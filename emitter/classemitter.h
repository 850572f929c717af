#pragma once

#include "../model/codeformats.h"

#include "../model/linelist.h"

#include "templatefill.h"

#include <functional>
#include <string_view>
#include <vector>

struct StructureNode;

// The text of one class and the member nodes that need classes of their own,
// in member order.
struct ClassText {
    LineList header;
    LineList source;
    std::vector<const StructureNode*> nested;
};

// Writes the @interface and @implementation blocks of the class of node: its
// members are the node's children.
ClassText EmitClass(const StructureNode& node, const CodeFormats& formats);

// Every class of the tree below root, in the order the texts list them: each
// class put in front of those generated before it, generation running depth
// first from the root. header and source are replaced. With formats.NullSafe
// the implementation starts with the function its statements call.
void EmitClasses(const StructureNode& root, const CodeFormats& formats, LineList& header, LineList& source);

// The texts EmitClasses gives, written into two buffers (replaced).
void EmitClassTexts(const StructureNode& root, const CodeFormats& formats, LineText& header, LineText& source);

enum class CodePart { Header, Source };

// One of the texts EmitClasses gives, handed to write a piece at a time (whole
// lines, about 64 KiB), so that it is never held whole.
void WriteClassText(const StructureNode& root, const CodeFormats& formats, CodePart part,
                    const std::function<void(std::string_view)>& write);
