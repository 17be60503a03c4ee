#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/space/sorting/Sortable.h"

namespace TwoP5 {

/// Touching counts, and depth is ignored.
inline bool OverlapOnScreen(const Bounds& a, const Bounds& b) {
    return a.max.x >= b.min.x && a.min.x <= b.max.x && a.max.y >= b.min.y && a.min.y <= b.max.y;
}

/// Orders the sorter's roots by comparing those that overlap on the screen. It keeps its memory from run to run.
class SortGraph {
public:
    /// Gives each root a `detail_ordering` that is greater than that of everything behind it.
    void Order(std::span<Sortable* const> roots);

private:
    enum class Search : uint8_t { NotReached, OnPath, Explored };

    struct SortNode : Sortable::NodeProperties {
        /// The nodes that are drawn in front of this one.
        std::vector<int> connections;
        Search search = Search::NotReached;
    };

    /// Two nodes that overlap; `first` is the earlier.
    struct Connection {
        int first;
        int second;
    };

    /// A stretch of `nodeIndices`.
    struct NodeSet {
        int begin;
        int end;
    };

    void TakeNodes(std::span<Sortable* const> roots);
    void ConnectGraph(NodeSet set, const Bounds& bounds);
    Bounds BoundsOf(NodeSet set) const;
    void DirectGraph();
    void BreakAllCycles();
    bool BreakCycles_dfs(int node);
    void BreakWeakestConnection();
    void ApplyGraphOrdering(std::span<Sortable* const> roots);

    /// Never shrinks, so that the nodes' lists keep their memory; the first `_nodeCount` are in use.
    std::vector<SortNode> _nodes;
    int _nodeCount = 0;
    /// The sets being split, each followed by its two halves.
    std::vector<int> nodeIndices;
    int _ConnectGraphCount = 0;
    /// Scratch of one split: the nodes of its upper half, and the places in the set of those across it.
    std::vector<int> _high;
    std::vector<int> _straddlers;
    std::vector<Connection> _overlaps;
    std::vector<int> path;
    /// The explored nodes, each after all that are in front of it.
    std::vector<int> _frontToBack;
    /// A row of bits for each node: the nodes behind it.
    std::vector<uint64_t> _behind;
};

} // namespace TwoP5
