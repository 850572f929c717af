#pragma once

#include "codeformats.h"
#include "hazard.h"
#include "namefix.h"
#include "structure/structurenode.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace jsonvelmora {

class JsonTreeTag;

// How many cells of each field need attention in a whole tree.
struct HazardCounts {
    std::size_t names = 0;
    std::size_t types = 0;
    std::size_t storage = 0;
    std::size_t itemClasses = 0;
    std::size_t nodes = 0;  // hazards of a node as a whole

    std::size_t total() const { return names + types + storage + itemClasses + nodes; }
};

// Every hazard of the code a tree generates, as the tags stand: at most one per
// node and field, each with its fix. Node and tag pointers refer into the
// checked tree; check again after any edit.
class HazardReport {
public:
    // The hazards of the node that tag belongs to, in field order; empty when it has none.
    std::span<const Hazard> of(const JsonTreeTag* tag) const;
    // The hazard of one cell, or null.
    const Hazard* at(const JsonTreeTag* tag, HazardField field) const;
    // Whether the node or any node below it has a hazard.
    bool needsAttention(const StructureNode* node) const { return m_attention.contains(node); }

    HazardCounts counts() const { return m_counts; }
    bool empty() const { return m_hazards.empty(); }

    // Every hazard in tree order (a node's in field order), with its node.
    std::size_t size() const { return m_hazards.size(); }
    const StructureNode& nodeAt(std::size_t index) const { return *m_nodes[index]; }
    const Hazard& hazardAt(std::size_t index) const { return m_hazards[index]; }

private:
    friend HazardReport checkHazards(const StructureNode& root, const CodeFormats& formats, const FixNaming& naming);

    std::vector<const StructureNode*> m_nodes;  // parallel to m_hazards
    std::vector<Hazard> m_hazards;
    std::unordered_map<const JsonTreeTag*, std::pair<std::uint32_t, std::uint32_t>> m_byTag;  // first, count
    std::unordered_set<const StructureNode*> m_attention;
    HazardCounts m_counts;
};

// Checks the classes the tree below root generates (root is the root class;
// objects typed as dictionaries, and what lies below them, generate none) as
// the code options write them: null-safe initializers raise on nothing. The
// fixes name as naming says.
HazardReport checkHazards(const StructureNode& root, const CodeFormats& formats = {}, const FixNaming& naming = {});

}  // namespace jsonvelmora
