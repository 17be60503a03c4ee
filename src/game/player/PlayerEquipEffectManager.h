#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"
#include "game/core/PlayerCharacters.h"

namespace TVX {

class CombatEntity;
class Player;
class PlayerAttributes;
class Weapon;
enum class EquipEffect;

/// What the worn accessories do. It never acts by itself: each rule asks it at the moment the rule applies, with
/// the wearer's character, and an accessory that is not worn answers 0, false or the neutral factor 1. The effects'
/// names are only identifiers; each operation is named after the accessory that carries it.
class PlayerEquipEffectManager : public Component {
public:
    static void Describe(Type<PlayerEquipEffectManager>& type);
    /// Logs an error when there is none.
    static Ref<PlayerEquipEffectManager> Instance();
    static Ref<PlayerEquipEffectManager> FindInstance() { return s_instance; }

    bool IsInEffect(PlayerCharacters who, EquipEffect effect) const;

    /// A random whole percent below `chance`.
    static bool RandomChance(int chance);
    /// `fraction` of `total`, truncated, and at least 1: a worn bonus always adds something.
    static int PercentageOfValue(int total, float fraction);

    // Stamina and special over time
    float AthleticBottomEffect(const CombatEntity& fighter) const;
    float CandyRingEffect(const CombatEntity& fighter) const;
    float AthleticTopEffect(const CombatEntity& fighter) const;
    void FakeTatoosEffect(PlayerCharacters who, int& gain) const;
    bool GymShortsEffect(PlayerCharacters who, Player& player) const;
    void SafetyPinEarringsEffect(PlayerCharacters who, float& amount) const;
    void SafetyPinEarringsEffect(PlayerCharacters who, int& amount) const;

    // Hits the wearer deals
    bool BombBraEffect(PlayerCharacters who, CombatEntity& victim) const;
    int ChokerEffect(PlayerCharacters who, CombatEntity& victim, int base) const;
    void DecoNailsEffect(PlayerCharacters who, float& stun) const;
    int FishnetTopEffect(CombatEntity& attacker, int base) const;
    int GarterEffect(CombatEntity& attacker, int base) const;
    int HeartEarringsEffect(PlayerCharacters who, int damage) const;
    int KnifeEarringsEffect_Thrown(Weapon& weapon, int base) const;
    int KnifeEarringsEffect_Swing(CombatEntity& attacker, int base) const;
    int LoveLetterEffect(PlayerCharacters who, CombatEntity& victim, int base) const;
    int MakeupKitEffect(PlayerCharacters who, CombatEntity& victim, int base) const;
    int MusicPlayerEffect(PlayerCharacters who, int base) const;
    int SmartWatchEffect(PlayerCharacters who, CombatEntity& victim, int base) const;
    float MultiToolEffect(Weapon& weapon) const;
    void PadlockBraEffect(PlayerCharacters who, float& throwSpeedX) const;

    // Hits the wearer takes
    bool BombBottomEffect(PlayerCharacters who) const;
    bool EyeshadowEffect(PlayerCharacters who) const;
    int FalseEyelashesEffect(PlayerCharacters who, Ref<CombatEntity> attacker, int base) const;
    void FrillBraEffect(PlayerCharacters who, float& seconds) const;
    float FrillyBottomEffect(PlayerCharacters who) const;
    float HairRibbonEffect(PlayerCharacters who) const;

    // Money, drops and recruits
    bool CoinPurseEffect(PlayerCharacters who, float& money) const;
    float GiftCardEffect(PlayerCharacters who, float money) const;
    float PepperSprayEffect(PlayerCharacters who, float money) const;
    bool RibbonBraEffect(PlayerCharacters who) const;
    int ScissorsEffect(PlayerCharacters who) const;
    bool VirtualPetEffect(PlayerCharacters who) const;
    void VirtualPetEffect(PlayerCharacters who, int& hearts) const;

    // Tuning; chances are whole percents, "percent" fields fractions.
    float _AthleticBottom_PercentPerSecond = 0.001f;
    float _AthlethicTop_SpeedUp = 1.5f;
    int _BombBottom_Chance = 5;
    int _BombBra_Chance = 1;
    int _CoinPurse_ExtraMoneyChance = 5;
    float _DecoNails_StunMultiply = 1.1f;
    int _EyeShadow_PreventKnockDownChance = 5;
    float _FakeTatoos_FillSpecialMultiply = 0.05f;
    float _FalseEyelashesEffect_DamageSubtractFromCheerleader = 0.05f;
    float _FishnetTop_ExtraThrowEnemyDamage = 0.1f;
    float _FrillyBottomEffect_PercentageOfPlayerLieTimeDown = 0;
    float _FrillBra_TimeToInvincibleAdd = 1;
    float _Garter_ExtraDamageToKick = 0.05f;
    float _GiftCard_MoneyToReturnPercent = 0.05f;
    float _GymShorts_PercentageToRefill = 0.01f;
    float _HairRibbonEffect_AngelFlyUpSpeed = 0.5f;
    float _HeartEarrings_RecruitExtraDamagePercentage = 0.1f;
    float _KnifeEarrings_MetalWeaponExtraDamagePercentage = 0.1f;
    float _LoveLetter_ExtraDamageToMalePercentage = 0.1f;
    float _MakeupKit_ExtraDamageToFemalePercentage = 0.1f;
    float _MusicPlayer_AdditionalDamagePercentage = 0.1f;
    std::vector<std::string> _MusicPlayer_VocalSongName;
    float _PepperSpary_MoneyToAddPercentage = 0.5f;
    float _CandyRing_PercentPerSecond = 0.001f;
    float _SafetyPinEarrings_HealthRegenPercentage = 0.05f;
    int _Scissors_IncreasingPlayerValue = 2;
    float _SmartWatch_ExtraDamageToSchoolGB_Percent = 0.05f;

private:
    void Awake() override;
    void OnDestroy() override;

    /// The character of the player in the fighter's slot, when the fighter is a player.
    static bool WearerOf(const CombatEntity& fighter, PlayerCharacters& who);
    bool Wears(const CombatEntity& fighter, EquipEffect effect) const;
    /// The stamina a regeneration adds this frame: a fraction of the starting stamina a second.
    float Regeneration(const CombatEntity& fighter, EquipEffect effect, float perSecond, bool applies) const;

    static inline Ref<PlayerEquipEffectManager> s_instance;
    Ref<PlayerAttributes> _playerAttributes;
};

} // namespace TVX
