#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/geometry/Shape.h"

namespace engine {

/// The motion that a group of volumes shares.
struct Motion {
    Vec3 velocity;
    /// 0 on a frozen axis, otherwise 1.
    Vec3 freedom{1, 1, 1};
    /// Pushes others and is never pushed.
    bool isKinematic = false;
    /// How far the last step moved it.
    Vec3 travel;
};

/// A shape in the collision world. Its owner may change it between steps.
struct Volume {
    Shape shape;
    /// None for scenery.
    Motion* motion = nullptr;
    uint32_t layerBit = 1;
    uint32_t touchedLayers = ~0U;
    bool isTrigger = false;
    /// Given anew each time it is added, so that its touches begin afresh.
    uint32_t id = 0;
};

/// Two volumes that overlap or are in contact; `first` was added earlier.
struct VolumeTouch {
    enum class Phase { Begin, Stay, End };

    Volume* first = nullptr;
    Volume* second = nullptr;
    /// Points at `first`.
    Vec3 normal;
    Phase phase = Phase::Begin;

    std::pair<uint32_t, uint32_t> Key() const { return {first->id, second->id}; }
};

/// Moves volumes that never rotate, stops them at each other, and reports what touches what.
class CollisionWorld {
public:
    /// Fighters halt short of walls, so upright scenery this near counts as touched.
    static constexpr float kWallReach = 0.16f;

    void Add(Volume& volume);
    /// Its touches are dropped without an end.
    void Remove(Volume& volume);
    void IgnorePair(const Volume& a, const Volume& b, bool isIgnored);

    /// Lists the touches in the order that their volumes were added, the ended ones last, until the next step.
    std::span<const VolumeTouch> Step(float deltaTime);

private:
    struct Entry {
        Volume* volume = nullptr;
        Bounds reach;
    };

    void FindPairs(float deltaTime);
    bool MayTouch(const Volume& a, const Volume& b) const;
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
