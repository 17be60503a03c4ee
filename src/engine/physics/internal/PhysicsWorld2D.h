#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Service.h"

namespace engine {

class Collider2D;
template <class Argument>
struct TouchHook;

/// Tells 2D triggers, and what they overlap, of entries and exits.
class PhysicsWorld2D : public Service<PhysicsWorld2D> {
public:
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Step();

private:
    struct Overlap {
        Collider2D* trigger = nullptr;
        Collider2D* other = nullptr;
        /// Their serials when they were found.
        std::pair<uint32_t, uint32_t> key;
    };

    void FindOverlaps();
    static void TellMissing(const std::vector<Overlap>& overlaps, const std::vector<Overlap>& missingFrom,
                            const TouchHook<Collider2D&>& hook);

    /// By serial.
    std::vector<Collider2D*> _colliders;
    /// By key, like the two below. Hooks may thin it out, so a step walks copies.
    std::vector<Overlap> _standing;
    std::vector<Overlap> _previous;
    std::vector<Overlap> _found;
    uint32_t _lastSerial = 0;
};

} // namespace engine
