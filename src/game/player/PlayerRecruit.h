#pragma once

#include "game/core/Game.h"
#include "game/persistence/save/SavedRecords.h"

namespace TVX {

class CombatEntity;
class Player;

/// A player's recruited enemy, which comes back as an assist.
class PlayerRecruit : public Component { // UNBUILT
public:
    void CapHealthToMax() {}                                          // UNBUILT
    Ref<Player> GetPlayer() const { return nullptr; }                 // UNBUILT
    const RecruitData& Data() const { return _data; }                 // UNBUILT
    int mLastCompletedAct() const { return _data._LastCompletedAct; } // UNBUILT

    int mAssistHealth = 0;

    // What the player fighter asks of its recruit.
    void Setup(Player& /*player*/) {}          // UNBUILT
    void Reset() {}                            // UNBUILT
    void Load(const RecruitData& /*saved*/) {} // UNBUILT
    void RecruitButtonPressed() {}             // UNBUILT
    Ref<CombatEntity> _LastGrabbed;            // UNBUILT

private:
    RecruitData _data;
};

} // namespace TVX
