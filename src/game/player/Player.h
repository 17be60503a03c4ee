#pragma once

#include "game/combat/CombatEntity.h"

namespace TVX {

/// A player's fighter.
class Player : public CombatEntity { // UNBUILT
public:
    int PlayerID() const { return 0; }                                                                      // UNBUILT
    int Special() const { return 0; }                                                                       // UNBUILT
    void SetSpecial(int /*special*/) {}                                                                     // UNBUILT
    void SetStamina(int stamina) override { CombatEntity::SetStamina(std::min(stamina, StartingStamina)); } // UNBUILT
    bool IsDying() const { return false; }                                                                  // UNBUILT
    bool BlockHit_PushBack() const { return false; }                                                        // UNBUILT
    void ChangeToAttackState() override {}                                                                  // UNBUILT
    void ReactGetHit() override {}                                                                          // UNBUILT
    void ReactKnockdown() override {}                                                                       // UNBUILT
    void ReactBlownback() override {}                                                                       // UNBUILT
    void ReactGroundhit() override {}                                                                       // UNBUILT
    void ReactHeldhit() override {}                                                                         // UNBUILT

    bool CanWalk() const { return true; }                  // UNBUILT
    float WalkRunSpeed() const { return 3; }               // UNBUILT
    float WalkRunZSpeedPercentage() const { return 0.5f; } // UNBUILT

    int MaxSpecial = 100;
    Ref<Template> _PlayerDying_vfx_hitspackWhenHit;

    // What the HUD reads.
    Event<> OnSpecialChanged; // UNBUILT
};

} // namespace TVX
