#include "game/combat/hits/DamageInfo.h"

#include "engine/assets/Template.h"
#include "engine/types/Type.h"

namespace TVX {

void AttackReaction::Describe(Type<AttackReaction>& type) {
    type.Field("ReactionType", &AttackReaction::ReactionType)
        .Field("PushImpulse", &AttackReaction::PushImpulse)
        .Field("HorizontalDrag", &AttackReaction::HorizontalDrag)
        .Field("GravityScale", &AttackReaction::GravityScale)
        .Field("ForceFacing", &AttackReaction::ForceFacing)
        .Field("FlippedFacing", &AttackReaction::FlippedFacing)
        .Field("FacingTargetObject", &AttackReaction::FacingTargetObject)
        .Field("VFXPlayAtVictim", &AttackReaction::VFXPlayAtVictim)
        .Field("HitSFX", &AttackReaction::HitSFX);
}

AttackReaction AttackReaction::Copy() const {
    AttackReaction copy = *this;
    copy.FacingTargetObject = nullptr;
    return copy;
}

void AttackReaction::MakeSureInAirReactionIsKBSW() {
    using enum TVX::ReactionType;
    const bool suitsTheAir = ReactionType == Blownback || ReactionType == Slammed || ReactionType == Whiff ||
                             ReactionType == Blownback_WallBounceHigh;
    if (!suitsTheAir) ReactionType = Knockdown;
}

void DamageInfo::Describe(Type<DamageInfo>& type) {
    type.Field("DamageAmount", &DamageInfo::DamageAmount)
        .Field("StunAmount", &DamageInfo::StunAmount)
        .Field("_DamageAmountOverrideIndex", &DamageInfo::_DamageAmountOverrideIndex)
        .Field("ForceStun", &DamageInfo::ForceStun)
        .Field("DoNotCauseDominoEffect", &DamageInfo::DoNotCauseDominoEffect)
        .Field("DoNotHurtPlayerInHitState", &DamageInfo::DoNotHurtPlayerInHitState)
        .Field("_ToRevivePlayer", &DamageInfo::_ToRevivePlayer)
        .Field("StandReaction", &DamageInfo::StandReaction)
        .Field("InAirReaction", &DamageInfo::InAirReaction)
        .Field("GroundedReaction", &DamageInfo::GroundedReaction)
        .Field("InPuppetReaction", &DamageInfo::InPuppetReaction);
}

SharedDamageInfo DamageInfo::Get(Ref<IAttacking> attacker) {
    Attacker = attacker;
    return shared_from_this();
}

SharedDamageInfo DamageInfo::Clone() const {
    auto clone = std::make_shared<DamageInfo>(Attacker, DamageAmount, StunAmount);
    clone->DoNotCauseDominoEffect = DoNotCauseDominoEffect;
    clone->StandReaction = StandReaction.Copy();
    clone->InAirReaction = InAirReaction.Copy();
    clone->GroundedReaction = GroundedReaction.Copy();
    clone->InPuppetReaction = InPuppetReaction.Copy();
    return clone;
}

} // namespace TVX
