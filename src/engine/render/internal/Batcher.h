#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// Joins commands into few draw calls. A command joins an earlier one of the same state if nothing drawn in between
/// overlaps it.
class Batcher {
public:
    struct Batch {
        DrawList::State state;
        Rect bounds;
        DrawList::Range indices;
    };

    void Build(const DrawList& list, std::span<const DrawList::Group> groups);

    std::span<const Batch> Batches() const { return _batches; }
    std::span<const uint32_t> Indices() const { return _indices; }

private:
    struct Member {
        const DrawList::Command* command;
        size_t batch;
    };

    size_t Place(const DrawList::Command& command);
    bool Overlaps(size_t batch, const Rect& bounds) const;

    std::vector<Batch> _batches;
    std::vector<Member> _members;
    std::vector<uint32_t> _indices;
};

} // namespace engine
