#include "game/combat/hits/DamageCalculation.h"

#include "game/combat/CombatEntity.h"
#include "game/combat/DifficultySettings.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {
namespace {

constexpr float kTenfold = 10;
constexpr float kToughBonus = 0.5f;
constexpr float kFreshThrowBonus = 1.5f;

PlayerEquipEffectManager& Accessories() {
    return *PlayerEquipEffectManager::Instance();
}

/// One hit on its way from the base damage to the stamina that it takes.
class Calculation {
public:
    Calculation(CombatEntity& victim, const SharedDamageInfo& info, int baseDamage)
        : _victim(victim), _attacker(info->Attacker), _base(baseDamage), _outcome{.info = info} {}

    DamageOutcome Run() {
        if (const auto fighter = _attacker.As<CombatEntity>()) ApplyFighter(fighter);
        if (const auto weapon = _attacker.As<Weapon>()) ApplyThrownWeapon(*weapon);
        if (const auto player = _attacker.As<Player>()) ApplyAttackersAccessories(*player);
        if (Ref(&_victim).As<Player>()) ApplyVictimsAccessories(_victim.ClassNameToPlayerCharacter());
        _outcome.damage = CeilToInt(_damage);
        return _outcome;
    }

private:
    float Base() const { return static_cast<float>(_base); }

    void ApplyFighter(Ref<CombatEntity> fighter) {
        const auto player = fighter.As<Player>();
        _damage *= fighter->IsCarryingPickupObject() ? fighter->WeaponDamageMultiplier : fighter->DamageMultiplier;
        if (player && DealsTenfold(*player)) _damage *= kTenfold;
        if (Ref(&_victim).As<Player>() && GlobalSettings::instance()->GameDifficulty() == GameDifficulties::Hard) {
            _damage *= DifficultySettings::PlayerDamageIncreasePct;
        }

        _outcome.isSelfHit = fighter->IsCarryingBodyOf(_victim);
        if (const auto weapon = fighter->PickupObject().As<Weapon>(); weapon && !_outcome.isSelfHit) {
            PlayHitSound(*weapon);
            if (player && ((!weapon->IsUnbreakable() && IsWornOut(*weapon)) || BreaksAtOnce())) Break(*weapon);
        }
        if (const auto enemy = fighter.As<EnemyEnitity>()) _damage += static_cast<float>(TierBonus(*enemy));
    }

    static bool DealsTenfold(const Player& player) {
        return GameplayTweaks::instance()->X10PlayerDamage ||
               Accessories().IsInEffect(player.ClassNameToPlayerCharacter(), EquipEffect::Damage10x_15PercSpeed);
    }

    int TierBonus(const EnemyEnitity& enemy) const {
        int bonus = 0;
        if (enemy._DifficultyType == enumDifficultyType::Nightmare) bonus = _base;
        if (enemy._DifficultyType == enumDifficultyType::Tough) bonus = static_cast<int>(Base() * kToughBonus);
        if (!enemy.IsRecruitAssist()) return bonus;
        const PlayerCharacters summoner = GlobalSettings::instance()->GetPlayerCharacter(enemy._recruit_PlayerID);
        return bonus + Accessories().HeartEarringsEffect(summoner, _base + bonus);
    }

    void ApplyThrownWeapon(Weapon& weapon) {
        // Read first: a weapon that breaks is dropped, which clears the flag.
        const float freshBonus = weapon._DoubleDamageOnThrown ? kFreshThrowBonus * Base() : 0;
        const int bladeBonus = Accessories().KnifeEarringsEffect_Thrown(weapon, _base);
        const bool isPlayers = weapon._LastTeamOwner == TeamType::Player || weapon._LastTeamOwner == TeamType::Player2;
        if (isPlayers && !weapon.IsUnbreakable() && (IsWornOut(weapon) || BreaksAtOnce())) Break(weapon);

        PlayHitSound(weapon);
        if (const auto data = weapon.GetWeaponData(); data && data->Weapon_vfx_HitSpeckOnThrow) {
            VfxManager::Get()->PlayInWorld(data->Weapon_vfx_HitSpeckOnThrow, VfxManager::Flags::None,
                                           _victim.LastHitPosition.Get());
        }
        _damage = _damage + freshBonus + static_cast<float>(bladeBonus);
    }

    static bool IsWornOut(Weapon& weapon) {
        return weapon.GetWeaponUsesLeft() <= Accessories().MultiToolEffect(weapon);
    }
    static bool BreaksAtOnce() { return GameplayTweaks::instance()->WeaponBreakOnOneHit; }

    void PlayHitSound(const Weapon& weapon) const {
        if (const auto data = weapon.GetWeaponData()) _victim.PlaySound(data->Weapon_sfx_HitSomething);
    }

    void Break(Weapon& weapon) {
        weapon.BreakWeapon();
        weapon.PlayVFXOnBreak(_victim.LastHitPosition.Get());
        weapon.PlaySFXOnBreak(_victim.LastHitPosition.Get());
        _damage += Base();
    }

    void ApplyAttackersAccessories(Player& player) {
        PlayerEquipEffectManager& worn = Accessories();
        const PlayerCharacters character = player.ClassNameToPlayerCharacter();
        if (worn.BombBraEffect(character, _victim)) {
            _damage = static_cast<float>(_victim.Stamina());
            return;
        }
        _damage += static_cast<float>(
            worn.ChokerEffect(character, _victim, _base) + worn.SmartWatchEffect(character, _victim, _base) +
            worn.GarterEffect(player, _base) + worn.KnifeEarringsEffect_Swing(player, _base) +
            worn.LoveLetterEffect(character, _victim, _base) + worn.MakeupKitEffect(character, _victim, _base) +
            worn.FishnetTopEffect(player, _base) + worn.MusicPlayerEffect(character, _base));
    }

    void ApplyVictimsAccessories(PlayerCharacters character) {
        PlayerEquipEffectManager& worn = Accessories();
        const int cushion = worn.FalseEyelashesEffect(character, _attacker.As<CombatEntity>(), _base);
        if (!_victim.Puppet.InPuppet() && worn.EyeshadowEffect(character)) KeepVictimStanding();
        _damage = worn.BombBottomEffect(character) ? 0 : _damage - static_cast<float>(cushion);
    }

    void KeepVictimStanding() {
        _outcome.info = _outcome.info->Clone();
        AttackReaction& standing = _outcome.info->StandReaction;
        if (standing.IsFlinch() || standing.ReactionType == ReactionType::Whiff) return;
        standing.ReactionType = ReactionType::Heavy;
        standing.PushImpulse = {};
    }

    CombatEntity& _victim;
    const Ref<IAttacking> _attacker;
    const int _base;
    float _damage = Base();
    DamageOutcome _outcome;
};

} // namespace

DamageOutcome CalculateDamage(CombatEntity& victim, const SharedDamageInfo& info, int baseDamage) {
    return Calculation(victim, info, baseDamage).Run();
}

} // namespace TVX
