#include "classemitter.h"

#include "membertexts.h"
#include "stringliteral.h"
#include "templates.h"

#include "../model/jsontreetag.h"
#include "../model/objcnames.h"
#include "../model/structurenode.h"

#include <algorithm>
#include <string>

namespace {

void AppendHeader(const StructureNode& node, const CodeFormats& formats, LineText& out)
{
    AppendTemplate(out, templates::kInterface, node.tag->ClassName());
    if (node.children.empty()) {
        AppendTemplate(out, templates::kBlankLine);
    } else {
        if (formats.DeclarePropertyInstance) {
            AppendTemplate(out, templates::kOpenBrace);
            for (const StructureNode* member : node.children) {
                const JsonTreeTag& tag = *member->tag;
                AppendTemplate(out, templates::kInstanceVariable, MemberTypeText(tag), tag.GeneratedName,
                               ArrayItemComment(tag, *member));
            }
            AppendTemplate(out, templates::kCloseBrace);
        }
        AppendTemplate(out, templates::kBlankLine);
        for (const StructureNode* member : node.children) {
            const JsonTreeTag& tag = *member->tag;
            AppendTemplate(out, templates::kProperty, tag.StorageType, MemberTypeText(tag), tag.GeneratedName,
                           ArrayItemComment(tag, *member));
        }
        AppendTemplate(out, templates::kBlankLine);
    }
    AppendTemplate(out, templates::kInitDeclaration);
    AppendTemplate(out, templates::kBlankLine);
    AppendTemplate(out, templates::kEnd);
    AppendTemplate(out, templates::kBlankLine);
}

// The lines that fill an array of objects; local names are made from the key,
// or from the member's name when the key is no identifier (no rename could
// make "rawArray_user-list" compile).
void AppendArrayOfObjects(const JsonTreeTag& tag, bool nullSafe, LineText& out)
{
    // Local names come from the key, or from the property's name where the key is no identifier.
    const std::string_view local = IsIdentifier(tag.Key) ? tag.Key.view() : tag.GeneratedName.view();
    const std::string_view item = tag.ArrayItemType;
    const std::string key = LiteralContents(tag.Key);
    if (nullSafe)
        AppendTemplate(out, templates::kSafeArrayOfObjects, local, key, local, local, local, local, local, item, item,
                       local, local, tag.GeneratedName, local, local);
    else
        AppendTemplate(out, templates::kArrayOfObjects, local, key, local, local, local, local, item, item, local,
                       local, tag.GeneratedName, local);
}

// Whether the member gets a class of its own: an array of objects, or an object
// not typed as a dictionary (as MemberInitializer says).
bool NeedsClass(const JsonTreeTag& tag)
{
    const JsonValueKind kind = ValueKindOf(tag.Value);
    return tag.IsArrayOfObjects() || (kind == vkObject && tag.GeneratedType != "NSDictionary" &&
                                     tag.GeneratedType != "NSMutableDictionary");
}

void AppendMemberBlock(const StructureNode& member, bool nullSafe, LineText& out)
{
    const JsonTreeTag& tag = *member.tag;
    if (tag.IsArrayOfObjects()) {
        AppendArrayOfObjects(tag, nullSafe, out);
    } else if (!nullSafe && ValueKindOf(tag.Value) == vkArray && tag.GeneratedType == "NSMutableArray") {
        AppendTemplate(out, templates::kMutableArrayCopy, tag.GeneratedName, LiteralContents(tag.Key));
    } else {
        bool needsClass = false;
        AppendTemplate(out, templates::kMemberStatement, MemberInitializer(tag, needsClass, nullSafe));
    }
}

void AppendSource(const StructureNode& node, const CodeFormats& formats, LineText& out)
{
    AppendTemplate(out, templates::kImplementation, node.tag->ClassName());
    AppendTemplate(out, templates::kBlankLine);
    if (!node.children.empty() && formats.Autosynthesize) {
        for (const StructureNode* member : node.children)
            AppendTemplate(out, templates::kSynthesize, member->tag->GeneratedName, member->tag->GeneratedName);
        AppendTemplate(out, templates::kBlankLine);
    }
    AppendTemplate(out, templates::kInitDefinition);
    AppendTemplate(out, templates::kOpenBrace);
    AppendTemplate(out, templates::kIfSuperInit);
    AppendTemplate(out, templates::kOpenIfBody);
    for (const StructureNode* member : node.children)
        AppendMemberBlock(*member, formats.NullSafe, out);
    AppendTemplate(out, templates::kCloseIfBody);
    AppendTemplate(out, templates::kReturnSelf);
    AppendTemplate(out, templates::kCloseBrace);
    AppendTemplate(out, templates::kBlankLine);
    AppendTemplate(out, templates::kEnd);
    AppendTemplate(out, templates::kBlankLine);
}

std::vector<const StructureNode*> NestedClasses(const StructureNode& node)
{
    std::vector<const StructureNode*> nested;
    for (const StructureNode* member : node.children) {
        if (NeedsClass(*member->tag))
            nested.push_back(member);
    }
    return nested;
}

}  // namespace

ClassText EmitClass(const StructureNode& node, const CodeFormats& formats)
{
    LineText header;
    LineText source;
    AppendHeader(node, formats, header);
    AppendSource(node, formats, source);
    return {header.Lines(), source.Lines(), NestedClasses(node)};
}

namespace {

// The classes in the order the texts list them. Classes are generated depth
// first (a class, then the whole subtree of each nested class in member order)
// and each is put in front of all earlier ones, so the texts list them in the
// reverse of the generation order. That order is found first, so that each
// class is written once, in its place; an explicit stack keeps nesting of any
// depth off the call stack.
std::vector<const StructureNode*> ListedClasses(const StructureNode& root)
{
    std::vector<const StructureNode*> order;
    std::vector<const StructureNode*> pending{&root};
    while (!pending.empty()) {
        const StructureNode* node = pending.back();
        pending.pop_back();
        order.push_back(node);
        for (auto member = node->children.rbegin(); member != node->children.rend(); ++member) {
            if (NeedsClass(*(*member)->tag))
                pending.push_back(*member);
        }
    }
    std::reverse(order.begin(), order.end());
    return order;
}

// The null-safe statements' function opens the implementation. Only a tree
// without any member has no statement to call it, and an unused static
// function would not pass -Wall -Werror.
void AppendSourceStart(const StructureNode& root, const CodeFormats& formats, LineText& out)
{
    if (formats.NullSafe && !root.children.empty())
        AppendTemplate(out, templates::kNullSafeHelper);
}

}  // namespace

void EmitClassTexts(const StructureNode& root, const CodeFormats& formats, LineText& header, LineText& source)
{
    header.text.clear();
    header.ends.clear();
    source.text.clear();
    source.ends.clear();
    AppendSourceStart(root, formats, source);
    for (const StructureNode* node : ListedClasses(root)) {
        AppendHeader(*node, formats, header);
        AppendSource(*node, formats, source);
    }
}

void WriteClassText(const StructureNode& root, const CodeFormats& formats, CodePart part,
                    const std::function<void(std::string_view)>& write)
{
    LineText piece{{}, {}, false, &write};
    piece.text.reserve(2 * LineText::kPieceSize);
    if (part == CodePart::Source)
        AppendSourceStart(root, formats, piece);
    for (const StructureNode* node : ListedClasses(root)) {
        if (part == CodePart::Header)
            AppendHeader(*node, formats, piece);
        else
            AppendSource(*node, formats, piece);
    }
    write(piece.text);
}

void EmitClasses(const StructureNode& root, const CodeFormats& formats, LineList& header, LineList& source)
{
    LineText headerText;
    LineText sourceText;
    EmitClassTexts(root, formats, headerText, sourceText);
    header = headerText.Lines();
    source = sourceText.Lines();
}
