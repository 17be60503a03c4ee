#pragma once

#include <cstdint>
#include <set>
#include <span>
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
    /// Points at `first`. Triggers' touches have none.
    Vec3 normal;
    Phase phase = Phase::Begin;
    /// Neither is a trigger.
    bool isSolid = false;
    /// The two ids in one number, which orders the touches as their volumes were added. No two touches of one step
    /// share it.
    uint64_t order = 0;

    static uint64_t OrderOf(const Volume& first, const Volume& second) { return uint64_t{first.id} << 32U | second.id; }
    /// Whether this is the same touch as `other`, of a step before.
    bool Continues(const VolumeTouch& other) const { return order == other.order && isSolid == other.isSolid; }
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
    /// What the search for pairs reads of a volume, side by side.
    struct Entry {
        Bounds reach;
        Volume* volume = nullptr;
        const Motion* motion = nullptr;
        uint32_t layerBit = 0;
        uint32_t touchedLayers = 0;

        /// Whether the two may touch and their reaches overlap.
        bool IsNear(const Entry& other) const { return MayMeet(*this, other) && reach.Overlaps(other.reach); }
    };

    /// Whether two volumes, or their entries, may touch by their motions and layers: parts of one motion never do.
    template <class VolumeOrEntry>
    static bool MayMeet(const VolumeOrEntry& a, const VolumeOrEntry& b) {
        return a.motion != b.motion && (a.touchedLayers & b.layerBit) != 0 && (b.touchedLayers & a.layerBit) != 0;
    }

    /// A pair that the search found, small so as to be cheap to put in order.
    struct Candidate {
        uint64_t order = 0;
        Volume* first = nullptr;
        Volume* second = nullptr;
    };

    void FindPairs();
    void SortAlongX();
    void AddPairIfAllowed(const Entry& a, const Entry& b);
    bool IsIgnored(const Volume& a, const Volume& b) const;
    void Solve();
    void ReportTouches();

    std::vector<Entry> _entries;
    /// Where in `_entries` the volumes that move are, in order.
    std::vector<uint32_t> _moving;
    std::vector<Candidate> _candidates;
    std::vector<VolumeTouch> _pairs;
    /// By pair, while solving: the count of pushes from which on a push of either motion has the pair tried again.
    std::vector<uint64_t> _triedAt;
    uint64_t _pushes = 0;
    std::vector<VolumeTouch> _touches;
    std::vector<VolumeTouch> _report;
    std::set<std::pair<uint32_t, uint32_t>> _ignored;
    uint32_t _lastId = 0;
};

} // namespace engine
