/*
 * Builds the Objective-C header and implementation texts for the classes of a structure tree.
 * ClassPlan decides which classes exist and in which order; appendText walks that list and gives
 * each class to appendHeader or appendSource, which plan one member at a time and append filled
 * templates to a LineText. The implementation first gets the static functions its statements call.
 * Callers either receive both texts as line lists or have one text written out in pieces. The
 * plans hold views into the tree's tags, so the tree must stay unchanged until the text is done.
 */
#include "classemitter.h"

#include "checkedreading.h"
#include "classplan.h"
#include "membertexts.h"
#include "templatefill.h"
#include "templates.h"
#include "valuesemantics.h"
#include "writeback.h"

#include "structure/jsontreetag.h"
#include "structure/structurenode.h"

namespace jsonvelmora {

namespace {

void appendInstanceVariables(const StructureNode& node, const CodeFormats& formats, LineText& out)
{
    appendTemplate(out, templates::kOpenBrace);
    for (const StructureNode* member : node.children) {
        const MemberPlan plan = planMember(*member, formats);
        // Nullability is marked only in modern code and only where canBeNil holds: an optional
        // NSString without a default is marked, an int never is, since canBeNil requires an
        // object.
        appendTemplate(
            out, formats.modern && plan.canBeNil ? templates::kNullableInstanceVariable : templates::kInstanceVariable,
            plan.type, plan.ivar, arrayItemComment(plan));
    }
    appendTemplate(out, templates::kCloseBrace);
}

void appendHeader(const PlannedClass& planned, const CodeFormats& formats, LineText& out)
{
    const StructureNode& node = *planned.node;
    appendInterface(planned.name, formats, out);
    // A class without members gets neither a variable block nor properties, only its method
    // declarations.
    if (!node.children.empty()) {
        if (formats.declarePropertyInstance)
            appendInstanceVariables(node, formats, out);
        appendTemplate(out, templates::kBlankLine);
        for (const StructureNode* member : node.children) {
            const MemberPlan plan = planMember(*member, formats);
            appendTemplate(out, formats.modern && plan.canBeNil ? templates::kNullableProperty : templates::kProperty,
                           plan.storage, plan.type, plan.name, arrayItemComment(plan));
        }
    }
    appendTemplate(out, templates::kBlankLine);
    appendTemplate(out, formats.modern ? templates::kModernInitDeclaration : templates::kInitDeclaration);
    if (formats.validate)
        appendCheckedDeclaration(formats, out);
    if (formats.toDictionary)
        appendWriteBackDeclarations(formats, out);
    appendTemplate(out, templates::kBlankLine);
    appendTemplate(out, templates::kEnd);
    appendTemplate(out, templates::kBlankLine);
}

// Writes the reading of one member in up to three steps: the fallback keys, then the default, then
// the member's own statement. The order lets a value found under a fallback key win over the
// default, and the last step comes after both because it takes the value they may have supplied.
void appendMemberBlock(const MemberPlan& plan, bool nullSafe, LineText& out)
{
    if (!plan.fallbackKeys.empty())
        appendTemplate(out, templates::kMemberStatement,
                       fillTemplate(templates::kFallbackKeysStatement, plan.keyLiteral, plan.fallbackKeys));
    // The class passed along is what a null-safe read checks, for example NSNumber for an int
    // member; without null-safe reading no class is checked, whatever the plan says.
    if (!plan.defaultObject.empty())
        appendTemplate(out, templates::kMemberStatement,
                       fillTemplate(templates::kDefaultStatement, plan.keyLiteral, plan.defaultObject,
                                    nullSafe ? plan.defaultChecked : fillTemplate(templates::kNoClass)));
    // An array of objects needs a block with local variables, named from plan.local: the key when
    // it is an identifier, otherwise the property name. Every other kind of member fits in a
    // single statement.
    if (plan.statement == MemberStatement::ArrayOfObjects)
        appendTemplate(out, nullSafe ? templates::kSafeArrayOfObjects : templates::kArrayOfObjects, plan.local,
                       plan.keyLiteral, plan.itemClass, plan.name);
    else
        appendTemplate(out, templates::kMemberStatement, memberInitializer(plan, nullSafe));
}

void appendSource(const PlannedClass& planned, const CodeFormats& formats, LineText& out)
{
    const StructureNode& node = *planned.node;
    // The check function stands outside the implementation and ahead of the method that uses it.
    if (formats.validate)
        appendCheckFunction(planned, formats, out);
    appendTemplate(out, templates::kImplementation, planned.name);
    appendTemplate(out, templates::kBlankLine);
    if (!node.children.empty() && formats.autosynthesize) {
        for (const StructureNode* member : node.children) {
            const MemberPlan plan = planMember(*member, formats);
            appendTemplate(out, templates::kSynthesize, plan.name, plan.ivar);
        }
        appendTemplate(out, templates::kBlankLine);
    }
    // The same flag picks the declaration in appendHeader, so the two signatures change together.
    appendTemplate(out, formats.modern ? templates::kModernInitDefinition : templates::kInitDefinition);
    appendTemplate(out, templates::kOpenBrace);
    appendTemplate(out, templates::kIfSuperInit);
    appendTemplate(out, templates::kOpenIfBody);
    for (const StructureNode* member : node.children)
        appendMemberBlock(planMember(*member, formats), formats.nullSafe, out);
    appendTemplate(out, templates::kCloseIfBody);
    appendTemplate(out, templates::kReturnSelf);
    appendTemplate(out, templates::kCloseBrace);
    if (formats.validate)
        appendCheckedReading(planned, formats, out);
    if (formats.toDictionary)
        appendWriteBackDefinitions(planned, formats, out);
    appendTemplate(out, templates::kBlankLine);
    appendValueMethods(planned, formats, out);
    appendTemplate(out, templates::kEnd);
    appendTemplate(out, templates::kBlankLine);
}

// Which of the functions before a member's statement some member calls: an
// unused static function would not pass -Wall -Werror.
struct MemberReads {
    bool fallbackKeys = false;
    bool defaults = false;
};

// Goes through every class rather than the root alone, because the functions are written once for
// the whole text.
MemberReads memberReads(const ClassPlan& plan, const CodeFormats& formats)
{
    MemberReads reads;
    for (const PlannedClass& planned : plan.generated()) {
        for (const StructureNode* member : planned.node->children) {
            const JsonTreeTag& tag = *member->tag;
            // Planned only when edited: most members have neither.
            if (tag.fallbackKeys.empty() && tag.defaultValue.empty())
                continue;
            const MemberPlan memberPlan = planMember(*member, formats);
            // The plan decides, not the tag's text: a default that does not fit its type leaves
            // defaultObject empty, so appendMemberBlock writes no statement for it and the
            // function is not needed.
            reads.fallbackKeys = reads.fallbackKeys || !memberPlan.fallbackKeys.empty();
            reads.defaults = reads.defaults || !memberPlan.defaultObject.empty();
        }
    }
    return reads;
}

// The functions the implementation's methods call open it. Only a tree
// without any member has no null-safe statement to call JVObjectForKey, and an
// unused static function would not pass -Wall -Werror; every class's JSON
// methods call JVModelError, and every checked reading JVValueError.
void appendSourceStart(const ClassPlan& plan, const CodeFormats& formats, LineText& out)
{
    if (formats.nullSafe && plan.anyMember())
        appendTemplate(out, templates::kNullSafeHelper);
    // These conditions must match those in appendMemberBlock: a statement written without its
    // function would not compile.
    const MemberReads reads = memberReads(plan, formats);
    if (reads.fallbackKeys)
        appendTemplate(out, templates::kFallbackKeysHelper);
    if (reads.defaults)
        appendTemplate(out, templates::kDefaultHelper);
    if (formats.toDictionary)
        appendTemplate(out, templates::kWriteBackHelper);
    if (formats.validate)
        appendCheckedHelpers(plan, out);
}

// One of the texts, class by class in the plan's listed order. A modern header
// assumes every pointer nonnull but those marked nullable.
void appendText(const ClassPlan& plan, const CodeFormats& formats, CodePart part, LineText& out)
{
    // One flag governs both the opening and the closing marker, so they stay paired.
    const bool modernHeader = part == CodePart::Header && formats.modern;
    if (modernHeader) {
        appendTemplate(out, templates::kAssumeNonnullBegin);
        appendTemplate(out, templates::kBlankLine);
    }
    if (part == CodePart::Source)
        appendSourceStart(plan, formats, out);
    // Listed order puts the classes of members ahead of their holder: if A holds B and C, and B
    // holds D, the plan generates A, B, D, C and the text runs C, D, B, A.
    for (const PlannedClass& planned : plan.listed()) {
        if (part == CodePart::Header)
            appendHeader(planned, formats, out);
        else
            appendSource(planned, formats, out);
    }
    if (modernHeader)
        appendTemplate(out, templates::kAssumeNonnullEnd);
}

}  // namespace

void writeClassText(const StructureNode& root, const CodeFormats& formats, CodePart part,
                    const std::function<void(std::string_view)>& write)
{
    // Given the address of write, the text can hand over pieces as it grows; the reference
    // outlives piece, which ends with this call.
    LineText piece{{}, {}, false, &write};
    piece.text.reserve(2 * LineText::kPieceSize);
    appendText(ClassPlan(root), formats, part, piece);
    // Hands over what is still held after the last piece; without this call the end of the text
    // would be lost.
    write(piece.text);
}

void emitClasses(const StructureNode& root, const CodeFormats& formats, LineList& header, LineList& source)
{
    // One plan serves both texts, so header and source agree on the classes and their order.
    const ClassPlan plan(root);
    LineText headerText;
    LineText sourceText;
    appendText(plan, formats, CodePart::Header, headerText);
    appendText(plan, formats, CodePart::Source, sourceText);
    // Both results are replaced only once both texts are complete, so an exception while they are
    // being built leaves the caller's lists as they were.
    header = headerText.lines();
    source = sourceText.lines();
}

}  // namespace jsonvelmora
