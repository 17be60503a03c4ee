#pragma once

#include "engine/scene/Scenes.h"
#include "game/core/Game.h"
#include "game/core/PlayerCharacters.h"

namespace TVX {

class CombatEntity;
class Weapon;
enum class EquipEffect;

/// What the worn accessories do.
class PlayerEquipEffectManager : public Component {
public:
    static Ref<PlayerEquipEffectManager> Instance() { return Scenes::Find<PlayerEquipEffectManager>(); } // UNBUILT

    bool IsInEffect(PlayerCharacters /*who*/, EquipEffect /*effect*/) const { return false; }              // UNBUILT
    bool BombBraEffect(PlayerCharacters /*who*/, CombatEntity& /*victim*/) const { return false; }         // UNBUILT
    bool BombBottomEffect(PlayerCharacters /*who*/) const { return false; }                                // UNBUILT
    bool EyeshadowEffect(PlayerCharacters /*who*/) const { return false; }                                 // UNBUILT
    int ChokerEffect(PlayerCharacters /*who*/, CombatEntity& /*victim*/, int /*base*/) const { return 0; } // UNBUILT
    int SmartWatchEffect(PlayerCharacters /*who*/, CombatEntity& /*victim*/, int /*base*/) const {
        return 0;
    } // UNBUILT
    int LoveLetterEffect(PlayerCharacters /*who*/, CombatEntity& /*victim*/, int /*base*/) const {
        return 0;
    }                                                                                                         // UNBUILT
    int MakeupKitEffect(PlayerCharacters /*who*/, CombatEntity& /*victim*/, int /*base*/) const { return 0; } // UNBUILT
    int GarterEffect(CombatEntity& /*attacker*/, int /*base*/) const { return 0; }                            // UNBUILT
    int FishnetTopEffect(CombatEntity& /*attacker*/, int /*base*/) const { return 0; }                        // UNBUILT
    int KnifeEarringsEffect_Swing(CombatEntity& /*attacker*/, int /*base*/) const { return 0; }               // UNBUILT
    int MusicPlayerEffect(PlayerCharacters /*who*/, int /*base*/) const { return 0; }                         // UNBUILT
    int HeartEarringsEffect(PlayerCharacters /*who*/, int /*base*/) const { return 0; }                       // UNBUILT
    int KnifeEarringsEffect_Thrown(Weapon& /*weapon*/, int /*base*/) const { return 0; }                      // UNBUILT
    int FalseEyelashesEffect(PlayerCharacters /*who*/, Ref<CombatEntity> /*by*/, int /*base*/) const {
        return 0;
    }                                                                        // UNBUILT
    float MultiToolEffect(Weapon& /*weapon*/) const { return 1; }            // UNBUILT
    void DecoNailsEffect(PlayerCharacters /*who*/, float& /*stun*/) const {} // UNBUILT

    // What enemies ask.
    float AthleticTopEffect(const CombatEntity& /*enemy*/) const { return 1; }             // UNBUILT
    float CoinPurseEffect(PlayerCharacters /*who*/, float amount) const { return amount; } // UNBUILT
    void FrillBraEffect(PlayerCharacters /*who*/, float& /*seconds*/) const {}             // UNBUILT

    float PepperSprayEffect(PlayerCharacters /*character*/, float /*money*/) const { return 0; } // UNBUILT
    void SafetyPinEarringsEffect(PlayerCharacters /*character*/, float& /*amount*/) const {}     // UNBUILT
};

} // namespace TVX
