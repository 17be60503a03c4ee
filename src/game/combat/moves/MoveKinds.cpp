/*
 * Ties the names of settings to the members of six special kinds of move, so that a move's data
 * can fill them in. Each kind registers with MoveDescription as its base and describes only the
 * fields that it adds. There is no logic here: the defaults stand in the class definitions, and a
 * new setting needs both a member there and a line here.
 */
#include "game/combat/moves/MoveKinds.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(ChargeMoveDescription, MoveDescription);

void ChargeMoveDescription::Describe(Type<ChargeMoveDescription>& type) {
    // The strings are plain literals that the compiler does not tie to the members. Renaming a
    // member therefore leaves its string as it was, and changing a string changes the name that
    // data has to use.
    type.Field("YVelocity", &ChargeMoveDescription::YVelocity)
        .Field("AttackDuration", &ChargeMoveDescription::AttackDuration)
        .Field("ChargeSpeed", &ChargeMoveDescription::ChargeSpeed)
        .Field("BreakSpeed_X", &ChargeMoveDescription::BreakSpeed_X)
        .Field("OverrideGravityScale", &ChargeMoveDescription::OverrideGravityScale)
        .Field("OverideAnimationCurveEndHeight", &ChargeMoveDescription::OverideAnimationCurveEndHeight)
        .Field("OverrideAnimationCurve", &ChargeMoveDescription::OverrideAnimationCurve)
        .Field("StopWhenVelocityIsBelow", &ChargeMoveDescription::StopWhenVelocityIsBelow)
        .Field("StopWhenTimePassed", &ChargeMoveDescription::StopWhenTimePassed)
        .Field("HasEndingAnimation", &ChargeMoveDescription::HasEndingAnimation);
}

REGISTER_TYPE(JumpMoveDescription, MoveDescription);

void JumpMoveDescription::Describe(Type<JumpMoveDescription>& type) {
    // A setting that nothing fills in keeps its initial value from the class. For Velocity that is
    // 1 along x and 9.8 downwards, not zero, so a move meant to hang still has to say so.
    type.Field("HoldLastAttackFrame", &JumpMoveDescription::HoldLastAttackFrame)
        .Field("ToFallStateAfterAnimation", &JumpMoveDescription::ToFallStateAfterAnimation)
        .Field("ApplyGravityScale", &JumpMoveDescription::ApplyGravityScale)
        .Field("AllowAirControl", &JumpMoveDescription::AllowAirControl)
        .Field("AirControl_ZeroVelocity", &JumpMoveDescription::AirControl_ZeroVelocity)
        .Field("Velocity", &JumpMoveDescription::Velocity)
        .Field("UseLandingAnimation", &JumpMoveDescription::UseLandingAnimation)
        .Field("ZoneInAtPlayers", &JumpMoveDescription::ZoneInAtPlayers)
        .Field("ZoneInAtPlayerSpeed", &JumpMoveDescription::ZoneInAtPlayerSpeed)
        .Field("ForceTurnaround", &JumpMoveDescription::ForceTurnaround)
        .Field("FollowUpAttackAfterLanding", &JumpMoveDescription::FollowUpAttackAfterLanding)
        .Field("UseJumpFallUpdate", &JumpMoveDescription::UseJumpFallUpdate)
        .Field("ToIdleStateAfterAnimation", &JumpMoveDescription::ToIdleStateAfterAnimation)
        .Field("HaveAirThrow", &JumpMoveDescription::HaveAirThrow);
}

REGISTER_TYPE(ThrowMoveDescription, MoveDescription);

void ThrowMoveDescription::Describe(Type<ThrowMoveDescription>& type) {
    // Some settings come as a switch and a value: _VelocityToAdd is paired with _AddVelocity,
    // which starts out false, so data that wants the push should set both.
    type.Field("SlaveMoveName", &ThrowMoveDescription::SlaveMoveName)
        .Field("_DamageToSlaveOnThrowLaunch", &ThrowMoveDescription::_DamageToSlaveOnThrowLaunch)
        .Field("GrabHit", &ThrowMoveDescription::GrabHit)
        .Field("_PauseGravity", &ThrowMoveDescription::_PauseGravity)
        .Field("_SlaveScreenShakeWhenHitGround", &ThrowMoveDescription::_SlaveScreenShakeWhenHitGround)
        .Field("_AddVelocity", &ThrowMoveDescription::_AddVelocity)
        .Field("_VelocityToAdd", &ThrowMoveDescription::_VelocityToAdd)
        .Field("_CanChangeDirection", &ThrowMoveDescription::_CanChangeDirection)
        .Field("_CanChangeDirection_Reverse", &ThrowMoveDescription::_CanChangeDirection_Reverse)
        .Field("_ReverseFacingAfterThrow", &ThrowMoveDescription::_ReverseFacingAfterThrow)
        .Field("_ReverseThrowDirectionOnIdleMovement", &ThrowMoveDescription::_ReverseThrowDirectionOnIdleMovement)
        .Field("_OffsetAfterThrow", &ThrowMoveDescription::_OffsetAfterThrow);
}

REGISTER_TYPE(WallJumpMoveDescription, MoveDescription);

void WallJumpMoveDescription::Describe(Type<WallJumpMoveDescription>& type) {
    // The two walls have separate switches, with the back wall on and the front wall off at first.
    // Choosing the front wall alone takes two settings: JumpToFrontWall on and JumpToBackWall off.
    type.Field("JumpToBackWall", &WallJumpMoveDescription::JumpToBackWall)
        .Field("JumpToFrontWall", &WallJumpMoveDescription::JumpToFrontWall)
        .Field("DistanceCheck_x", &WallJumpMoveDescription::DistanceCheck_x)
        .Field("WallHight", &WallJumpMoveDescription::WallHight)
        .Field("DurationToWall", &WallJumpMoveDescription::DurationToWall);
}

REGISTER_TYPE(VeduzoSpecialMoveDescription, MoveDescription);

void VeduzoSpecialMoveDescription::Describe(Type<VeduzoSpecialMoveDescription>& type) {
    // This SpecialMove is the class's own enum. Roveru's class has a field of the same name with a
    // different enum, so equal numbers mean different attacks: 0 is RabbitMirage here and
    // TeleportOut_Normal there.
    type.Field("SpecialMoveToPerform", &VeduzoSpecialMoveDescription::SpecialMoveToPerform);
}

REGISTER_TYPE(RoveruSpecialMoveDescription, MoveDescription);

void RoveruSpecialMoveDescription::Describe(Type<RoveruSpecialMoveDescription>& type) {
    // MAX_VALUE closes this enum with the value 12, one past WormChi_End, and names no attack. A
    // new attack belongs before it so that it stays the end mark.
    type.Field("SpecialMoveToPerform", &RoveruSpecialMoveDescription::SpecialMoveToPerform);
}

} // namespace TVX
