#pragma once

#include <vector>

#include "game/core/Game.h"

namespace engine {
class Collider;
} // namespace engine

namespace TVX {

/// The trigger in front of an arena's side wall: whatever enters it may pass the wall, and is held by the wall once
/// it has left the trigger on the inside.
class OneWayCollision : public Component {
public:
    static void Describe(Type<OneWayCollision>& type);

private:
    void OnTriggerEnter(Collider& other) override { LetThrough(other, true); }
    void OnTriggerExit(Collider& other) override { LetThrough(other, false); }

    void LetThrough(Collider& other, bool passes);

    std::vector<Ref<Collider>> m_SolidCollision;
};

} // namespace TVX
