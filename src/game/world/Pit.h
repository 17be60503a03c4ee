#pragma once

#include <vector>

#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"

namespace TVX {

class CombatEntity;
class Pit;

/// With the fighter who fell, and the pit.
using PitaFallEvent = SceneEventOf<Ref<CombatEntity>, Ref<Pit>>;

/// A hole that fighters fall into. A player comes back on solid ground, at a place that the pit may choose, and pays
/// for the fall in stamina; an enemy is gone.
class Pit : public Component {
public:
    static void Describe(Type<Pit>& type);

private:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    /// Where that player comes back: its slot's place during an arena, else the nearest of its slot's candidates.
    void ChooseRespawnPoint(CombatEntity& fighter, int playerId) const;

    /// Stamina.
    int _Damage = 0;
    /// Seconds before the fighter comes back.
    float _DelayAfterFall = 0;
    PitaFallEvent OnEntityFall;
    /// By player slot, while an arena holds the screen.
    std::vector<Ref<SceneObject>> _LocationDuringScreenlock;
    std::vector<Ref<SceneObject>> _OverrideLocationDuringScreenlock_P1;
    std::vector<Ref<SceneObject>> _OverrideLocationDuringScreenlock_P2;
};

} // namespace TVX
