/*
 * Merges the commands of a draw list into batches in two passes. The first finds a batch for each
 * command and counts its indices; the second copies the indices of each batch into one stretch of
 * a shared array. Members stay in drawing order, and the overlap test reads them backwards while
 * the first pass is still adding to them.
 */
#include "engine/render/internal/Batcher.h"

#include <algorithm>

namespace engine {
namespace {

/// These bound the work for each command, however many there are.
constexpr size_t kMostBatchesPassed = 32;
constexpr size_t kMostCommandsTested = 128;

} // namespace

void Batcher::Build(const DrawList& list, std::span<const DrawList::Group> groups) {
    _batches.clear();
    _members.clear();
    for (const DrawList::Group& group : groups) {
        for (uint32_t i = group.commands.begin; i < group.commands.end; ++i) {
            const DrawList::Command& command = list.Commands()[i];
            if (command.texture) _members.push_back({&command, Place(command)});
        }
    }

    // Until now each range has only counted its indices.
    uint32_t total = 0;
    for (Batch& batch : _batches) {
        // Counts of 6 and 12 become the ranges {0, 0} and {6, 6}; the copying below then moves
        // their ends to 6 and 18.
        const uint32_t count = batch.indices.end;
        batch.indices = {total, total};
        total += count;
    }
    _indices.resize(total);
    for (const auto& [command, batch] : _members) {
        const auto own = list.Indices().subspan(command->indices.begin, command->indices.Size());
        std::ranges::copy(own, _indices.begin() + _batches[batch].indices.end);
        _batches[batch].indices.end += command->indices.Size();
    }
}

size_t Batcher::Place(const DrawList::Command& command) {
    const size_t earliest = _batches.size() - std::min(_batches.size(), kMostBatchesPassed);
    // Joining batch i draws the command before all batches after i, so the walk ends at the first
    // one that it overlaps.
    for (size_t i = _batches.size(); i-- > earliest;) {
        Batch& batch = _batches[i];
        if (batch.state == command.state) {
            batch.bounds = Rect::FromCorners(glm::min(batch.bounds.Min(), command.bounds.Min()),
                                             glm::max(batch.bounds.Max(), command.bounds.Max()));
            batch.indices.end += command.indices.Size();
            return i;
        }
        if (Overlaps(i, command.bounds)) break;
    }
    _batches.push_back({command.state, command.bounds, {0, command.indices.Size()}});
    return _batches.size() - 1;
}

bool Batcher::Overlaps(size_t batch, const Rect& bounds) const {
    if (!_batches[batch].bounds.Overlaps(bounds)) return false;
    // At zero, all members of the batch have been tested. If the limit on commands is reached
    // sooner, the rest counts as overlapping, which costs a batch but keeps the order.
    uint32_t untested = _batches[batch].indices.end;
    const size_t earliest = _members.size() - std::min(_members.size(), kMostCommandsTested);
    for (size_t i = _members.size(); i-- > earliest && untested > 0;) {
        if (_members[i].batch != batch) continue;
        if (_members[i].command->bounds.Overlaps(bounds)) return true;
        untested -= _members[i].command->indices.Size();
    }
    return untested > 0;
}

} // namespace engine
