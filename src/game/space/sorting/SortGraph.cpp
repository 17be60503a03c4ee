#include "game/space/sorting/SortGraph.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "game/space/sorting/Shape.h"
#include "game/space/sorting/SortRules.h"

namespace TwoP5 {
namespace {

/// Bounds the work on sets that will not split.
constexpr int ConnectGraphCount_Max = 512;
constexpr int kOrderingStep = 100;
constexpr int kWordBits = 64;

/// Starts the bounds with the box, or grows them to take it in.
void Grow(Bounds& bounds, const Bounds& box, bool first) {
    bounds = first ? box : Bounds{glm::min(bounds.min, box.min), glm::max(bounds.max, box.max)};
}

} // namespace

void SortGraph::Order(std::span<Sortable* const> roots) {
    TakeNodes(roots);
    ConnectGraph({0, _nodeCount}, BoundsOf({0, _nodeCount}));
    DirectGraph();
    BreakAllCycles();
    ApplyGraphOrdering(roots);
}

void SortGraph::TakeNodes(std::span<Sortable* const> roots) {
    _nodeCount = Count(roots);
    if (Count(_nodes) < _nodeCount) _nodes.resize(_nodeCount);
    for (int i = 0; i < _nodeCount; ++i) {
        SortNode& node = _nodes[i];
        static_cast<Sortable::NodeProperties&>(node) = roots[i]->calcNodeProperties();
        // Once here rather than at each of the many comparisons that it takes part in.
        if (node.sortShape) node.sortShape->World();
        node.connections.clear();
        node.search = Search::NotReached;
    }
    nodeIndices.resize(_nodeCount);
    std::iota(nodeIndices.begin(), nodeIndices.end(), 0);
    _ConnectGraphCount = 0;
    _overlaps.clear();
}

/// Halves the set along its longer side. Only a node that lies across the cut can overlap one of the other half.
void SortGraph::ConnectGraph(NodeSet set, const Bounds& bounds) {
    if (set.end - set.begin <= 1) return;
    const Vec2 size = bounds.Size();
    if (size == Vec2() || ++_ConnectGraphCount > ConnectGraphCount_Max) return;

    const int axis = size.x > size.y ? 0 : 1;
    const float split = bounds.Center()[axis];
    const auto straddles = [=](const Bounds& box) { return box.max[axis] > split && box.min[axis] < split; };
    // One walk from the last to the first puts each node in its half, or among those across the cut. Each half's
    // bounds grow in the order of its nodes, as BoundsOf would go over them.
    const int lowBegin = Count(nodeIndices);
    Bounds lowBounds;
    Bounds highBounds;
    _high.clear();
    _straddlers.clear();
    for (int p = set.end - 1; p >= set.begin; --p) {
        const int index = nodeIndices[p];
        const Bounds& box = _nodes[index].worldBounds;
        if (box.max[axis] <= split) {
            Grow(lowBounds, box, Count(nodeIndices) == lowBegin);
            nodeIndices.push_back(index);
        } else if (box.max[axis] > split && box.min[axis] >= split) {
            Grow(highBounds, box, _high.empty());
            _high.push_back(index);
        } else if (straddles(box)) {
            _straddlers.push_back(p);
        }
    }
    for (const int p : _straddlers) {
        const int index = nodeIndices[p];
        const Bounds box = _nodes[index].worldBounds;
        for (int q = set.begin; q < set.end; ++q) {
            const int other = nodeIndices[q];
            const Bounds& otherBox = _nodes[other].worldBounds;
            // A straddler further on has had its turn, and has made this connection already.
            if (!OverlapOnScreen(box, otherBox) || (q >= p && straddles(otherBox))) continue;
            _overlaps.push_back({std::min(index, other), std::max(index, other)});
        }
    }
    const NodeSet low{lowBegin, Count(nodeIndices)};
    nodeIndices.insert(nodeIndices.end(), _high.begin(), _high.end());
    const NodeSet high{low.end, Count(nodeIndices)};
    ConnectGraph(low, lowBounds);
    ConnectGraph(high, highBounds);
    nodeIndices.resize(lowBegin);
}

Bounds SortGraph::BoundsOf(NodeSet set) const {
    Bounds bounds;
    for (int p = set.begin; p < set.end; ++p) Grow(bounds, _nodes[nodeIndices[p]].worldBounds, p == set.begin);
    return bounds;
}

void SortGraph::DirectGraph() {
    for (const auto [first, second] : _overlaps) {
        if (Sorter::Compare(_nodes[first], _nodes[second]) > 0) {
            _nodes[first].connections.push_back(second);
        } else {
            _nodes[second].connections.push_back(first);
        }
    }
}

void SortGraph::BreakAllCycles() {
    _frontToBack.clear();
    for (int root = 0; root < _nodeCount; ++root) {
        // No cycle can be reached from an explored node, and a cut makes no new one: only the path is walked again.
        while (_nodes[root].search != Search::Explored && BreakCycles_dfs(root)) {
            BreakWeakestConnection();
            for (const int node : path) _nodes[node].search = Search::NotReached;
            path.clear();
        }
    }
}

/// True when it has run into its own path, which then ends with the node that it met twice.
bool SortGraph::BreakCycles_dfs(int node) {
    path.push_back(node);
    if (_nodes[node].search == Search::OnPath) return true;
    _nodes[node].search = Search::OnPath;
    for (const int inFront : _nodes[node].connections) {
        if (_nodes[inFront].search != Search::Explored && BreakCycles_dfs(inFront)) return true;
    }
    _nodes[node].search = Search::Explored;
    _frontToBack.push_back(node);
    path.pop_back();
    return false;
}

void SortGraph::BreakWeakestConnection() {
    const auto authorityOfStep = [this](int step) {
        return std::max(_nodes[path[step]].cycleAuthority, _nodes[path[step + 1]].cycleAuthority);
    };
    // The cycle is taken to start after the node met twice, so the step out of that node comes last.
    const int closingStep = IndexOf(path, path.back());
    int weakest = closingStep + 1;
    for (int step = weakest + 1; step < Count(path) - 1; ++step) {
        if (authorityOfStep(step) < authorityOfStep(weakest)) weakest = step;
    }
    if (authorityOfStep(closingStep) < authorityOfStep(weakest)) weakest = closingStep;
    RemoveFirst(_nodes[path[weakest]].connections, path[weakest + 1]);
}

void SortGraph::ApplyGraphOrdering(std::span<Sortable* const> roots) {
    const size_t words = (roots.size() + kWordBits - 1) / kWordBits;
    _behind.assign(roots.size() * words, 0);
    const auto behindOf = [&](int node) { return std::span(_behind).subspan(node * words, words); };

    for (auto node = _frontToBack.rbegin(); node != _frontToBack.rend(); ++node) {
        const std::span<uint64_t> behind = behindOf(*node);
        int count = 0;
        for (const uint64_t word : behind) count += std::popcount(word);
        roots[*node]->detail_ordering = count * kOrderingStep;

        behind[*node / kWordBits] |= uint64_t{1} << (*node % kWordBits);
        for (const int inFront : _nodes[*node].connections) {
            const std::span<uint64_t> theirs = behindOf(inFront);
            for (size_t word = 0; word < words; ++word) theirs[word] |= behind[word];
        }
    }
}

} // namespace TwoP5
