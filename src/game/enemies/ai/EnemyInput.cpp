/*
 * Turns an enemy brain's intentions into button and direction state on the input it inherits from
 * CombatInput. Move stores the tilt and sets the animator's WalkBackward flag, while DoInput and
 * Jump_Max start short routines that press and release buttons over several frames. StartStuff
 * looks up the enemy that Move and HoldJump depend on, and Move calls it again while that lookup
 * has not yet succeeded.
 */
#include "game/enemies/ai/EnemyInput.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/types/Type.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/states/EnemyBodyStates.h"

namespace TVX {

REGISTER_TYPE(EnemyInput, CombatInput);

void EnemyInput::Describe(Type<EnemyInput>& /*type*/) {}

void EnemyInput::Start() {
    CombatInput::Start();
    StartStuff();
}

void EnemyInput::StartStuff() {
    mEnemy = GetComponent<EnemyEnitity>();
    if (!mEnemy) return;
    // The clip is found by a naming convention: a ClassName of Grunt looks for a clip called
    // GruntWalk.
    mWalkAnimationName = mEnemy->ClassName + "Walk";
    const Ref<Animator> animator = mEnemy->GetAnimator();
    if (animator && animator->Controller()) mAnimationClipWalk = animator->Controller()->FindClip(mWalkAnimationName);
}

void EnemyInput::Move(int nHorizontalDir, int nVerticalDir) {
    HorizontalDir = nHorizontalDir;
    VerticalDir = nVerticalDir;
    if (!mEnemy) StartStuff();
    if (!mEnemy) {
        Log::Error("EnemyInput: Cannot get the mEnemy. gameobject: {0}", GetObject().Name());
        return;
    }
    const Ref<Animator> animator = mEnemy->GetAnimator();
    if (!animator) return;
    // Written on each call that gets this far, so the flag drops again once the enemy turns round
    // or leaves its walk.
    animator->SetBool("WalkBackward", mEnemy->_AlwaysFaceTarget && IsWalkingAwayFromTarget(nHorizontalDir));
}

bool EnemyInput::IsWalkingAwayFromTarget(int nHorizontalDir) {
    if (!mEnemy->Fsm || !mEnemy->Fsm->IsCurrentState<EnemyWalk>()) return false;
    if (const Ref<CombatEntity> target = mEnemy->GetTarget()) vec3LastLocationOfTarget = target->Position();
    const float towardsTarget = vec3LastLocationOfTarget.x - mEnemy->Position().x;
    // With the target at x 2 and the enemy at x 5 the difference is -3, so direction 1 leads away;
    // direction 0 never does.
    return towardsTarget < 0 ? nHorizontalDir == 1 : nHorizontalDir == -1;
}

void EnemyInput::ToggleInput(typeOfInput kind, bool bEnable) {
    switch (kind) {
        case typeOfInput::Jump: Jump = bEnable; break;
        case typeOfInput::JumpRelease: JumpRelease = bEnable; break;
        case typeOfInput::Quick:
            if (!bEnable) {
                // Clears both, since the enemy may have entered or left interact range after the
                // press set one of them.
                Quick = InteractQuick = false;
            } else if (InInteractRange) {
                InteractQuick = true;
            } else {
                Quick = true;
            }
            break;
        case typeOfInput::Heavy: Heavy = bEnable; break;
        case typeOfInput::Special: Special = bEnable; break;
        case typeOfInput::Block: Block = bEnable; break;
        case typeOfInput::Run: Run = bEnable; break;
    }
    StopAllStandardButtonInput();
}

void EnemyInput::DoInput(typeOfInput kind, float /*duration*/, std::function<void()> FinishAttacking_Callback) {
    if (LockStandardButtonPress) return;
    StartRoutine(Press(kind, std::move(FinishAttacking_Callback)));
}

// Takes the callback by value, because the routine outlives the DoInput call that started it.
Routine EnemyInput::Press(typeOfInput kind, std::function<void()> callback) {
    ToggleInput(kind, true);
    co_await NextFrame();
    co_await NextFrame();
    ToggleInput(kind, false);
    if (callback) callback();
}

void EnemyInput::Jump_Max() {
    if (LockStandardButtonPress || CoJumpMax.IsRunning()) return;
    Jump = true;
    CoJumpMax = StartRoutine(HoldJump());
}

Routine EnemyInput::HoldJump() {
    // The body takes the press in the frame after, so the rise is watched from then on.
    do co_await NextFrame();
    while (mEnemy && mEnemy->Fsm && mEnemy->Fsm->IsCurrentState<EnemyJump>());
    Jump = false;
    JumpRelease = true;
    co_await NextFrame();
    JumpRelease = false;
    CoJumpMax = {};
}

} // namespace TVX
