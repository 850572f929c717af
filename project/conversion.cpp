/*
 * Holds one JSON sample on its way from text to Objective-C classes. parse() fills a preview tree
 * of the whole document, chooseRoot() picks the value the classes start from, and code, hazards,
 * fixes and styles then work on that chosen tree. Edits live in a layer keyed by pointers from the
 * top of the document, so they outlast the trees and are laid over the tags again when a new root
 * is chosen. setEdit() changes the layer and then the tags, while applyFixes() changes the tags
 * and then records the result in the layer.
 */
#include "conversion.h"

#include "applyfixes.h"
#include "objc/classplan.h"
#include "structure/nodepointer.h"
#include "structure/rootchoice.h"
#include "structure/structurepointer.h"
#include "structure/structurewalk.h"
#include "json/valuekind.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_set>
#include <tuple>
#include <utility>

namespace jsonvelmora {

namespace {

// showEdits() and staleEdits() loop over this list: a field left out would neither reach a tag nor
// be found stale.
constexpr TagField kFields[] = {TagField::Name,     TagField::Type,    TagField::Storage,     TagField::ItemClass,
                                TagField::Presence, TagField::Default, TagField::FallbackKeys};

// Only an array of objects has an item class to name; only a member a presence
// and keys it is read from, and only one without a class of its own takes a default.
bool hasField(const StructureNode& node, TagField field)
{
    // Default and FallbackKeys ask the tree for a parent, so the node at the top of a tree has
    // neither.
    switch (field) {
    case TagField::ItemClass: return node.tag->isArrayOfObjects();
    case TagField::Presence: return static_cast<bool>(node.tag->parentObject);
    case TagField::Default: return node.parent != nullptr && !getsClass(*node.tag);
    case TagField::FallbackKeys: return node.parent != nullptr;
    default: return true;
    }
}

// Whether an empty text of the field removes its edit: the fields that are empty unless edited.
bool emptyRemoves(TagField field)
{
    return field == TagField::Default || field == TagField::FallbackKeys;
}

TagField editedField(HazardField field)
{
    // Node shares the last answer only to complete the switch: the fixes have no text to set for
    // it and so never report it.
    switch (field) {
    case HazardField::Name: return TagField::Name;
    case HazardField::Type: return TagField::Type;
    case HazardField::Storage: return TagField::Storage;
    case HazardField::ItemClass:
    case HazardField::Node: break;
    }
    return TagField::ItemClass;
}

// The nodes of a tree that no pointer names: the members of a repeated key
// after its first, and every node below one. A pointer's key step takes the
// first member with that key.
std::unordered_set<const StructureNode*> shadowedNodes(const StructureTree& tree)
{
    std::unordered_set<const StructureNode*> shadowed;
    // The walk must meet a parent before its children, as the mark is handed down one level at a
    // time. In {"a":{"x":1},"a":{"y":2}} the second "a" is marked by the top node, and "y" when
    // the walk reaches that "a".
    for (const StructureNode& node : tree.nodes()) {
        if (shadowed.contains(&node)) {
            shadowed.insert(node.children.begin(), node.children.end());
            continue;
        }
        std::unordered_set<std::string_view> keys;
        for (const StructureNode* child : node.children) {
            if (!keys.insert(child->tag->key.view()).second)
                shadowed.insert(child);
        }
    }
    return shadowed;
}

}  // namespace

Conversion::Conversion() = default;

Conversion::~Conversion() = default;

void Conversion::setText(std::string text)
{
    // Only stores the text: the trees and the root stay those of the last parse until parse() is
    // called.
    m_sample.sourceJSONText = std::move(text);
}

void Conversion::dropTrees()
{
    // The root and the finders refer to the trees, so they go before the trees are cleared. The
    // root pointer and the edits stay, and with m_root null the next chooseRoot() builds its tree
    // even for the same pointer.
    m_root = nullptr;
    m_previewFinder.reset();
    m_chosenFinder.reset();
    m_chosen.clear();
    m_preview.clear();
}

bool Conversion::parse()
{
    // The trees go first because their nodes point to tags of the sample, which is about to be
    // rebuilt.
    dropTrees();
    m_sample.buildJsonStructure();
    return afterParse();
}

// Takes the outcome of a parse already done instead of parsing the stored text; the rest is as in
// parse().
bool Conversion::parse(ParseOutcome outcome)
{
    dropTrees();
    m_sample.buildJsonStructure(std::move(outcome));
    return afterParse();
}

// Gives false, with both trees empty, when the text gave no value. Success fills the preview only:
// there is no root until chooseRoot().
bool Conversion::afterParse()
{
    if (!m_sample.jsonObject)
        return false;
    try {
        fillStructureTree(m_sample.jsonTags, m_sample.jsonObject, "Root", m_preview);
    } catch (...) {
        // No half-built tree is left to show.
        m_preview.clear();
        throw;
    }
    return true;
}

void Conversion::releaseDocument()
{
    // Trees before tags, as in parse(). The edits and options are not touched.
    dropTrees();
    m_sample.jsonObject = JsonObject();
    m_sample.jsonTags.clear();
}

const StructureNode* Conversion::findNode(std::string_view pointer, Message& why) const
{
    // Searches the preview, so the pointer counts from the top of the document, whichever root is
    // chosen.
    return finderOf(m_preview).find(pointer, why);
}

std::optional<Message> Conversion::chooseRoot(std::string_view pointer)
{
    Message why;
    const StructureNode* node = findNode(pointer, why);
    if (node == nullptr)
        return why;
    return chooseRoot(*node);
}

std::optional<Message> Conversion::chooseRoot(const StructureNode& node)
{
    // A refusal comes before anything is changed, so the earlier root stays in use.
    if (std::optional<Message> refusal = rootRefusal(node))
        return refusal;
    // Choosing the same root again keeps its tree and tags, and with them any text that is on a
    // tag only.
    std::string pointer = nodePointer(node);
    if (m_root != nullptr && pointer == m_rootPointer)
        return std::nullopt;
    // Set only once the tree is whole: a walk that fails leaves no root.
    m_root = nullptr;
    m_chosenFinder.reset();
    m_chosen.clear();
    const StructureTree* tree = &m_preview;
    // The top value's tree is the preview itself: walking it again would give
    // the same nodes, at the cost of a second set of tags.
    if (&node != m_preview.item(0)) {
        fillChosenTree(m_sample.jsonTags, *node.tag, m_chosen);
        tree = &m_chosen;
    }
    m_sample.buildEditableGrids(tree->item(0));
    m_root = tree;
    m_rootPointer = std::move(pointer);
    // Must follow the two assignments above: chosenNode() finds nodes through m_root and
    // m_rootPointer. Edits outside the new root are passed over but stay in the layer.
    showAllEdits(m_edits);
    return std::nullopt;
}

const StructureNode* Conversion::root() const
{
    return m_root != nullptr && m_root->count() > 0 ? m_root->item(0) : nullptr;
}

std::string Conversion::pointerOf(const StructureNode& chosenNode) const
{
    // The node's own pointer starts at the chosen root: with the root at "/data", the node
    // "/items" becomes "/data/items".
    return m_rootPointer + nodePointer(chosenNode);
}

// The result is a view into the caller's pointer, which must outlive it. An empty view means the
// root itself, nullopt a place outside it.
std::optional<std::string_view> Conversion::belowRoot(const std::string& pointer) const
{
    if (root() == nullptr || !pointer.starts_with(m_rootPointer))
        return std::nullopt;
    const std::string_view below = std::string_view(pointer).substr(m_rootPointer.size());
    // A common prefix is not enough: with the root at "/data", "/database" leaves "base", which
    // starts no new step and is refused.
    if (!below.empty() && below.front() != '/')
        return std::nullopt;
    return below;
}

const StructureNode* Conversion::chosenNode(const std::string& pointer) const
{
    const std::optional<std::string_view> below = belowRoot(pointer);
    Message why;
    // belowRoot() gives nothing without a root, so m_root is not null where it is used here.
    return below ? finderOf(*m_root).find(*below, why) : nullptr;
}

PointerFinder& Conversion::finderOf(const StructureTree& tree) const
{
    // Told apart by address: when the root is the top value, m_root is the preview and both uses
    // share one finder. A finder is built on first use and must be reset whenever its tree is
    // refilled.
    std::unique_ptr<PointerFinder>& finder = &tree == &m_preview ? m_previewFinder : m_chosenFinder;
    if (!finder)
        finder = std::make_unique<PointerFinder>(tree);
    return *finder;
}

void Conversion::showEdits(const StructureNode& node, const EditLayer::Fields* edits) const
{
    JsonTreeTag& tag = *node.tag;
    // Starting from the defaults each time is what makes a removed edit disappear from the tag.
    tag.generateDefault();
    if (edits == nullptr)
        return;
    for (const TagField field : kFields) {
        const std::optional<std::string>& edit = (*edits)[static_cast<std::size_t>(field)];
        // An edit of a field the node lacks is not shown, but it stays in the layer, where
        // staleEdits() can find it.
        if (edit && hasField(node, field))
            fieldText(tag, field) = *edit;
    }
}

void Conversion::showAllEdits(const EditLayer& layer) const
{
    if (root() == nullptr)
        return;
    for (const auto& [pointer, fields] : layer.nodes()) {
        // A layer other than m_edits only says which nodes to refresh; the texts come from
        // m_edits, and a node without fields there gets its defaults.
        if (const StructureNode* node = chosenNode(pointer))
            showEdits(*node, &layer == &m_edits ? &fields : m_edits.fieldsOf(pointer));
    }
}

void Conversion::setEdits(EditLayer edits)
{
    // The new layer must be in place before the old one is walked, because the refresh reads
    // m_edits.
    const EditLayer before = std::exchange(m_edits, std::move(edits));
    // A node edited before and not now shows its defaults again.
    showAllEdits(before);
    showAllEdits(m_edits);
}

void Conversion::setEdit(const std::string& pointer, TagField field, std::optional<std::string> text)
{
    // The layer changes first, since the node is then shown anew from all its remaining fields. A
    // pointer outside the chosen root is still recorded.
    m_edits.set(pointer, field, std::move(text));
    if (const StructureNode* node = chosenNode(pointer))
        showEdits(*node, m_edits.fieldsOf(pointer));
}

Project Conversion::toProject() const
{
    Project project;
    project.root = m_rootPointer;
    project.allItems = allItems();
    project.codeOptions = m_codeOptions;
    project.edits = m_edits;
    // The structure is that of the whole document, not of the chosen root alone.
    if (parsed())
        project.structure = recordStructure(m_preview);
    return project;
}

// project.root and project.structure are not read here, so the root stays as it was.
void Conversion::takeProject(const Project& project)
{
    setAllItems(project.allItems);
    setCodeOptions(project.codeOptions);
    setEdits(project.edits);
    // toProject() does not store the fix naming, so it goes back to its defaults.
    setFixNaming({});
}

// Works out the change without applying it. Nullopt means there is nothing to record: the node
// lacks the field, the text is the same, or it went straight to the tag.
std::optional<EditChange> Conversion::requestText(const StructureNode& chosenNode, TagField field, std::string text)
{
    JsonTreeTag& tag = *chosenNode.tag;
    if (!hasField(chosenNode, field) || fieldText(tag, field) == text)
        return std::nullopt;
    // The pointer of such a node would lead to the first member with the same key, and the edit
    // would land there.
    if (!addressable(chosenNode)) {
        fieldText(tag, field) = std::move(text);
        return std::nullopt;
    }
    std::string pointer = pointerOf(chosenNode);
    std::optional<std::string> before = m_edits.find(pointer, field);
    std::optional<std::string> after;
    // An empty default or list of fallback keys leaves after unset, which removes the edit; an
    // empty name is kept as an edit.
    if (!text.empty() || !emptyRemoves(field))
        after = std::move(text);
    return EditChange{std::move(pointer), field, std::move(before), std::move(after)};
}

std::vector<StaleEdit> Conversion::staleEdits() const
{
    std::vector<StaleEdit> stale;
    for (const auto& [pointer, fields] : m_edits.nodes()) {
        Message why;
        // Looked up in the preview, so an edit outside the chosen root is not stale as long as the
        // document has its node.
        const StructureNode* node = findNode(pointer, why);
        for (const TagField field : kFields) {
            if (fields[static_cast<std::size_t>(field)] && (node == nullptr || !hasField(*node, field)))
                stale.push_back({pointer, field});
        }
    }
    return stale;
}

void Conversion::dropStaleEdits()
{
    // staleEdits() gives a list of its own, so setEdit() may change the layer during the loop.
    for (const StaleEdit& edit : staleEdits())
        setEdit(edit.pointer, edit.field, std::nullopt);
}

bool Conversion::addressable(const StructureNode& chosenNode) const
{
    for (const StructureNode* node = &chosenNode; node->parent != nullptr; node = node->parent) {
        const std::vector<StructureNode*>& siblings = node->parent->children;
        // Only siblings before the node count, as a pointer takes the first match: of two "id"
        // members the first passes and the second does not. The loop needs no end test because the
        // node is among its parent's children.
        for (auto sibling = siblings.begin(); *sibling != node; ++sibling) {
            if ((*sibling)->tag->key == node->tag->key)
                return false;
        }
    }
    return true;
}

std::vector<EditChange> Conversion::applyFixes()
{
    const StructureNode* root = this->root();
    if (root == nullptr)
        return {};
    // A set, since several rounds may fix the same field; the final text is read from the tag
    // afterwards.
    std::set<std::pair<const StructureNode*, TagField>> fixed;
    jsonvelmora::applyFixes(
        *root, m_codeOptions,
        [&fixed](const StructureNode& node, HazardField field) { fixed.emplace(&node, editedField(field)); },
        m_fixNaming);
    // A member whose type a fix changed gets the storage the style gives its
    // new type (copy for an NSString), as the style would have given it: the
    // style then finds nothing more to do. Any object storage suits the check.
    if (m_fixNaming.copyStorage) {
        for (const StyleEdit& edit :
             findStyleEdits(*root, NamingStyle{.camelNames = false, .classPrefix = {}, .copyStorage = true}).edits) {
            // Limited to nodes whose type was just fixed, so that storage elsewhere is not
            // restyled. Adding Storage to the set records this change as an edit too.
            if (edit.field == TagField::Storage && fixed.contains({edit.node, TagField::Type})) {
                edit.node->tag->storageType = edit.text;
                fixed.emplace(edit.node, TagField::Storage);
            }
        }
    }
    const std::unordered_set<const StructureNode*> shadowed = shadowedNodes(*m_root);
    std::vector<EditChange> changes;
    for (const auto& [node, field] : fixed) {
        // A fix of a node no pointer names stays on its tag only, while this tree lasts.
        if (shadowed.contains(node))
            continue;
        std::string pointer = pointerOf(*node);
        std::optional<std::string> after = fieldText(*node->tag, field).str();
        std::optional<std::string> before = m_edits.find(pointer, field);
        // Equal when the rounds ended on the text the user had already set: nothing to report.
        if (before == after)
            continue;
        // Set in the layer directly, without setEdit(), because the tag already shows this text.
        m_edits.set(pointer, field, after);
        changes.push_back({std::move(pointer), field, std::move(before), std::move(after)});
    }
    // The set is ordered by node address, which can differ from run to run; pointer and field give
    // a steady order.
    std::sort(changes.begin(), changes.end(), [](const EditChange& a, const EditChange& b) {
        return std::tie(a.pointer, a.field) < std::tie(b.pointer, b.field);
    });
    return changes;
}

// Only lists the changes. Nullopt, with why filled, means the style is too large; without a root
// the list is empty.
std::optional<std::vector<EditChange>> Conversion::styleChanges(const NamingStyle& style, Message& why) const
{
    const StructureNode* root = this->root();
    if (root == nullptr)
        return std::vector<EditChange>();
    StyleEdits found = findStyleEdits(*root, style);
    // Each edit's full pointer also repeats the root's: 1000 edits under a 20-byte root pointer
    // add 20000 bytes. Checked before those strings are built.
    const std::size_t bytes = found.pointerBytes + found.edits.size() * m_rootPointer.size();
    if (bytes > kMostStylePointerBytes) {
        why = Message(
            WINDOW_TEXT("CoreMessage",
                        "the style would make edits whose pointers take %1 MB, more than the %2 MB one step may keep"),
            {std::to_string(bytes >> 20), std::to_string(kMostStylePointerBytes >> 20)});
        return std::nullopt;
    }
    // A node no pointer names could keep no edit: the style leaves it as it is.
    const std::unordered_set<const StructureNode*> shadowed = shadowedNodes(*m_root);
    std::vector<EditChange> changes;
    for (StyleEdit& edit : found.edits) {
        if (shadowed.contains(edit.node))
            continue;
        std::string pointer = pointerOf(*edit.node);
        // A field the user set keeps the user's text.
        if (!m_edits.find(pointer, edit.field))
            changes.push_back({std::move(pointer), edit.field, std::nullopt, std::move(edit.text)});
    }
    std::sort(changes.begin(), changes.end(), [](const EditChange& a, const EditChange& b) {
        return std::tie(a.pointer, a.field) < std::tie(b.pointer, b.field);
    });
    return changes;
}

std::optional<std::vector<EditChange>> Conversion::applyStyle(const NamingStyle& style, Message& why)
{
    std::optional<std::vector<EditChange>> changes = styleChanges(style, why);
    // The later fixes follow the style only if it was accepted; a refused one leaves the naming
    // and the edits alone.
    if (changes)
        m_fixNaming = fixNamingOf(style);
    for (const EditChange& change : changes.value_or(std::vector<EditChange>()))
        setEdit(change.pointer, change.field, change.after);
    return changes;
}

HazardReport Conversion::hazards() const
{
    const StructureNode* root = this->root();
    // Uses the same options and naming as applyFixes(), so the hazards listed are those it would
    // work on.
    return root == nullptr ? HazardReport() : checkHazards(*root, m_codeOptions, m_fixNaming);
}

std::string Conversion::rootClassName() const
{
    const StructureNode* root = this->root();
    return root == nullptr ? std::string() : std::string(root->tag->className());
}

void Conversion::writeCode(CodePart part, const std::function<void(std::string_view)>& write) const
{
    // Without a root, write is never called.
    if (const StructureNode* root = this->root())
        writeClassText(*root, m_codeOptions, part, write);
}

void Conversion::generateCode(LineList& header, LineList& source) const
{
    // Cleared even when there is no root, so code from an earlier root does not linger in the
    // lists.
    header.clear();
    source.clear();
    if (const StructureNode* root = this->root())
        emitClasses(*root, m_codeOptions, header, source);
}

}  // namespace jsonvelmora
