#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/Volume.h"

namespace engine {

/// Two volumes that overlap or are in contact; `first` was added earlier.
struct VolumeTouch {
    enum class Phase { Begin, Stay, End };

    Volume* first = nullptr;
    Volume* second = nullptr;
    /// Points at `first`.
    Vec3 normal;
    Phase phase = Phase::Begin;
    /// Neither is a trigger.
    bool isSolid = false;

    std::tuple<uint32_t, uint32_t, bool> Key() const { return {first->id, second->id, isSolid}; }
};

/// Moves volumes that never rotate, stops them at each other, and reports what touches what.
class CollisionWorld {
public:
    void Add(Volume& volume);
    /// Its touches are dropped without an end.
    void Remove(Volume& volume);
    void IgnorePair(const Volume& a, const Volume& b, bool isIgnored);
    bool MayTouch(const Volume& a, const Volume& b) const;

    /// Cuts each motion's travel short where it must. Lists the ended touches and then the others, each in the order
    /// that their volumes were added; the list holds until the next step.
    std::span<const VolumeTouch> Step();

private:
    struct Entry {
        Volume* volume = nullptr;
        Bounds reach;
    };

    void FindPairs();
    void Solve();
    void ReportTouches();

    std::vector<Entry> _entries;
    std::vector<VolumeTouch> _pairs;
    std::vector<VolumeTouch> _touches;
    std::vector<VolumeTouch> _report;
    std::set<std::pair<uint32_t, uint32_t>> _ignored;
    uint32_t _lastId = 0;
};

} // namespace engine
