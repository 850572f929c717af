#pragma once

#include "objc/classemitter.h"

#include "objc/codeformats.h"
#include "editlayer.h"
#include "project.h"
#include "objc/hazardcheck.h"
#include "structure/linelist.h"
#include "objc/namingstyle.h"
#include "json/parseerror.h"
#include "structure/sampledocument.h"
#include "structure/structuretree.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jsonvelmora {

class PointerFinder;

// A change of one edit: the text before and after (nothing: the default shows).
struct EditChange {
    std::string pointer;
    TagField field;
    std::optional<std::string> before;
    std::optional<std::string> after;
};

// An edit whose node the document no longer has, or whose field the node lacks
// (an item class where there is no array of objects).
struct StaleEdit {
    std::string pointer;
    TagField field;
};

// One conversion of a sample into Objective-C classes, from text to code: the
// text and how it is read, the document and its preview tree, the chosen root
// and its tree, the user's edits, and the code options. The window, the
// converter, the fuzz targets and the benches all go through it.
//
// The tags of the chosen tree show the walk's defaults with the edits laid over
// them. Edits are kept by JSON Pointer from the top value, so they outlast the
// trees: a new parse of a changed text, Read all items, or another root shows
// each edit again on the node with the same pointer.
class Conversion {
public:
    Conversion();
    ~Conversion();
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    // The text the next Parse reads.
    void setText(std::string text);
    const std::string& text() const { return m_sample.sourceJSONText; }
    // The texts of the other samples of the same API, which the next Parse
    // reads with the first and merges; none at first.
    void setMoreTexts(std::vector<std::string> texts) { m_sample.moreSampleTexts = std::move(texts); }
    const std::vector<std::string>& moreTexts() const { return m_sample.moreSampleTexts; }
    // Whether the document merges every item of each array (read at the next parse).
    void setAllItems(bool allItems) { m_sample.parseOptions.allItems = allItems; }
    bool allItems() const { return m_sample.parseOptions.allItems; }

    // Replaces the document and its preview tree by the parse of the text; the
    // chosen tree goes. False, with ParseFault set, when the text is refused. A
    // walk that runs out of memory throws, and leaves no tree.
    bool parse();
    // The same for a parse done elsewhere (of a text read in chunks).
    bool parse(ParseOutcome outcome);
    const std::optional<ParseError>& parseFault() const { return m_sample.parseError; }
    // Lets go of the document, its tags and trees, until the next parse; the
    // text, the edits, the root's pointer and why the last parse failed stay.
    void releaseDocument();
    // The parsed sample: its text, document and every tag.
    const SampleDocument& sample() const { return m_sample; }
    bool parsed() const { return m_preview.count() > 0; }
    // The whole document's structure; empty until a text is parsed.
    const StructureTree& preview() const { return m_preview; }
    // The node of the preview a pointer from the top value names; null, with why, when none.
    const StructureNode* findNode(std::string_view pointer, Message& why) const;

    // Makes a node of the preview the root: its tree is walked, its defaults
    // filled and the edits laid over them. Gives why the node cannot be the root
    // (then nothing changes). Choosing the root already chosen keeps its tree.
    std::optional<Message> chooseRoot(std::string_view pointer);
    std::optional<Message> chooseRoot(const StructureNode& node);
    // The chosen tree's top node; null until a root is chosen after the last parse.
    const StructureNode* root() const;
    // The chosen root's tree (the preview itself for the top value); null until a root is chosen.
    const StructureTree* chosenTree() const { return m_root; }
    // The pointer of the root last chosen ("" at first: the top value).
    const std::string& rootPointer() const { return m_rootPointer; }
    // The pointer from the top value of a node of the chosen tree.
    std::string pointerOf(const StructureNode& chosenNode) const;
    // The node of the chosen tree that a pointer from the top value names, or null.
    const StructureNode* chosenNode(const std::string& pointer) const;
    // Whether the node's pointer names it: not so for the members of a repeated
    // key after its first (a pointer names the first), nor for the nodes below
    // one. Their edits cannot be kept by pointer.
    bool addressable(const StructureNode& chosenNode) const;

    const EditLayer& edits() const { return m_edits; }
    // Replaces every edit; the chosen tree shows the new ones.
    void setEdits(EditLayer edits);
    // Sets an edit, or removes it (nothing); the node at pointer shows it at once.
    void setEdit(const std::string& pointer, TagField field, std::optional<std::string> text);
    // What the user's request to give a field of a node of the chosen tree this
    // text becomes: the edit to make (its text before and after), which setEdit
    // makes when the undo history does it. Nothing when the text is already
    // there, or when the node is not addressable: then its tag takes the text at
    // once, until the next tree, as no edit.
    std::optional<EditChange> requestText(const StructureNode& chosenNode, TagField field, std::string text);
    // The project as the conversion stands: the root last chosen, whether all
    // items are read, the code options, the edits and, once parsed, the record
    // of the structure. Its sample (text or path, relative to where the project
    // goes) and step are the caller's to set.
    Project toProject() const;
    // Takes what a project chose before its sample is parsed: whether all
    // items are read, the code options and the edits, with the fixes naming
    // as ever. Its root is chosen once the sample is parsed.
    void takeProject(const Project& project);
    // The edits that name no node of the document, or a field their node lacks,
    // in the order of their pointers.
    std::vector<StaleEdit> staleEdits() const;
    void dropStaleEdits();
    // Applies every suggested fix of the chosen tree as edits, and gives them;
    // the fixes of nodes that are not Addressable show on their tags only.
    // After the naming style (FixNamingInForce), the fixes name in it, and a
    // member whose type a fix changes gets the storage the style gives the new type.
    std::vector<EditChange> applyFixes();
    // The edits the naming style would make in the chosen tree, the user's edits
    // kept, in the order of their pointers; nothing changes. Nothing, with why,
    // when their pointers would pass kMostStylePointerBytes (a tree thousands deep).
    std::optional<std::vector<EditChange>> styleChanges(const NamingStyle& style, Message& why) const;
    // Makes those edits, and gives them (nothing, with why, as StyleChanges);
    // the fixes name in the style from then on.
    std::optional<std::vector<EditChange>> applyStyle(const NamingStyle& style, Message& why);
    // How the hazards' fixes name: as ever at first, in the style last applied after.
    void setFixNaming(FixNaming naming) { m_fixNaming = std::move(naming); }
    const FixNaming& fixNamingInForce() const { return m_fixNaming; }
    // Edits are kept by pointer, in the layer, the undo history and a project file.
    static constexpr std::size_t kMostStylePointerBytes = 64u << 20;

    void setCodeOptions(const CodeFormats& options) { m_codeOptions = options; }
    const CodeFormats& codeOptions() const { return m_codeOptions; }
    // What needs attention in the chosen tree's code; empty without a root.
    HazardReport hazards() const;
    // The name of the root class, which names the code files.
    std::string rootClassName() const;
    // One of the two texts, handed to write a piece at a time (whole lines).
    void writeCode(CodePart part, const std::function<void(std::string_view)>& write) const;
    // Both texts as lines (replaced).
    void generateCode(LineList& header, LineList& source) const;

private:
    void dropTrees();
    bool afterParse();
    // The tag of a node of the chosen tree shows its defaults with its edits (if any) over them.
    void showEdits(const StructureNode& node, const EditLayer::Fields* edits) const;
    // Shows the layer's nodes of the chosen tree as the tags now stand with m_edits.
    void showAllEdits(const EditLayer& layer) const;
    // The part of a pointer from the top value below the chosen root; nothing when it is not below it.
    std::optional<std::string_view> belowRoot(const std::string& pointer) const;
    // Finds the pointers into the preview or the chosen tree, kept while the tree lasts.
    PointerFinder& finderOf(const StructureTree& tree) const;

    SampleDocument m_sample;
    StructureTree m_preview;
    StructureTree m_chosen;                 // the chosen root's tree, when it is not the top value
    const StructureTree* m_root = nullptr;  // m_chosen or m_preview, once a root is chosen
    std::string m_rootPointer;
    EditLayer m_edits;
    CodeFormats m_codeOptions;
    FixNaming m_fixNaming;
    // A layer's pointers are found in one pass over each object's members, not one pass each.
    mutable std::unique_ptr<PointerFinder> m_previewFinder;
    mutable std::unique_ptr<PointerFinder> m_chosenFinder;
};

}  // namespace jsonvelmora
