#pragma once

#include <string>

#include "game/combat/moves/ComboCondition.h"

namespace TVX {

enum class ComboInputs { Quick, Heavy, Special, BackAttack, Jump };
enum class InputDirectionModifier { None, Forward, Back, Up, Down };

/// A button was pressed in this frame, perhaps with a direction held.
class InputCondition : public ComboCondition {
public:
    static void Describe(Type<InputCondition>& type);
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;

    TVX::ComboInputs ComboInputs = TVX::ComboInputs::Quick;
    InputDirectionModifier DirectionModifier = InputDirectionModifier::None;
};

/// A player has learned the move.
class MoveUnlockedCondition : public ComboCondition {
public:
    static void Describe(Type<MoveUnlockedCondition>& type);
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;

    std::string _moveName;
};

/// The fighter is on the ground, or else in the air.
class OnGroundCondition : public ComboCondition {
public:
    static void Describe(Type<OnGroundCondition>& type);
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;

    bool _onGround = false;
};

/// Veduzo is changing form, or else is not.
class PhaseChangeCondition : public ComboCondition {
public:
    static void Describe(Type<PhaseChangeCondition>& type);
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;

    bool isPhaseChanging = false;
};

/// The animation that the fighter last asked for has played to its end.
class AnimFinishedCondition : public ComboCondition {
public:
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;
};

/// The current move has landed.
class ContinueIfHitCondition : public ComboCondition {
public:
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;
};

/// A foe is within reach.
class ContinueIfNearOtherTeam : public ComboCondition {
public:
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;
};

/// The fighter is of a kind that looks out for foes within reach.
class ContinueIfCheckForNearbyOtherTeamsIsOn : public ComboCondition {
public:
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;
};

/// An enemy may attack as it gets up, and has a foe within reach.
class ContinueIfCheckForNearbyOtherTeamsIsOn_GetUpAttack : public ComboCondition {
public:
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;
};

/// The fighter is dodging. Passing uses the dodge up.
class DodgeCondition : public ComboCondition {
public:
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;
};

/// Never holds; it switches a follow-up off.
class FailCondition : public ComboCondition {
public:
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;
};

/// A state has asked for the end of the animation.
class ForcePlayEndingAnimationSetCondition : public ComboCondition {
public:
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;
};

/// A player has more special meter than the follow-up costs, or need not pay.
class HasSpecialMeter : public ComboCondition {
public:
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;
};

/// The leap to a wall has arrived.
class JumpToWallPercentFinishCondition : public ComboCondition {
public:
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;
};

/// The fighter holds another.
class PuppetMasterCondition : public ComboCondition {
public:
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;
};

/// A player has let go of the special button.
class SpecialButtonReleaseCondition : public ComboCondition {
public:
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;
};

} // namespace TVX
