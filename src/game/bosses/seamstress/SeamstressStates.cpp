/*
 * Runs the boss's reactions, falls, stun and defeat as a chain of states, which hand over through
 * ChangeState when a clip ends, a timer runs out or she reaches the ground. A blow that brings her
 * down leads through hanging, falling, landing and getting up to the dazed state, which starts the
 * needle cyclone. With no stamina left she goes from the ground through lying and getting up to
 * the defeat pose instead. The states share the entity's physics, stamina and victim reaction, and
 * the controller's fight flags.
 */
#include "game/bosses/seamstress/SeamstressStates.h"

#include <array>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "game/bosses/seamstress/SeamstressController.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/combat/moves/MoveDescription.h"
#include "game/hud/announcer/UI_BossFightAnnouncer.h"

namespace TVX {
namespace {

constexpr Vec3 kFallGravity{0, -9.8f, 0};
constexpr float kStillSpeed = 0.1f;
constexpr float kLieSeconds = 1;
// A beaten boss stays down half a second longer before SeamstressGetup sends her on to the defeat.
constexpr float kLieSecondsBeaten = 1.5f;

// The size is written out: a name too many fails to compile, while a name too few leaves an empty
// view at the end. Clips named in the header's constants are repeated here, so change both
// together.
constexpr std::array<std::string_view, 19> kClips{
    "idle",
    "move",
    "move_AfterCyclone",
    "laugh",
    "conjure_start",
    "conjure_stop",
    "needlehunter",
    "needlecyclone",
    "gethitfloating_base",
    "gethit_falling",
    "gethitfloating_landing",
    "gethitfloating_getup",
    "standingdazed",
    "defeat_start",
    "defeat_loop",
    "RidozeFall",
    "SeamstressDefeatStart",
    "SeamstressDefeatLoop",
    "SeamstressTauntAfterAllPlayerDeath_Start",
};

// Dereferences the controller without a check, so the boss must have one before a state that calls
// this is entered.
SeamstressController& Director(const SeamstressEnitity& boss) {
    return *boss.seamstressController;
}

} // namespace

std::span<const std::string_view> SeamstressClips() {
    return kClips;
}

// Hits

void SeamstressGetHit::TakeHit() {
    // SeamstressGetHit and SeamstressKnockdown call this on entry, and SeamstressBlownback reaches
    // it through the inherited OnEnter.
    TVX::SeamstressEnitity& boss = Boss();
    TVX::VictimReaction& reaction = boss.VictimReaction;
    // Kept in a member because OnUpdate still needs the type when the clip has ended.
    _reactionType = reaction.GetReactionType(true);
    Log::Info("ReactionType = {0}", static_cast<int>(_reactionType));
    _reactionDescription = boss.GetReactionDescription(_reactionType);
    // A reaction without a description or an animation loses its clip but still turns and pushes
    // her.
    if (_reactionDescription && _reactionDescription->Animation)
        boss.PlayAnimation(_reactionDescription->Animation->Name(), 0);
    if (reaction.ForcedFacing()) reaction.FaceAttacker(reaction.FlippedForcedFacing());
    // A victim that is carried along with its attacker gets no push of its own.
    if (!reaction.ShouldMoveWithAttacker()) reaction.ApplyImpulse();
}

void SeamstressGetHit::OnEnter() {
    TakeHit();
}

void SeamstressGetHit::OnUpdate() {
    if (!Boss().IsAnimFinished()) return;
    // A slam leaves her lying; the other reactions let SetOnGroundNextState choose what follows.
    if (_reactionType == ReactionType::Slammed) return ChangeState<SeamstressLie>(-1);
    SetOnGroundNextState();
}

void SeamstressGetHit_InAir::OnEnter() {
    // Unlike TakeHit, this turns and pushes her on every blow, without asking about forced facing
    // or moving with the attacker.
    TVX::SeamstressEnitity& boss = Boss();
    TVX::VictimReaction& reaction = boss.VictimReaction;
    const ReactionType type = reaction.GetReactionType(true);
    // In the air she only reels, however hard the blow.
    _reactionType = type == ReactionType::Normal || type == ReactionType::Medium ? type : ReactionType::Heavy;
    Log::Info("ReactionType = {0}", static_cast<int>(_reactionType));
    // The lookup uses the narrowed type, so a Slammed blow fetches the description for Heavy.
    _reactionDescription = boss.GetReactionDescription(_reactionType);
    if (_reactionDescription && _reactionDescription->Animation)
        boss.PlayAnimation(_reactionDescription->Animation->Name(), 0);
    reaction.FaceAttacker(reaction.FlippedForcedFacing());
    reaction.ApplyImpulse();
}

void SeamstressGetHit_InAir::OnUpdate() {
    if (Boss().IsAnimFinished()) ChangeState<SeamstressIdle>(-1);
}

void SeamstressGetHit_InAir::OnExit() {
    // Done on exit rather than at the end of the clip, so that leaving early for another state
    // also closes the reaction.
    Boss().FinishHitReaction();
}

void SeamstressGetHit_Air_DuringBulletHell::OnEnter() {
    // TakeHit is not called, so no reaction clip is chosen and no impulse applied here. The update
    // is overridden to do nothing, so the end of a clip does not move her on.
    TVX::SeamstressEnitity& boss = Boss();
    boss.GetHitStart_Functions();
    boss.VictimReaction.FaceAttacker(boss.VictimReaction.FlippedForcedFacing());
}

void SeamstressBlownback::OnUpdate() {
    // The push from TakeHit carries her until her sideways speed has died down. The absolute value
    // covers both directions: at -0.08 she lies down, at -0.5 she still slides.
    if (std::abs(Boss().EntityPhysics.Velocity.x) <= kStillSpeed) ChangeState<SeamstressLie>(-1);
}

void SeamstressKnockdown::OnEnter() {
    TakeHit();
    TVX::SeamstressEnitity& boss = Boss();
    // Read before the next line replaces it; the fall in OnFixedUpdate is worked out from this
    // value.
    _oldGravityScale = boss.EntityPhysics.GravityScale();
    boss.EntityPhysics.SetGravityScale(boss.VictimReaction.GravityScale());
}

void SeamstressKnockdown::OnFixedUpdate() {
    TVX::SeamstressEnitity& boss = Boss();
    // While she rises, the reaction's own gravity scale stays in force.
    if (boss.EntityPhysics.Velocity.y > 0) return;
    if (!boss.IsGrounded) {
        // On the way down she falls at twice the saved scale: a saved 1 becomes 2. The result
        // comes from the saved value and not from the current one, so repeating it each step does
        // not double it again. A reaction scale equal to the saved one is left as it is.
        if (boss.EntityPhysics.GravityScale() != _oldGravityScale)
            boss.EntityPhysics.SetGravityScale(_oldGravityScale * 2);
        return;
    }
    ChangeState<SeamstressLie>(-1);
}

void SeamstressIdle::OnUpdate() {
    // Asked on each update, so a fall that was interrupted is picked up again as soon as she is
    // back in idle.
    if (const Ref<SeamstressController> fight = Boss().seamstressController) fight->ResumeAFallCutShort();
}

// Down and up again

void SeamstressLie::OnEnter() {
    SeamstressNamedState::OnEnter();
    _lieTimer = Boss().Stamina() <= 0 ? kLieSecondsBeaten : kLieSeconds;
}

void SeamstressLie::OnFixedUpdate() {
    _lieTimer -= Time::FixedDeltaTime();
    if (_lieTimer <= 0) ChangeState<SeamstressGetup>(-1);
}

void SeamstressGetup::OnUpdate() {
    if (!Boss().IsAnimFinished()) return;
    // Stamina is checked after the clip, so a beaten boss still gets up before her defeat starts.
    if (Boss().Stamina() <= 0) return ChangeState<SeamstressBoss_DefeatStart>(-1);
    ChangeState<SeamstressStandingDazed>(-1);
}

void SeamstressDefeat_start::OnEnter() {
    SeamstressNamedState::OnEnter();
    Boss().TurnOffHurtBox();
}

void SeamstressDefeat_start::OnUpdate() {
    if (Boss().IsAnimFinished()) ChangeState<SeamstressDefeat_loop>(-1);
}

void SeamstressStandingDazed::OnEnter() {
    SeamstressNamedState::OnEnter();
    // Cleared on entry, so each new daze can lead to one more cyclone.
    bDoAttack = false;
    mSeamstressController = Boss().seamstressController;
}

void SeamstressStandingDazed::OnUpdate() {
    // Waits while the stun lasts. Without a controller she simply stays dazed.
    if (bDoAttack || !mSeamstressController || mSeamstressController->bStunned) return;
    mSeamstressController->DoNeedleCycloneAttack();
    bDoAttack = true;
}

void SeamstressFall::OnEnter() {
    SeamstressNamedState::OnEnter();
    Vec3& velocity = Boss().EntityPhysics.Velocity;
    // Cuts off a rise but keeps a fall: 3 becomes 0, while -3 stays.
    if (velocity.y > 0) velocity.y = 0;
}

void SeamstressAttack::OnEnter() {
    TVX::SeamstressEnitity& boss = Boss();
    // Without a current move no clip is started, and OnUpdate goes by whatever animation is
    // already playing.
    if (const Ref<MoveDescription> move = boss.CurrentMove()) boss.PlayAnimation(move->MoveName(), 0);
    boss.EntityPhysics.ApplyGravity = true;
}

void SeamstressAttack::OnUpdate() {
    if (Boss().IsAnimFinished()) SetOnGroundNextState();
}

// Defeat

void SeamstressBoss_DefeatStart::OnEnter() {
    SeamstressNamedState::OnEnter();
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    // Without a registry the defeat clip still plays; just the fighters are left as they were.
    if (!registry) return;
    for (const Ref<CombatEntity>& fighter : registry->GetListOfCombatEntity(TeamType::Enemy)) {
        // Fighters on the enemy team that are not an EnemyEnitity fail the cast and are skipped.
        if (const auto enemy = fighter.As<EnemyEnitity>()) enemy->SetAIChangeState(false);
    }
    for (const Ref<CombatEntity>& player : registry->GetListOfPlayers(false)) {
        if (player) player->mCannotGetHit = true;
    }
}

void SeamstressBoss_DefeatStart::OnUpdate() {
    if (Boss().IsAnimFinished()) ChangeState<SeamstressBoss_DefeatLoop>(-1);
}

void SeamstressBoss_DefeatLoop::OnEnter() {
    SeamstressNamedState::OnEnter();
    // Replaces the header's default with the delay set on the entity.
    fTimeUntilPlayPortrait = Boss()._TimeDuringDefeatLoopToPlayExitOutro;
}

void SeamstressBoss_DefeatLoop::OnUpdate() {
    if (bPlayPortrat) return;
    fTimeUntilPlayPortrait -= Time::DeltaTime();
    if (fTimeUntilPlayPortrait > 0) return;
    // Set before the call, so the portraits are forced once however long the pose lasts.
    bPlayPortrat = true;
    UI_BossFightAnnouncer::ForcePortraits();
}

// The fall

void SeamstressGetHit_HitInAirToFall::OnEnter() {
    SeamstressNamedState::OnEnter();
    TVX::SeamstressEnitity& boss = Boss();
    SeamstressController& fight = Director(boss);
    fight._InDamageGroundPhase = true;
    fight.HaltForTheFall();
    fight.GoingIntoGetHitBeforeFalling();
    boss.EntityPhysics.Gravity = kFallGravity;
    // Zero scale together with zero velocity holds her in place while the hang clip plays; the
    // falling state sets the scale back to 1.
    boss.EntityPhysics.SetGravityScale(0);
    boss.EntityPhysics.Velocity = {};
    fight.SetCanBeHurt(false, true);
    fight.m_AI_FireReflector_finish_Hit = true;
}

void SeamstressGetHit_HitInAirToFall::OnUpdate() {
    if (Boss().IsAnimFinished()) ChangeState<SeamstressGetHit_HitInAirToFall_Falling>(-1);
}

void SeamstressGetHit_HitInAirToFall_Falling::OnEnter() {
    SeamstressNamedState::OnEnter();
    TVX::SeamstressEnitity& boss = Boss();
    Director(boss).GoingIntoFallingState();
    boss.EntityPhysics.Gravity = kFallGravity;
    boss.EntityPhysics.ApplyGravity = true;
    boss.EntityPhysics.SetGravityScale(1);
}

void SeamstressGetHit_HitInAirToFall_Falling::OnFixedUpdate() {
    TVX::SeamstressEnitity& boss = Boss();
    EntityPhysics& physics = boss.EntityPhysics;
    // Gravity is put right again on each physics step. If something else had switched it off or
    // turned it upwards, she would never be grounded and the chain would stop here.
    if (physics.Gravity.y >= 0) physics.Gravity = kFallGravity;
    physics.ApplyGravity = true;
    if (physics.GravityScale() <= 0) physics.SetGravityScale(1);
    if (!boss.IsGrounded) return;
    // With no stamina left she skips the landing and the ground stun and lies down for the defeat.
    if (boss.Stamina() <= 0) return ChangeState<SeamstressLie>(-1);
    ChangeState<SeamstressGetHit_HitInAirToFall_Landing>(-1);
}

void SeamstressGetHit_HitInAirToFall_Landing::OnUpdate() {
    if (Boss().IsAnimFinished()) ChangeState<SeamstressGetHit_HitInAirToFall_Getup>(-1);
}

void SeamstressGetHit_HitInAirToFall_Getup::OnEnter() {
    SeamstressNamedState::OnEnter();
    // The stun has to begin before the dazed state is entered, because that state starts the
    // cyclone on the first update that finds bStunned false.
    Director(Boss()).StartCurrentlyInGroundStundMode();
}

void SeamstressGetHit_HitInAirToFall_Getup::OnUpdate() {
    if (Boss().IsAnimFinished()) ChangeState<SeamstressStandingDazed>(-1);
}

} // namespace TVX
