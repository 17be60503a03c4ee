/*
 * Picks the body state a fighter goes to next from its stun, its contact with the ground and the
 * buttons held on its pad. There is one decision for a landing and one for an action that ends on
 * the ground; the second settles a stun before it reads the pad. In both, the first test that
 * holds wins, so the order of the tests is the priority of the states.
 */
#include "game/enemies/states/EnemyStates.h"

#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/input/Rumble.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/Player.h"
#include "game/space/navigation/EnemyNavMeshAgent.h"

namespace TVX {

Ref<EnemyEnitity> EnemyStates::Enemy() const {
    return Owner().As<EnemyEnitity>();
}

Ref<EnemyInput> EnemyStates::Input() const {
    const Ref<EnemyEnitity> enemy = Enemy();
    return enemy ? enemy->CombatInput.As<EnemyInput>() : nullptr;
}

EnemyEnitity& EnemyStates::Self() const {
    return *Enemy();
}

// The suffix follows the class name with nothing between them: a class name of Thug and the suffix
// Jump give ThugJump.
std::string EnemyStates::EnterAnim() const {
    const std::string_view suffix = AnimSuffix();
    return suffix.empty() ? std::string() : Self().ClassName + std::string(suffix);
}

// The pad is unlocked before the early return, so a state without an entry animation starts
// unlocked too. A state that wants the lock must call LockPad after this base entry, or the lock
// is cleared again.
void EnemyStates::OnEnter() {
    if (const Ref<EnemyInput> input = Input()) input->LockStandardButtonPress = false;
    const std::string anim = EnterAnim();
    if (anim.empty()) return;
    EnemyEnitity& enemy = Self();
    enemy.PlayAnimation(anim, 0);
    enemy.EntityPhysics.ApplyGravity = true;
    enemy._DoNotAttemptToBlock = true;
    SetAnimationForOneHandedWeapon(EnterAnim_Weapon());
}

void EnemyStates::OnExit() {
    if (const Ref<EnemyInput> input = Input()) input->LockStandardButtonPress = false;
    Self().DisableGroundControl();
    Self()._DoNotAttemptToBlock = true;
}

void EnemyStates::SetAnimationForOneHandedWeapon(std::string_view szActionType) const {
    if (Self().IsCarryingPickupObject()) Self().SetAnimationForWeapon(szActionType);
}

void EnemyStates::JumpFallUpdate(bool IgnoreSuperJump) const {
    EnemyEnitity& enemy = Self();
    if (!enemy.IsGrounded) return;
    enemy.SpawnLandVFX();
    // ChangeStateAfterLanded may have chosen a state itself; going on from here would request a
    // second one over it.
    if (enemy.ChangeStateAfterLanded()) return;
    if (enemy.IsSuperJump() && !IgnoreSuperJump) return ChangeState<EnemySuperJumpEnd>();

    if (enemy.mNavMeshAgent) enemy.mNavMeshAgent->ResetPath();
    const CombatInput& pad = *enemy.CombatInput;
    if (pad.Block) return ChangeState<EnemyBlock>();
    if (enemy.CanWalk()) return ChangeState<EnemyWalk>();
    ChangeState<EnemyIdle>();
}

void EnemyStates::SetOnGroundNextState() const {
    EnemyEnitity& enemy = Self();
    if (!enemy.IsGrounded) return;
    if (StunAndBeggingPreamble()) return;
    const CombatInput& pad = *enemy.CombatInput;
    if (pad.Block) return ChangeState<EnemyBlock>();
    // Must come before the plain jump, which would otherwise take this press as well.
    if (pad.Jump && enemy.IsSuperJump()) return ChangeState<EnemySuperJumpStart>();
    if (pad.Jump) return ChangeState<EnemyJump>();
    if (pad.Run) return ChangeState<EnemyRun>();
    if (enemy.CanWalk()) return ChangeState<EnemyWalk>();
    ChangeState<EnemyIdle>();
}

void EnemyStates::CarryOn() const {
    if (!Self().Fsm->GetNextState().empty()) return;
    if (IsGrounded()) return SetOnGroundNextState();
    ChangeState<EnemyFall>();
}

// True means that a state has been requested, so the caller must return without asking for
// another. A forced stun goes to groggy without the begging test; a pending one goes through it.
bool EnemyStates::StunAndBeggingPreamble() const {
    EnemyEnitity& enemy = Self();
    if (enemy.Stun.IsForced()) {
        EnterGroggyState();
        return true;
    }
    if (!enemy.Stun.StunPending()) return false;
    if (CanGoToBeggingState()) {
        ChangeState<EnemyBegging>();
        enemy.EnterBegging();
    } else {
        EnterGroggyState();
    }
    return true;
}

void EnemyStates::EnterGroggyState() const {
    ChangeState<EnemyGroggy>();
    Self()._begging = false;
    Self().EnterGroggy();
}

bool EnemyStates::CanGoToBeggingState() const {
    EnemyEnitity& enemy = Self();
    if (enemy.IsBoss()) return false;
    if (enemy.Variations.GetVariationSelected() == CharacterVariationTypes::Special) return false;
    // Placed after the boss and Special tests, so the tweak cannot make those beg, but before
    // _WillNotBeg, which it overrides.
    if (GameplayTweaks::instance()->DefaultToBegging) return true;
    if (enemy._WillNotBeg) return false;
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    if (!registry || !enemy.Team) return false;
    const TeamType team = enemy.Team->TeamType;
    if (!ScreenLock::Instance()) return registry->LastEnemyInScene(team);
    // Under a screen lock, a list of one fighter passes and a list of two does not.
    return registry->GetListOfCombatEntity(team).size() < 2;
}

void EnemyStates::RumblePlayerController(Ref<RumbleAttachmentData> rumbleData) const {
    const SharedDamageInfo& info = Self().VictimReaction.GetAttackDamageInfo();
    // Without damage info, or with an attacker that is not a player, nobody's controller rumbles.
    const Ref<Player> player = info ? info->Attacker.As<Player>() : nullptr;
    if (player) Rumble::RumbleController(player->PlayerID(), rumbleData);
}

void EnemyStates::LockPad() const {
    if (const Ref<EnemyInput> input = Input()) input->LockStandardButtonPress = true;
}

bool EnemyStates::IsAnimFinished() const {
    return Self().IsAnimFinished();
}

bool EnemyStates::IsGrounded() const {
    return Self().IsGrounded;
}

} // namespace TVX
