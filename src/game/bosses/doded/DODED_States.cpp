/*
 * Implements the entry test, restart, movement and data checks of the steps in DODED's timeline.
 * Entering a step goes through the virtual ChangeToThisState, which rewinds the clock; a move step
 * also records where it starts, and an attack step rearms its callback. PositionAt then turns a
 * progress value into a place. This running data sits in the same object as the authored values,
 * so a step must be restarted before it is used again.
 */
#include "game/bosses/doded/DODED_States.h"

#include "engine/types/Type.h"
#include "game/hud/dialog/DialogMessage.h"

namespace TVX {

REGISTER_TYPE(DODED_State);
REGISTER_TYPE(DODED_State_Move, DODED_State);
REGISTER_TYPE(DODED_State_Attack, DODED_State_Move);

void DODED_State::Describe(Type<DODED_State>& type) {
    type.Field("StateName", &DODED_State::StateName)
        .Field("State", &DODED_State::State)
        .Field("EntryCondition", &DODED_State::EntryCondition)
        .Field("TimeInState", &DODED_State::TimeInState)
        .Field("TimeInStateTimer", &DODED_State::TimeInStateTimer)
        .Field("Damageable", &DODED_State::Damageable)
        .Field("HasGuitar", &DODED_State::HasGuitar)
        .Field("Animation", &DODED_State::Animation)
        .Field("HasEndAnimation", &DODED_State::HasEndAnimation)
        .Field("EndAnimation", &DODED_State::EndAnimation)
        .Field("TimeInStateEndAnimation", &DODED_State::TimeInStateEndAnimation)
        .Field("PlayingEndAnimation", &DODED_State::PlayingEndAnimation)
        .Field("HasDialogMessage", &DODED_State::HasDialogMessage)
        .Field("DialogType", &DODED_State::DialogType)
        .Field("DialogMessage", &DODED_State::DialogMessage)
        .Field("RandomDialogMessage", &DODED_State::RandomDialogMessage)
        .Field("RandomDialogMessageRange", &DODED_State::RandomDialogMessageRange);
}

void DODED_State::Check() {
    if (TimeInState <= 0) Source().Fail("a state of DODED's timeline needs a TimeInState above 0");
    if (Animation.empty()) Source().Fail("a state of DODED's timeline needs its Animation");
    if (HasEndAnimation && EndAnimation.empty()) Source().Fail("HasEndAnimation needs an EndAnimation");
}

void DODED_State::ChangeToThisState(Vec3 /*_position*/) {
    TimeInStateTimer = 0;
}

// With any condition other than Nothing, the player must be strictly nearer than _minDis: at 5, a
// distance of 4.9 enters and exactly 5 does not.
bool DODED_State::CanEnter(Vec3 _playerPos, Vec3 _dodedPos, float _minDis) const {
    return EntryCondition == DODED_Controller::DODEDEntityEntryConditional::Nothing ||
           glm::distance(_playerPos, _dodedPos) < _minDis;
}

void DODED_State_Move::Describe(Type<DODED_State_Move>& type) {
    type.Field("StartPosition", &DODED_State_Move::StartPosition)
        .Field("EndPosition", &DODED_State_Move::EndPosition)
        .Field("EndPositionActual", &DODED_State_Move::EndPositionActual)
        .Field("MoveCurveX", &DODED_State_Move::MoveCurveX)
        .Field("MoveCurveY", &DODED_State_Move::MoveCurveY)
        .Field("MoveCurveZ", &DODED_State_Move::MoveCurveZ);
}

// Rewinds the clock itself instead of calling the base version, so anything added to the base
// restart has to be repeated here.
void DODED_State_Move::ChangeToThisState(Vec3 _position) {
    Log::Info("Changing to DODED state:  {}", StateName);
    TimeInStateTimer = 0;
    StartPosition = _position;
}

Vec3 DODED_State_Move::PositionAt(float progress) const {
    const Vec3 along = EndPosition - StartPosition;
    return StartPosition + Vec3(along.x * MoveCurveX.Evaluate(progress), along.y * MoveCurveY.Evaluate(progress),
                                along.z * MoveCurveZ.Evaluate(progress));
}

void DODED_State_Attack::Describe(Type<DODED_State_Attack>& type) {
    type.Field("CallbackTime", &DODED_State_Attack::CallbackTime)
        .Field("CallbackName", &DODED_State_Attack::CallbackName)
        .Field("CallbackArgument", &DODED_State_Attack::CallbackArgument)
        .Field("CallbackCalled", &DODED_State_Attack::CallbackCalled);
}

void DODED_State_Attack::ChangeToThisState(Vec3 _position) {
    DODED_State_Move::ChangeToThisState(_position);
    // The flag survives from the last time the state ran, so it is cleared on each entry.
    CallbackCalled = false;
}

void DODED_State_Attack::Check() {
    DODED_State::Check();
    if (CallbackTime >= TimeInState) Source().Fail("the attack starts after its state has ended: lower CallbackTime");
}

} // namespace TVX
