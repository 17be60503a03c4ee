#pragma once

#include <functional>
#include <string>

#include "game/core/input/CombatInput.h"

namespace engine {
class AnimationClip;
} // namespace engine

namespace TVX {

class EnemyEnitity;

/// An enemy's virtual pad. Its brain tilts the directions and presses the buttons, and its body states and combo
/// lists read them as a player's states read a real pad, so the brain never moves the body itself.
class EnemyInput : public CombatInput {
public:
    enum class typeOfInput { Jump, JumpRelease, Quick, Heavy, Special, Block, Run };

    static void Describe(Type<EnemyInput>& type);

    /// Tilts both directions, and tells the walk whether it goes backwards.
    void Move(int nHorizontalDir, int nVerticalDir);
    /// A locked pad lets only Run through.
    void ToggleInput(typeOfInput kind, bool bEnable);
    void DoBlock(bool bEnable) { Block = bEnable; }
    /// Presses the button for two frames whatever the duration, which the attack states' timing relies on. A locked
    /// pad drops the press, and the callback with it.
    void DoInput(typeOfInput kind, float duration, std::function<void()> FinishAttacking_Callback = {});
    /// Holds jump for the whole rise, which gives the body its full jump.
    void Jump_Max();
    bool IsHoldingJump() const { return CoJumpMax.IsRunning(); }
    void StartStuff();

    Ref<EnemyEnitity> mEnemy;
    Ref<AnimationClip> mAnimationClipWalk;
    std::string mWalkAnimationName;
    /// Where the target last was, for when it has gone.
    Vec3 vec3LastLocationOfTarget;

private:
    void Start() override;

    Routine Press(typeOfInput kind, std::function<void()> callback);
    Routine HoldJump();
    bool IsWalkingAwayFromTarget(int nHorizontalDir);

    RoutineHandle CoJumpMax;
};

} // namespace TVX
