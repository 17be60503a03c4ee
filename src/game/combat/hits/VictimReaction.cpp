/*
 * Turns a hit into what the victim shows: a pose, sounds, effects, a push and a facing. Remember
 * stores the record, the attacker and the swing number, Situation reads the body's state, and
 * Choose picks the matching reaction out of the record; the reaction's type then selects the
 * method that starts the victim's reaction. ApplyImpulse, FaceAttacker and the getters work from
 * what was stored, so they act on the last hit. WhiffCheck is handed a record of its own and
 * stores nothing.
 */
#include "game/combat/hits/VictimReaction.h"

#include <optional>

#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/fighter/BodyStates.h"
#include "game/combat/weapons/Weapon.h"
#include "game/player/Player.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SortProxy.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

constexpr float kLongestTimeSinceHit = 10;
constexpr int kVictimEffectPriority = -10;
constexpr int kDyingSparkPriority = -15;

/// What a victim sounds like and does for one type of reaction.
struct Response {
    std::string_view hitSound;
    std::string_view voice;
    void (CombatEntity::*react)();
};

// Medium and Heavy differ only in the hit sound. A type without a case here, such as Normal or
// Slammed, gets the small sound and ReactGetHit.
Response ResponseTo(ReactionType type, const CombatEntity& victim) {
    switch (type) {
        case ReactionType::Medium: return {victim.GetHitMedSfx, victim.VOSfx_GetHit, &CombatEntity::ReactGetHit};
        case ReactionType::Heavy: return {victim.GetHitLargeSfx, victim.VOSfx_GetHit, &CombatEntity::ReactGetHit};
        case ReactionType::Knockdown:
            return {victim.GetHitKnockdownSfx, victim.VOSfx_KnockdownStart, &CombatEntity::ReactKnockdown};
        case ReactionType::Blownback:
        case ReactionType::Blownback_WallBounceHigh:
            return {victim.GetHitBlownbackSfx, victim.VOSfx_BlownBack, &CombatEntity::ReactBlownback};
        case ReactionType::Groundhit:
            return {victim.GetHitLargeSfx, victim.VOSfx_GroundHit, &CombatEntity::ReactGroundhit};
        case ReactionType::Heldhit: return {victim.GetHitLargeSfx, {}, &CombatEntity::ReactHeldhit};
        default: return {victim.GetHitSmallSfx, victim.VOSfx_GetHit, &CombatEntity::ReactGetHit};
    }
}

// Returns a reference into the record rather than a copy, so a change to the result changes the
// record for everyone who shares it.
AttackReaction& ReactionIn(DamageInfo& info, VictimReaction::StateWhenAttack situation) {
    switch (situation) {
        case VictimReaction::StateWhenAttack::PuppetSlave: return info.InPuppetReaction;
        case VictimReaction::StateWhenAttack::Air: return info.InAirReaction;
        case VictimReaction::StateWhenAttack::LieDown: return info.GroundedReaction;
        default: return info.StandReaction;
    }
}

/// Without a priority the effect keeps its own.
Ref<SceneObject> PlaySortedWith(const CombatEntity& victim, Ref<Template> effect, Vec3 position,
                                std::optional<int> priority) {
    const Ref<SceneObject> copy = VfxManager::Get()->PlayInWorld(effect, VfxManager::Flags::None, position).Vfx();
    const Ref<SortProxy> proxy = copy ? copy->GetComponent<SortProxy>() : nullptr;
    if (proxy && victim.CharacterSprite) {
        proxy->sortWithObj = victim.CharacterSprite->GetObject();
        proxy->sortWithPriority = priority.value_or(proxy->sortWithPriority);
    }
    return copy;
}

// True while the player swings the victim's own body as the heavy object, in which case
// PlayFlippedHitVfx shows no spark.
bool IsSlammingBodyOf(const CombatEntity& victim, Ref<Player> attacker) {
    return attacker && attacker->CurrentMove() && Contains(attacker->CurrentMove()->MoveName(), "HeavyObjectSwing") &&
           attacker->IsCarryingBodyOf(victim);
}

} // namespace

void VictimReaction::DoReaction(const SharedDamageInfo& info, bool playAudio, bool playHitspeck) {
    fTimeSinceLastHit = 0;
    Remember(info);
    // Without an attacker no reaction is chosen: the victim gets the plain hit reaction, and
    // neither a voice nor an effect is played here.
    if (!_attacker) {
        PlayHitSfx(_combatEntity.GetHitLargeSfx);
        return _combatEntity.ReactGetHit();
    }

    // Has to be read before the victim reacts, since a reaction can change the body's state;
    // ApplyImpulse, for one, clears IsGrounded.
    _StateWhenAttack = Situation();
    Choose(_StateWhenAttack);
    _combatEntity.CanCauseKnockdownDomino = !info->DoNotCauseDominoEffect;

    const Response response = ResponseTo(_attackReaction->ReactionType, _combatEntity);
    if (playAudio) {
        PlayHitSfx(response.hitSound);
        _combatEntity.PlaySound(response.voice);
    }
    (_combatEntity.*response.react)();

    if (!playHitspeck) return;
    const auto fighter = _attacker.As<CombatEntity>();
    // A fighter's own effect replaces the one named by the reaction; the attacker's hit spark is a
    // separate effect and is not touched by this.
    const Ref<Template> replacement = fighter ? fighter->GetVFX_HitSpeckAtVictim_Override() : nullptr;
    PlayEffects(replacement ? replacement : _attackReaction->VFXPlayAtVictim);
}

void VictimReaction::DoReaction_Defeated(const SharedDamageInfo& info) {
    Remember(info);
    if (_combatEntity.Puppet.IsSlave) {
        Choose(StateWhenAttack::PuppetSlave);
    } else {
        // Anyone not lying on the ground counts as airborne, so a standing victim falls by
        // InAirReaction and StandReaction is not used.
        Choose(_combatEntity.IsGrounded && _combatEntity.IsLying ? StateWhenAttack::LieDown : StateWhenAttack::Air);
    }

    // Blownback_WallBounceHigh arrives here as Blownback, because GetReactionType folds the two
    // unless told otherwise.
    switch (GetReactionType()) {
        case ReactionType::Blownback: _combatEntity.ReactBlownback(); break;
        case ReactionType::Groundhit: _combatEntity.ReactGroundhit(); break;
        default: _combatEntity.ReactKnockdown();
    }
    if (bDoReaction_Defeated_PlayVFX) PlayEffects(_attackReaction->VFXPlayAtVictim);
}

void VictimReaction::Remember(const SharedDamageInfo& info) {
    _attackDamageInfo = info;
    _attacker = info->Attacker;
    if (_attacker) SetHitId(_attacker->HitId);
}

// The order matters: a puppet slave stays one even in the air, and a fighter in knockdown counts
// as airborne even while IsGrounded or IsLying is set.
VictimReaction::StateWhenAttack VictimReaction::Situation() const {
    if (_combatEntity.Puppet.IsSlave) return StateWhenAttack::PuppetSlave;
    if (!_combatEntity.IsGrounded || _combatEntity.InKnockdown) return StateWhenAttack::Air;
    if (_combatEntity.IsLying || BodyStates::IsPlayerDeathLie(*_combatEntity.Fsm)) return StateWhenAttack::LieDown;
    return StateWhenAttack::Stand;
}

void VictimReaction::Choose(StateWhenAttack situation) {
    // The reaction stays a part of the shared record, and keeps that alive.
    _attackReaction = {_attackDamageInfo, &ReactionIn(*_attackDamageInfo, situation)};
    if (situation == StateWhenAttack::Air) _attackReaction->MakeSureInAirReactionIsKBSW();
}

bool VictimReaction::WhiffCheck(const SharedDamageInfo& info) const {
    if (!info) return false;
    // A dodge made up on a blow that landed anyway comes once the fighter is back on its feet. Until then the rest
    // of the chain hits it, rather than passing through a fighter that is reeling, stunned, lying or getting up.
    if (_combatEntity.IsDodging && !_combatEntity.IsGettingHit && !_combatEntity.IsLying &&
        !BodyStates::IsEnemyReeling(*_combatEntity.Fsm))
        return true;

    const auto whiffs = [](const AttackReaction& reaction) { return reaction.ReactionType == ReactionType::Whiff; };
    // Air and lying are tested before the puppet state, unlike in Situation, so an airborne puppet
    // is judged by InAirReaction here.
    if (!_combatEntity.IsGrounded || _combatEntity.InKnockdown) return whiffs(info->InAirReaction);
    // On a lying victim a flinch counts as a miss as well.
    if (_combatEntity.IsLying) return info->GroundedReaction.IsFlinch() || whiffs(info->GroundedReaction);
    return whiffs(_combatEntity.Puppet.IsSlave ? info->InPuppetReaction : info->StandReaction);
}

void VictimReaction::OnUpdate(float fTimeDelta) {
    fTimeSinceLastHit += fTimeDelta;
    // Goes back to 0, so a small value does not prove a recent hit: 9.99 plus a frame of 0.02
    // gives 0.
    if (fTimeSinceLastHit >= kLongestTimeSinceHit) fTimeSinceLastHit = 0;
}

ReactionType VictimReaction::GetReactionType(bool bIncludeBlownbackWallBounce) const {
    const ReactionType type = _attackReaction ? _attackReaction->ReactionType : ReactionType::Normal;
    // Callers that do not ask for the wall bounce see plain Blownback; before the first hit the
    // type is Normal.
    const bool readsAsBlownback = type == ReactionType::Blownback_WallBounceHigh && !bIncludeBlownbackWallBounce;
    return readsAsBlownback ? ReactionType::Blownback : type;
}

void VictimReaction::ApplyImpulse() {
    if (!_attackReaction) return;
    const Vec2 push = PushImpulse();
    const bool isRooted = Contains(_combatEntity.ClassName, "ZombieSchoolBoy");
    if (!isRooted && push.y > 0) _combatEntity.IsGrounded = false;
    // The push is relative to the facing: an x of 3 on a victim with facing sign 1 becomes -3, and
    // with sign -1 it stays 3.
    _combatEntity.Launch({push.x * static_cast<float>(-_combatEntity.Facing.FacingSign()), push.y});
    // Comes after Launch so that the velocity ends at zero whatever the push was.
    if (isRooted || GetReactionType() == ReactionType::Slammed) _combatEntity.EntityPhysics.Velocity = {};
}

void VictimReaction::FaceAttacker(bool inverse) {
    if (!_attacker) return;
    if (const auto weapon = _attacker.As<Weapon>(); weapon && weapon->_HitSomethingReactionCalled) {
        // Turns the victim against the weapon's flight: a velocity x above 0 gives sign -1. The
        // weapon's position is not used, and inverse has no effect here.
        return _combatEntity.Facing.SetFacingFromSign(weapon->_vec3_VelocityOnHitSomethingReaction.x > 0 ? -1 : 1);
    }

    const bool hasOwnTarget = _attackReaction && _attackReaction->FacingTargetObject;
    const Ref<SceneObject> target = hasOwnTarget ? _attackReaction->FacingTargetObject : _attacker->GetOwnerObject();
    const int sign = Facing::GetFacingSign(target->Position().x, _combatEntity.Position().x);
    _combatEntity.Facing.SetFacingFromSign(inverse ? -sign : sign);
}

void VictimReaction::PlayHitSfx(std::string_view defaultSfx) const {
    const bool hasOwnSound = _attackReaction && !_attackReaction->HitSFX.empty();
    _combatEntity.PlaySound(hasOwnSound ? std::string_view(_attackReaction->HitSFX) : defaultSfx);
}

void VictimReaction::PlayEffects(Ref<Template> atVictim) const {
    if (_attacker && _attacker->HitVfx()) PlayFlippedHitVfx();
    if (atVictim) PlaySortedWith(_combatEntity, atVictim, _combatEntity.Position(), kVictimEffectPriority);
}

void VictimReaction::PlayFlippedHitVfx() const {
    if (_DoNotPlayHitVFX || !_attacker || IsSlammingBodyOf(_combatEntity, _attacker.As<Player>())) return;

    Ref<Template> effect = _attacker->HitVfx();
    std::optional<int> priority;
    const auto player = Ref(&_combatEntity).As<Player>();
    if (player && BodyStates::IsPlayerDeathLie(*player->Fsm) && player->_PlayerDying_vfx_hitspackWhenHit) {
        effect = player->_PlayerDying_vfx_hitspackWhenHit;
        priority = kDyingSparkPriority;
    }
    // Tested last, so the component's effect wins even over the dying player's spark, while the
    // priority of -15 set there remains.
    const auto replacement = _attacker->GetOwnerObject()->GetComponent<VFX_ReplaceHitspek>();
    if (replacement && replacement->_VfxToPlay) effect = replacement->_VfxToPlay;
    if (!effect) return;

    const Ref<SceneObject> spark = PlaySortedWith(_combatEntity, effect, _combatEntity.LastHitPosition.Get(), priority);
    const auto fighter = _attacker.As<CombatEntity>();
    const Ref<ParticleSystem> particles = spark && fighter ? spark->GetComponentInChildren<ParticleSystem>() : nullptr;
    // Only a fighter's spark is mirrored: half a turn about y when its facing sign is not
    // positive.
    if (particles) particles->GetObject().SetRotation({0, fighter->Facing.FacingSign() > 0 ? 0 : 180, 0});
}

} // namespace TVX
