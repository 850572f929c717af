#include "classemitter.h"

#include "membertexts.h"
#include "stringliteral.h"
#include "templates.h"

#include "../model/jsontreetag.h"
#include "../model/objcnames.h"
#include "../model/structurenode.h"

#include <string>

namespace {

bool IsArrayOfObjects(const TJSONTreeTag& tag)
{
    return ValueKindOf(tag.Value) == vkArray && tag.SelfObject;
}

const std::string& ClassName(const TJSONTreeTag& tag)
{
    return ValueKindOf(tag.Value) == vkArray ? tag.ArrayItemType : tag.GeneratedType;
}

void AppendHeader(const StructureNode& node, const TCodeFormats& formats, LineList& lines)
{
    lines.push_back(FillTemplate(templates::kInterface, ClassName(*node.tag)));
    if (node.children.empty()) {
        lines.emplace_back();
    } else {
        if (formats.DeclarePropertyInstance) {
            lines.push_back(FillTemplate(templates::kOpenBrace));
            for (const StructureNode* member : node.children) {
                const TJSONTreeTag& tag = *member->tag;
                lines.push_back(FillTemplate(templates::kInstanceVariable, MemberTypeText(tag), tag.GeneratedName,
                                             ArrayItemComment(tag, *member)));
            }
            lines.push_back(FillTemplate(templates::kCloseBrace));
        }
        lines.emplace_back();
        for (const StructureNode* member : node.children) {
            const TJSONTreeTag& tag = *member->tag;
            lines.push_back(FillTemplate(templates::kProperty, tag.StorageType, MemberTypeText(tag), tag.GeneratedName,
                                         ArrayItemComment(tag, *member)));
        }
        lines.emplace_back();
    }
    lines.push_back(FillTemplate(templates::kInitDeclaration));
    lines.emplace_back();
    lines.push_back(FillTemplate(templates::kEnd));
    lines.emplace_back();
}

// The lines that fill an array of objects; local names are made from the key,
// or from the member's name when the key is no identifier (no rename could
// make "rawArray_user-list" compile).
void AppendArrayOfObjects(const TJSONTreeTag& tag, LineList& lines)
{
    // Local names come from the key, or from the property's name where the key is no identifier.
    const std::string& local = IsIdentifier(tag.Key) ? tag.Key : tag.GeneratedName;
    const std::string& item = tag.ArrayItemType;
    LineList block = FillTemplateLines(templates::kArrayOfObjects, local, LiteralContents(tag.Key), local, local, local,
                                       local, item, item, local, local, tag.GeneratedName, local);
    lines.insert(lines.end(), std::make_move_iterator(block.begin()), std::make_move_iterator(block.end()));
}

void AppendMemberBlock(const StructureNode& member, ClassText& text)
{
    const TJSONTreeTag& tag = *member.tag;
    if (IsArrayOfObjects(tag)) {
        AppendArrayOfObjects(tag, text.source);
        text.nested.push_back(&member);
    } else if (ValueKindOf(tag.Value) == vkArray && tag.GeneratedType == "NSMutableArray") {
        text.source.push_back(FillTemplate(templates::kMutableArrayCopy, tag.GeneratedName, LiteralContents(tag.Key)));
    } else {
        bool needsClass = false;
        text.source.push_back(FillTemplate(templates::kMemberStatement, MemberInitializer(tag, needsClass)));
        if (needsClass)
            text.nested.push_back(&member);
    }
}

void AppendSource(const StructureNode& node, const TCodeFormats& formats, ClassText& text)
{
    LineList& lines = text.source;
    lines.push_back(FillTemplate(templates::kImplementation, ClassName(*node.tag)));
    lines.emplace_back();
    if (!node.children.empty() && formats.Autosynthesize) {
        for (const StructureNode* member : node.children)
            lines.push_back(FillTemplate(templates::kSynthesize, member->tag->GeneratedName, member->tag->GeneratedName));
        lines.emplace_back();
    }
    lines.push_back(FillTemplate(templates::kInitDefinition));
    lines.push_back(FillTemplate(templates::kOpenBrace));
    lines.push_back(FillTemplate(templates::kIfSuperInit));
    lines.push_back(FillTemplate(templates::kOpenIfBody));
    for (const StructureNode* member : node.children)
        AppendMemberBlock(*member, text);
    lines.push_back(FillTemplate(templates::kCloseIfBody));
    lines.push_back(FillTemplate(templates::kReturnSelf));
    lines.push_back(FillTemplate(templates::kCloseBrace));
    lines.emplace_back();
    lines.push_back(FillTemplate(templates::kEnd));
    lines.emplace_back();
}

}  // namespace

ClassText EmitClass(const StructureNode& node, const TCodeFormats& formats)
{
    ClassText text;
    AppendHeader(node, formats, text.header);
    AppendSource(node, formats, text);
    return text;
}

void EmitClasses(const StructureNode& root, const TCodeFormats& formats, LineList& header, LineList& source)
{
    // Classes are generated depth first (a class, then the whole subtree of each
    // nested class in member order) and each is put in front of all earlier ones,
    // so the texts list them in the reverse of the generation order. Collecting
    // them first and joining once keeps this linear; an explicit stack keeps
    // nesting of any depth off the call stack.
    std::vector<ClassText> generated;
    std::vector<const StructureNode*> pending{&root};
    while (!pending.empty()) {
        const StructureNode* node = pending.back();
        pending.pop_back();
        generated.push_back(EmitClass(*node, formats));
        const std::vector<const StructureNode*>& nested = generated.back().nested;
        pending.insert(pending.end(), nested.rbegin(), nested.rend());
    }
    header.clear();
    source.clear();
    for (auto text = generated.rbegin(); text != generated.rend(); ++text) {
        header.insert(header.end(), std::make_move_iterator(text->header.begin()),
                      std::make_move_iterator(text->header.end()));
        source.insert(source.end(), std::make_move_iterator(text->source.begin()),
                      std::make_move_iterator(text->source.end()));
    }
}
