#include "classemitter.h"

#include "classplan.h"
#include "membertexts.h"
#include "templatefill.h"
#include "templates.h"
#include "valuesemantics.h"
#include "writeback.h"

#include "structure/structurenode.h"

namespace {

void AppendInstanceVariables(const StructureNode& node, const CodeFormats& formats, LineText& out)
{
    AppendTemplate(out, templates::kOpenBrace);
    for (const StructureNode* member : node.children) {
        const MemberPlan plan = PlanMember(*member, formats);
        AppendTemplate(
            out, formats.Modern && plan.canBeNil ? templates::kNullableInstanceVariable : templates::kInstanceVariable,
            plan.type, plan.ivar, ArrayItemComment(plan));
    }
    AppendTemplate(out, templates::kCloseBrace);
}

void AppendHeader(const PlannedClass& planned, const CodeFormats& formats, LineText& out)
{
    const StructureNode& node = *planned.node;
    AppendInterface(planned.name, formats, out);
    if (!node.children.empty()) {
        if (formats.DeclarePropertyInstance)
            AppendInstanceVariables(node, formats, out);
        AppendTemplate(out, templates::kBlankLine);
        for (const StructureNode* member : node.children) {
            const MemberPlan plan = PlanMember(*member, formats);
            AppendTemplate(out, formats.Modern && plan.canBeNil ? templates::kNullableProperty : templates::kProperty,
                           plan.storage, plan.type, plan.name, ArrayItemComment(plan));
        }
    }
    AppendTemplate(out, templates::kBlankLine);
    AppendTemplate(out, formats.Modern ? templates::kModernInitDeclaration : templates::kInitDeclaration);
    if (formats.ToDictionary)
        AppendWriteBackDeclarations(formats, out);
    AppendTemplate(out, templates::kBlankLine);
    AppendTemplate(out, templates::kEnd);
    AppendTemplate(out, templates::kBlankLine);
}

void AppendMemberBlock(const MemberPlan& plan, bool nullSafe, LineText& out)
{
    if (plan.statement == MemberStatement::ArrayOfObjects)
        AppendTemplate(out, nullSafe ? templates::kSafeArrayOfObjects : templates::kArrayOfObjects, plan.local,
                       plan.keyLiteral, plan.itemClass, plan.name);
    else
        AppendTemplate(out, templates::kMemberStatement, MemberInitializer(plan, nullSafe));
}

void AppendSource(const PlannedClass& planned, const CodeFormats& formats, LineText& out)
{
    const StructureNode& node = *planned.node;
    AppendTemplate(out, templates::kImplementation, planned.name);
    AppendTemplate(out, templates::kBlankLine);
    if (!node.children.empty() && formats.Autosynthesize) {
        for (const StructureNode* member : node.children) {
            const MemberPlan plan = PlanMember(*member, formats);
            AppendTemplate(out, templates::kSynthesize, plan.name, plan.ivar);
        }
        AppendTemplate(out, templates::kBlankLine);
    }
    AppendTemplate(out, formats.Modern ? templates::kModernInitDefinition : templates::kInitDefinition);
    AppendTemplate(out, templates::kOpenBrace);
    AppendTemplate(out, templates::kIfSuperInit);
    AppendTemplate(out, templates::kOpenIfBody);
    for (const StructureNode* member : node.children)
        AppendMemberBlock(PlanMember(*member, formats), formats.NullSafe, out);
    AppendTemplate(out, templates::kCloseIfBody);
    AppendTemplate(out, templates::kReturnSelf);
    AppendTemplate(out, templates::kCloseBrace);
    if (formats.ToDictionary)
        AppendWriteBackDefinitions(planned, formats, out);
    AppendTemplate(out, templates::kBlankLine);
    AppendValueMethods(planned, formats, out);
    AppendTemplate(out, templates::kEnd);
    AppendTemplate(out, templates::kBlankLine);
}

// The functions the implementation's methods call open it. Only a tree
// without any member has no null-safe statement to call JVObjectForKey, and an
// unused static function would not pass -Wall -Werror; every class's JSON
// methods call JVModelError.
void AppendSourceStart(const ClassPlan& plan, const CodeFormats& formats, LineText& out)
{
    if (formats.NullSafe && plan.AnyMember())
        AppendTemplate(out, templates::kNullSafeHelper);
    if (formats.ToDictionary)
        AppendTemplate(out, templates::kWriteBackHelper);
}

// One of the texts, class by class in the plan's listed order. A modern header
// assumes every pointer nonnull but those marked nullable.
void AppendText(const ClassPlan& plan, const CodeFormats& formats, CodePart part, LineText& out)
{
    const bool modernHeader = part == CodePart::Header && formats.Modern;
    if (modernHeader) {
        AppendTemplate(out, templates::kAssumeNonnullBegin);
        AppendTemplate(out, templates::kBlankLine);
    }
    if (part == CodePart::Source)
        AppendSourceStart(plan, formats, out);
    for (const PlannedClass& planned : plan.Listed()) {
        if (part == CodePart::Header)
            AppendHeader(planned, formats, out);
        else
            AppendSource(planned, formats, out);
    }
    if (modernHeader)
        AppendTemplate(out, templates::kAssumeNonnullEnd);
}

}  // namespace

void WriteClassText(const StructureNode& root, const CodeFormats& formats, CodePart part,
                    const std::function<void(std::string_view)>& write)
{
    LineText piece{{}, {}, false, &write};
    piece.text.reserve(2 * LineText::kPieceSize);
    AppendText(ClassPlan(root), formats, part, piece);
    write(piece.text);
}

void EmitClasses(const StructureNode& root, const CodeFormats& formats, LineList& header, LineList& source)
{
    const ClassPlan plan(root);
    LineText headerText;
    LineText sourceText;
    AppendText(plan, formats, CodePart::Header, headerText);
    AppendText(plan, formats, CodePart::Source, sourceText);
    header = headerText.Lines();
    source = sourceText.Lines();
}
