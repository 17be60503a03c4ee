#pragma once

#include "game/combat/moves/ComboCondition.h"

namespace TVX {

class MoveDescription;

/// The fighter's foe lies within reach of a ground hit and can still take one.
class EnemyLieCondition : public ComboCondition {
public:
    static void Describe(Type<EnemyLieCondition>& type);
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;

    /// In x and z, both ends included.
    Vec3 Tolerance{0.4f, 0, 0.2f};
};

/// An enemy has been told to attack as soon as it stands idle, or else has not.
class ForceAttackOnIdleCondition : public ComboCondition {
public:
    static void Describe(Type<ForceAttackOnIdleCondition>& type);
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;

    bool _IsForceAttackOnIdleCondition = false;
};

/// The fighter holds its victim from the front, or else from behind.
class IsMasterIdleFrontCondition : public ComboCondition {
public:
    static void Describe(Type<IsMasterIdleFrontCondition>& type);
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;

    bool IsGrabFront = false;
};

/// A player stands over the other player, who lies dying.
class NextToDyingPlayerCondition : public ComboCondition {
public:
    static void Describe(Type<NextToDyingPlayerCondition>& type);
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;

    Vec3 Tolerance{0.4f, 0, 0.2f};
};

/// A summoned assist has landed and has not been hit since.
class RecruitJumpInFinishCondition : public ComboCondition {
public:
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;
};

/// The fighter's body has spent a while in its state after a given move.
class TimePassedSinceThisAsPreviousMoveCondition : public ComboCondition {
public:
    static void Describe(Type<TimePassedSinceThisAsPreviousMoveCondition>& type);
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;

    /// The answer when the previous move is another one, or either is missing.
    bool _ReturnValueIfNotPreviousMove = true;
    Ref<MoveDescription> _MoveDescription_ToCompareWith;
    /// In seconds.
    float _TimePassed = 0.5f;
};

} // namespace TVX
