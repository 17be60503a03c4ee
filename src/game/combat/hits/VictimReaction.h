#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/combat/hits/DamageInfo.h"

namespace TVX {

class CombatEntity;

/// Chooses how a fighter reacts to a hit, and keeps that choice for its reaction states to read.
class VictimReaction {
public:
    enum class StateWhenAttack { PuppetSlave, Air, LieDown, Stand };

    explicit VictimReaction(CombatEntity& victim) : _combatEntity(victim) {}

    void DoReaction(const SharedDamageInfo& info, bool playAudio, bool playHitspeck);
    /// The silent reaction to a fatal hit, which always floors the victim.
    void DoReaction_Defeated(const SharedDamageInfo& info);
    /// Whether that hit would pass through the victim as it is now.
    bool WhiffCheck(const SharedDamageInfo& info) const;
    void OnUpdate(float fTimeDelta);

    // The swings taken since the victim last got up.
    void SetHitId(int id) { lstAttackerHitID.push_back(id); }
    bool HasBeenHitByAttackerMoveId(int id) const { return Contains(lstAttackerHitID, id); }
    const std::vector<int>& GetListHitID() const { return lstAttackerHitID; }
    void ClearHitID() { lstAttackerHitID.clear(); }

    // The last hit. The record and the reaction are null before the first.
    const std::shared_ptr<AttackReaction>& GetAttackReaction() const { return _attackReaction; }
    void SetAttackReaction(std::shared_ptr<AttackReaction> reaction) { _attackReaction = std::move(reaction); }
    const SharedDamageInfo& GetAttackDamageInfo() const { return _attackDamageInfo; }
    void OverrideAttackerDamageInfo(SharedDamageInfo info) { _attackDamageInfo = std::move(info); }
    Ref<IAttacking> Attacker() const { return _attacker; }
    ReactionType GetReactionType(bool bIncludeBlownbackWallBounce = false) const;
    bool ShouldMoveWithAttacker() const { return _attackReaction && PushImpulse() == Vec2(); }
    Vec2 PushImpulse() const { return _attackReaction ? _attackReaction->PushImpulse : Vec2(); }
    float GravityScale() const { return _attackReaction ? _attackReaction->GravityScale : 1; }
    float HorizontalDrag() const {
        return _attackReaction ? _attackReaction->HorizontalDrag : AttackReaction::kKeepOwnDrag;
    }
    bool ForcedFacing() const { return _attackReaction && _attackReaction->ForceFacing; }
    bool FlippedForcedFacing() const { return ForcedFacing() && _attackReaction->FlippedFacing; }

    /// Launches the victim backwards, so turn it first.
    void ApplyImpulse();
    void FaceAttacker(bool inverse = false);
    void PlayHitSfx(std::string_view defaultSfx) const;
    void PlayFlippedHitVfx() const;

    bool _DoNotPlayHitVFX = false;
    bool bDoReaction_Defeated_PlayVFX = true;
    /// Wraps at 10 s.
    float fTimeSinceLastHit = 0;
    StateWhenAttack _StateWhenAttack = StateWhenAttack::PuppetSlave;

private:
    void Remember(const SharedDamageInfo& info);
    void Choose(StateWhenAttack situation);
    StateWhenAttack Situation() const;
    void PlayEffects(Ref<Template> atVictim) const;

    CombatEntity& _combatEntity;
    std::shared_ptr<AttackReaction> _attackReaction;
    SharedDamageInfo _attackDamageInfo;
    Ref<IAttacking> _attacker;
    std::vector<int> lstAttackerHitID;
};

} // namespace TVX
