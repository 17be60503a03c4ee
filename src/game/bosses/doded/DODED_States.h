#pragma once

#include <string>

#include "engine/base/Curve.h"
#include "game/bosses/doded/DODED_Controller.h"

namespace TVX {

enum class DialogTypes;

/// One step of DODED's timeline: how long it lasts, whether DODED can be hurt and holds the guitar, the clip it plays
/// and the line it says. Its clock lives in the asset, so every place in the timeline that lists it shares it.
class DODED_State : public Asset {
public:
    using Kind = DODED_Controller::DODEDEntityStates;

    static void Describe(Type<DODED_State>& type);

    /// Restarts the state where DODED stands.
    virtual void ChangeToThisState(Vec3 _position);
    bool CanEnter(Vec3 _playerPos, Vec3 _dodedPos, float _minDis) const;
    /// 1 when the state has run its time.
    float Progress() const { return TimeInState > 0 ? TimeInStateTimer / TimeInState : 1; }

    std::string StateName;
    Kind State = Kind::Idle;
    DODED_Controller::DODEDEntityEntryConditional EntryCondition =
        DODED_Controller::DODEDEntityEntryConditional::Nothing;
    float TimeInState = 1;
    float TimeInStateTimer = 0;
    bool Damageable = false;
    bool HasGuitar = true;
    /// The clip played on the body when the state is entered.
    std::string Animation;
    bool HasEndAnimation = false;
    std::string EndAnimation;
    float TimeInStateEndAnimation = 0;
    bool PlayingEndAnimation = false;
    bool HasDialogMessage = false;
    DialogTypes DialogType{};
    int DialogMessage = 0;
    bool RandomDialogMessage = false;
    /// Both ends included; the draw is truncated.
    Vec2 RandomDialogMessageRange;

protected:
    void Check() override;
};

/// A state in which DODED travels from where it began to its end point, each axis along its own curve.
class DODED_State_Move : public DODED_State {
public:
    static void Describe(Type<DODED_State_Move>& type);

    void ChangeToThisState(Vec3 _position) override;
    /// Where the curves put DODED at this progress, which is not clamped.
    Vec3 PositionAt(float progress) const;

    Vec3 StartPosition;
    Vec3 EndPosition;
    /// A copy of a chosen destination, for inspection.
    Vec3 EndPositionActual;
    Curve MoveCurveX;
    Curve MoveCurveY;
    Curve MoveCurveZ;
};

/// A move state that starts one of the controller's attacks, by name, once its clock reaches the callback time.
class DODED_State_Attack : public DODED_State_Move {
public:
    static void Describe(Type<DODED_State_Attack>& type);

    void ChangeToThisState(Vec3 _position) override;

    float CallbackTime = 0;
    std::string CallbackName;
    std::string CallbackArgument;
    bool CallbackCalled = false;

protected:
    void Check() override;
};

} // namespace TVX
