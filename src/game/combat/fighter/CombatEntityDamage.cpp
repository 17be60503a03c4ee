/*
 * Carries out a hit that has been let through. DamageEvent finds the base damage, lets armour
 * absorb the blow if any is left, and otherwise lowers stamina and stun before choosing between
 * death and a hit reaction and telling the attacker. Armour lost this way returns a point at a
 * time through CoArmorRegen.
 */
#include "engine/animation/Animator.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/veduzo/VeduzoEntity.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/fighter/BodyStates.h"
#include "game/combat/hits/DamageCalculation.h"
#include "game/combat/moves/MoveKinds.h"
#include "game/combat/weapons/Weapon.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/devtools/UI_TestBed.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

constexpr Color kArmorFlashColor{0, 1, 1, 1};

bool EndsVeduzosSecondPhase(Ref<CombatEntity> victim) {
    const auto veduzo = victim.As<VeduzoEntity>();
    return veduzo && veduzo->m_HealthPhase == 2 && veduzo->Stamina() <= veduzo->m_HealthByValue.back();
}

} // namespace

int CombatEntity::DamageEvent_GetDamage(const DamageInfo& info) {
    const auto fighter = info.Attacker.As<CombatEntity>();
    if (!fighter) return info.DamageAmount;
    const auto throwMove = fighter->_CurrentMove.As<ThrowMoveDescription>();
    // A fighter holding another does no damage, unless its current move is a throw marked GrabHit.
    if (fighter->Puppet.IsMaster && !(throwMove && throwMove->GrabHit)) return 0;
    const int replacement = fighter->GetOverrideAttackValue(info._DamageAmountOverrideIndex);
    // Only a replacement above zero counts, so a missing entry (-1) and an entry of 0 both leave
    // the info's own amount.
    return replacement > 0 ? replacement : info.DamageAmount;
}

void CombatEntity::DamageEvent(const SharedDamageInfo& info) {
    if (info) DamageEvent(info, DamageEvent_GetDamage(*info));
}

void CombatEntity::DamageEvent(const SharedDamageInfo& info, int inBaseDamage) {
    if (!info) return;
    const Ref<IAttacking> attacker = info->Attacker;
    if (!attacker) return Log::Error("No attacker for this damageInfo");
    // Noted before armour is tried, so that ValidateHit refuses the same hit id next time and one
    // swing costs one armour point, not one per contact.
    VictimReaction.SetHitId(attacker->HitId);
    if (DamageEvent_HitArmor(*attacker, info)) return;

    const DamageOutcome hit = CalculateDamage(*this, info, inBaseDamage);
    TakeDamage(*hit.info, hit.damage, inBaseDamage);
    if (Puppet.IsMaster) Puppet.Break(true);

    // Judged after stamina has dropped. A player already lying dead does not die again but takes
    // the branch below.
    if (CanDie() && !BodyStates::IsPlayerDeathLie(*Fsm)) {
        DeathEvent(hit.info);
        attacker->KilledSomething(*this, hit.info);
    } else if (!hit.isSelfHit) {
        GetHit(hit.info, false, EndsVeduzosSecondPhase(this));
        attacker->HitSomething(*this, hit.info);
    }
}

void CombatEntity::TakeDamage(const DamageInfo& info, int damage, int inBaseDamage) {
    SetStamina(Stamina() - damage);
    if (const auto boss = Ref(this).As<BossBaseEntity>()) boss->CheckForHealthChange();

    float stun = info.StunAmount;
    if (const auto player = info.Attacker.As<Player>()) {
        PlayerEquipEffectManager::Instance()->DecoNailsEffect(player->ClassNameToPlayerCharacter(), stun);
    }
    Stun.Reduce(stun);

    const GameplayTweaks& tweaks = *GameplayTweaks::instance();
    if ((tweaks.DamageText || tweaks.DamageText_B) && CharacterSprite) {
        DisplayTextAbove(
            fmt::format("{}({}) HP:{}\nStun = {} / {:.0f}", damage, inBaseDamage, Stamina(), stun, Stun.CurrentStun()));
    }
    Stun.ForceStun(info.ForceStun);
    OnEntityDamaged.Invoke();
}

void CombatEntity::DeathEvent(const SharedDamageInfo& /*info*/) {
    OnDeathEvent.Invoke();
    OnDeathSceneEvent.Invoke();
    PlaySound(GetHitOnDeath);
    UI_TestBed::Instance()->AddDeath(ClassName);
    PlayAttachedVfx(DeathVfx, VfxManager::Flags::InheritParentPosition);
    PlaySound(VOSfx_Death);
    if (!IsCarryingPickupObject()) return;
    KeepPickupOutOfWalls();
    _PickupObject_Hidden->DropOnHit();
}

bool CombatEntity::DamageEvent_HitArmor(IAttacking& attacker, const SharedDamageInfo& info) {
    // A reference, so the decrement falls on the pool chosen. Armour lent by an animation goes
    // first: with 1 there and 2 overall, two hits leave 0 and 1.
    int& armor = ArmorHitPoint_DuringAnimation > 0 ? ArmorHitPoint_DuringAnimation : ArmorHitPoint_Overall;
    if (armor <= 0) return false;
    --armor;
    // The attacker still reacts as to a landed hit, though the victim loses neither stamina nor
    // stun.
    attacker.HitSomething(*this, info);
    if (!Routine_ArmorFlash.IsRunning()) Routine_ArmorFlash = StartRoutine(FlashArmor());
    PlaySound(GetHit_Armor);
    // Each absorbed hit starts the wait for the next point afresh.
    AddOneArmorPointAtIntervalCountdown = AddOneArmorPointAtInterval;
    return true;
}

void CombatEntity::SetArmorHitPoint_Max(int points, bool bSetToMax) {
    ArmorPoint_Max = points;
    AddOneArmorPointAtIntervalCountdown = AddOneArmorPointAtInterval;
    if (bSetToMax) ArmorHitPoint_Overall = points;
}

Routine CombatEntity::CoArmorRegen() {
    for (;; co_await NextFrame()) {
        // At full armour the countdown stands still. With an interval of 2 seconds, going from 0
        // to 3 points takes about 6 seconds without a hit.
        if (ArmorHitPoint_Overall >= ArmorPoint_Max) continue;
        AddOneArmorPointAtIntervalCountdown -= Time::DeltaTime();
        if (AddOneArmorPointAtIntervalCountdown > 0) continue;
        ++ArmorHitPoint_Overall;
        AddOneArmorPointAtIntervalCountdown = AddOneArmorPointAtInterval;
    }
}

Routine CombatEntity::FlashArmor() {
    if (!CharacterSprite) co_return;
    // The caller starts no second flash while one runs. Otherwise the flash colour would be saved
    // here as the one to restore.
    const Color before = std::exchange(CharacterSprite->color, kArmorFlashColor);
    _animator->SetSpeed(0);
    co_await EndOfFrame();
    co_await NextFrame();
    co_await EndOfFrame();
    CharacterSprite->color = before;
    _animator->SetSpeed(1);
}

} // namespace TVX
