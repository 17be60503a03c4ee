/*
 * Drives a boss fight on top of BossBaseEntity. Hits enter through the React methods, which check
 * for a health change first and then pick a body state depending on whether she is charging, lying
 * or in the middle of a phase change. A phase change raises mChangingPhase_Hidden, and Update then
 * takes her through a lie and a roar until EndRoar lowers the flag. From phase 1 on, Update also
 * queues two special attacks, the pillar charge and the meteor, as pending flags that start once
 * she is idle or walking and her target is standing.
 */
#include "game/bosses/dezoda/DezodaEntity.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/base/Unicode.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/types/Type.h"
#include "game/bosses/dezoda/DezodaStage.h"
#include "game/bosses/dezoda/DezodaStates.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/moves/MoveDescription.h"
#include "game/combat/projectiles/CollisionResponse.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/player/Player.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

constexpr int kTauntPriority = 100;
constexpr int kTackleHitPriority = 1000;
// Used when a knockdown, blowback, ground hit or held hit lands during a charge; a plain hit
// during a charge asks for the same state with kTackleHitPriority instead.
constexpr int kTackleOtherHitPriority = 10;
constexpr int kHeldHitPriority = 15;
// Shared by the forced lie and the roar that follows it, the two steps of a phase change.
constexpr int kGetupRoarPriority = 99999;
/// Above this she is put back on the floor; the meteor rises to just under it.
constexpr float kTooHigh = 11;
constexpr float kTooLow = -0.5f;
constexpr float kPhaseThreeDamageMultiplier = 1.1f;
/// The meteor's knockdown and the lie after death are long, so that the defeat can play over them.
constexpr float kLieTimeAtDeath = 60;
// Phases count from 0, so 2 is the third one. Phase 0 has no special attacks.
constexpr int kFinalPhase = 2;
// Upper end of the random draw, which lets the meteor's chance be tuned as a percentage.
constexpr float kMeteorDrawRange = 100;

// Moves during which CheckZPosition answers false. The match is on the exact move name, so a
// renamed move silently drops out of this list.
bool IsFixedHitMove(const std::string& name) {
    return name == "DezodaGetup" || name == "DezodaRoar" || name == "DezodaRoarTurnRed" ||
           name == "DezodaMeteorLanding";
}

} // namespace

REGISTER_TYPE(DezodaEntity, BossBaseEntity);

void DezodaEntity::Describe(Type<DezodaEntity>& type) {
    type.Field("_Phase3_vfx_Smoking", &DezodaEntity::_Phase3_vfx_Smoking)
        .Field("_Phase3_HitSpeckOverride", &DezodaEntity::_Phase3_HitSpeckOverride)
        .Field("_sfx_CollideWithPillar", &DezodaEntity::_sfx_CollideWithPillar)
        .Field("_sfx_SlapImpact", &DezodaEntity::_sfx_SlapImpact)
        .Field("_Meteor_HowCloseToPillarToDestroy_X", &DezodaEntity::_Meteor_HowCloseToPillarToDestroy_X)
        .Field("_Meteor_HowCloseToPillarToDestroy_Z", &DezodaEntity::_Meteor_HowCloseToPillarToDestroy_Z)
        .Field("tackle_SceneObjectOfBreakablePillar", &DezodaEntity::tackle_SceneObjectOfBreakablePillar)
        .Field("_EventCallsForBreakPillar", &DezodaEntity::_EventCallsForBreakPillar)
        .Field("mfTackle_TackleIntermission", &DezodaEntity::mfTackle_TackleIntermission)
        .Field("mfTackle_TackleIntermission_Countdown", &DezodaEntity::mfTackle_TackleIntermission_Countdown)
        .Field("mfTackle_LieDownTime", &DezodaEntity::mfTackle_LieDownTime)
        .Field("mbTackle_StopAfterHittingPlayer", &DezodaEntity::mbTackle_StopAfterHittingPlayer)
        .Field("_sholdertackle_DamageBeforeGetup", &DezodaEntity::_sholdertackle_DamageBeforeGetup)
        .Field("_sholdertackle_fTargetBehindTime", &DezodaEntity::_sholdertackle_fTargetBehindTime)
        .Field("_sholdertackle_DoNotMoveZInital", &DezodaEntity::_sholdertackle_DoNotMoveZInital)
        .Field("mfPercentageOfMeteorAttackWhenFarAwayFromPlayer",
               &DezodaEntity::mfPercentageOfMeteorAttackWhenFarAwayFromPlayer)
        .Field("mfMeteor_OutOfRange_X", &DezodaEntity::mfMeteor_OutOfRange_X)
        .Field("mfMeteor_OutOfRange_Z", &DezodaEntity::mfMeteor_OutOfRange_Z)
        .Field("mfMeteor_JumpSpeed", &DezodaEntity::mfMeteor_JumpSpeed)
        .Field("mfMeteor_AirTime", &DezodaEntity::mfMeteor_AirTime)
        .Field("mAnimationCurve_AirMoving", &DezodaEntity::mAnimationCurve_AirMoving)
        .Field("mfMeteor_AimAhead_X", &DezodaEntity::mfMeteor_AimAhead_X)
        .Field("mfMeteor_AimAhead_Z", &DezodaEntity::mfMeteor_AimAhead_Z)
        .Field("mfMeteor_FallSpeed", &DezodaEntity::mfMeteor_FallSpeed)
        .Field("mfMeteor_MissDizzyTime", &DezodaEntity::mfMeteor_MissDizzyTime)
        .Field("mMetor_AttackAttempsStartAtPhase3", &DezodaEntity::mMetor_AttackAttempsStartAtPhase3)
        .Field("fGetupTimeFromStandard", &DezodaEntity::fGetupTimeFromStandard)
        .Field("_vo_meteor_butt_rub", &DezodaEntity::_vo_meteor_butt_rub)
        .Field("_vo_meteor_falling", &DezodaEntity::_vo_meteor_falling)
        .Field("_vo_meteor_jump_up", &DezodaEntity::_vo_meteor_jump_up)
        .Field("_vo_meteor_landed_hit", &DezodaEntity::_vo_meteor_landed_hit)
        .Field("_vo_meteor_landed_miss", &DezodaEntity::_vo_meteor_landed_miss)
        .Field("_vo_Tackle", &DezodaEntity::_vo_Tackle)
        .Method("Tackle_TriggerEnter", &DezodaEntity::Tackle_TriggerEnter)
        .Method("Tackle_TriggerExit", &DezodaEntity::Tackle_TriggerExit)
        .Method("CollisionResponse_SholderTackleToPillar", &DezodaEntity::CollisionResponse_SholderTackleToPillar)
        .Method("BreakNearByPillar", &DezodaEntity::BreakNearByPillar)
        .Method("ANIMATION_DoCameraShake", &DezodaEntity::ANIMATION_DoCameraShake)
        .Method("ANIMATION_TurnOnSmoking", &DezodaEntity::ANIMATION_TurnOnSmoking)
        .Method("EnableVFXSmoking", &DezodaEntity::EnableVFXSmoking)
        .Method("SetEndLyingSpecial", &DezodaEntity::SetEndLyingSpecial)
        .Method("AI_AttemptTackleAttack", &DezodaEntity::AI_AttemptTackleAttack)
        .Method("Meteor_AttackColliderOnCollision_Callback", &DezodaEntity::Meteor_AttackColliderOnCollision_Callback);
}

void DezodaEntity::DebugLog(std::string_view text) const {
    Log::Info("<color=#ff00ffff>DezodaEnity: </color>{0}", text);
}

void DezodaEntity::Set_m_bChangingPhase(bool changing) {
    Log::Info("ChangingPhase to {0}", changing);
    mChangingPhase_Hidden = changing;
}

void DezodaEntity::SetHealthAtTackleStart(int stamina) {
    healthAtTackleStart = stamina;
    DebugLog(fmt::format("healthAtTackleStart = {0}", stamina));
}

// Life

void DezodaEntity::Awake() {
    BossBaseEntity::Awake();
    // Inactive children are searched too, since an attack collider that is switched off at this
    // moment would otherwise never be hooked up. The name prefix alone decides which relays report
    // to the meteor callback.
    for (const Ref<CollisionResponse>& relay : GetComponentsInChildren<CollisionResponse>(Inactive::Include)) {
        if (relay->GetObject().Name().starts_with("AttackCollider"))
            relay->m_Action_Collision.Add(this, &DezodaEntity::Meteor_AttackColliderOnCollision_Callback);
    }
}

void DezodaEntity::Check() {
    BossBaseEntity::Check();
    static constexpr std::array<std::string_view, 21> kClips{"DezodaIdle",
                                                             "DezodaWalk",
                                                             "DezodaTaunt",
                                                             "DezodaGetup",
                                                             "DezodaGroundHit",
                                                             "DezodaBlownbackBounce",
                                                             "DezodaGetupRoar",
                                                             "DezodaTackleStart",
                                                             "DezodaTackleLoop",
                                                             "DezodaTackleTurn",
                                                             "DezodaTackleLieDizzy",
                                                             "DezodaMeteorJumpUpStart",
                                                             "DezodaMeteorJumpUpLoop",
                                                             "DezodaMeteorFallingLoop",
                                                             "DezodaMeteorLanding",
                                                             "DezodaMeteorLandingHit",
                                                             "DezodaMeteorLandingMiss",
                                                             "DezodaMeteorLandingMissLoop",
                                                             "DezodaMeteorLandingMissEnd",
                                                             "DezodaRoar",
                                                             "DezodaRoar_End"};
    static constexpr std::array<std::string_view, 2> kRedClips{"DezodaRoarTurnRed", "DezodaRoarTurnRed_End"};
    // Besides the clips themselves, this names BreakNearByPillar together with the landing clip;
    // the method is registered under that same string in Describe, so the two must stay equal.
    CheckClips(kClips, "DezodaMeteorLanding", "BreakNearByPillar");
    CheckClips(kRedClips);
    // Pillars and flags are matched by index, so unequal lengths would leave a pillar without its
    // flag or a flag without its pillar. Only the lengths can be tested here; the order is up to
    // whoever fills the lists.
    if (tackle_SceneObjectOfBreakablePillar.size() != _EventCallsForBreakPillar.size())
        GetObject().Source().Fail("each of her pillars needs its flag, in the same order");
    for (const Ref<SceneObject>& pillar : tackle_SceneObjectOfBreakablePillar) {
        // Empty pillar slots are let through; only a pillar that is present must carry the
        // component, on itself or on a child, active or not.
        if (pillar && !pillar->GetComponentInChildren<DezodaSinglePillar>(Inactive::Include))
            GetObject().Source().Fail(fmt::format("the pillar {} has no DezodaSinglePillar", pillar->Name()));
    }
}

void DezodaEntity::Start() {
    BossBaseEntity::Start();
    Fsm->_action_stateChange = [this] { ActionCallback_FSM_StateChange(); };
}

// Reaching idle, getup or walk puts the lie countdown back to the short standard time, 1.5 by
// default, so the longer lie meant for a charge (10 by default) does not carry over to an ordinary
// fall.
void DezodaEntity::ActionCallback_FSM_StateChange() {
    if (Fsm->IsCurrentState<EnemyIdle>() || Fsm->IsCurrentState<EnemyGetup>() || Fsm->IsCurrentState<EnemyWalk>())
        mfTackle_LieDownTime_Countdown = fGetupTimeFromStandard;
}

void DezodaEntity::Update() {
    BossBaseEntity::Update();
    const Vec3 here = Position();
    // Comes before the stamina test, so she is brought back down even when she is already dead.
    // Only the height changes; x and z are kept.
    if (here.y >= kTooHigh) PlaceBody({here.x, 0, here.z});
    if (Stamina() <= 0) return;
    // While she gloats over fallen players the rest of the frame is skipped, so no special starts
    // and the charge countdown stands still.
    if (TauntOverFallenPlayers()) return;
    // The position is read afresh because the correction for height above may just have moved her.
    if (Position().y < kTooLow) PlaceBody({here.x, 0, here.z});
    UpdateSpecialAttacks();
}

// Gate for both specials. Without a target, in the middle of another move or with the target on
// the floor, the request is not lost: its pending flag stays up and is tried again next frame.
bool DezodaEntity::CanStartSpecial() const {
    const Ref<CombatEntity> target = GetTarget();
    return target && IsIdleOrWalking() && !target->IsLying;
}

// Works as a ladder with one decision per frame: a phase change first, then a pending charge, then
// a pending meteor, and only when nothing is pending or running are new requests made.
void DezodaEntity::UpdateSpecialAttacks() {
    if (mChangingPhase_Hidden) {
        if (Fsm->IsCurrentOrNextState<Dezoda_GetupRoar>()) return;
        // A hold does not floor her, so a threshold crossed in one would leave her unhittable on her feet.
        if (IsIdleOrWalking()) return ChangeToLieState();
        const Ref<Animator> animator = GetAnimator();
        // Looks at the clip as well as the state, because the dizzy lie may be showing while
        // another state is current. The layer count is tested first, so an animator with a single
        // layer is not asked about layer 1.
        const auto clipIs = [&](int layer) {
            return animator && layer < animator->LayerCount() && animator->StateName(layer) == "DezodaTackleLieDizzy";
        };
        if (Fsm->IsCurrentState<Dezoda_ShoulderTackle_CollideWithPillarLie>() ||
            Fsm->IsCurrentState<Dezoda_SpecialLieDown>() || clipIs(0) || clipIs(1)) {
            ChangeState<Dezoda_GetupRoar>(kGetupRoarPriority);
            PlayPhaseChangeAudio(m_HealthPhase == kFinalPhase ? kFinalPhase : 1);
            // Drops a meteor requested before the phase change. The charge that HealthBelowChange
            // requested stays pending and follows the roar.
            mbAI_MeteorAttack = false;
        }
        // Nothing below runs while the phase is changing, whichever step she is at, so neither
        // special can cut into the lie or the roar.
        return;
    }
    if (m_HealthPhase == 0 || IsDezodaLyingDown()) return;
    if (mbAI_AttemptSholderTackle) {
        // With every pillar broken there is nothing to charge into, so the request is dropped
        // instead of blocking the meteor below forever.
        if (HowManyBreakablePillarAreLeft() == 0) {
            mbAI_AttemptSholderTackle = false;
        } else if (CanStartSpecial()) {
            mbAI_AttemptSholderTackle = false;
            mbAI_MeteorAttack = false;
            StartSholderTackle();
        }
        // A charge that cannot start yet still ends the frame here, so a pending meteor waits
        // behind it.
        return;
    }
    if (mbAI_MeteorAttack) {
        if (CanStartSpecial()) {
            mbAI_MeteorAttack = false;
            // Starting either special clears both requests, so one does not follow directly on the
            // other from an old request.
            mbAI_AttemptSholderTackle = false;
            StartMeteor();
        }
        return;
    }
    // While a special is under way neither the range test nor the countdown runs, so the time
    // between charges does not include the attacks themselves.
    if (mbMeteorAttack || mbCurrentlyTackle) return;
    CheckMeteorRange();
    CountDownToTackle();
}

// Rolls for a meteor once, at the moment the last player leaves her range, and not on every frame
// they stay away. mbAllOutOfRange remembers the previous answer; someone has to come back in range
// before another roll can happen.
void DezodaEntity::CheckMeteorRange() {
    bool allOut = true;
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false)) {
        for (const Ref<CombatEntity>& player : registry->GetListOfPlayers(false)) {
            if (!player) continue;
            const Vec3 d = player->Position() - Position();
            // Range is a box and not a circle: leaving it on one axis is enough. With the defaults
            // of 2.5 and 1, a player 2 away in x and 1.5 away in z is out of range, while one at 2
            // and 0.5 is in range and prevents the roll.
            if (std::abs(d.x) <= mfMeteor_OutOfRange_X && std::abs(d.z) <= mfMeteor_OutOfRange_Z) allOut = false;
        }
    }
    // With the default of 40 and a draw between 0 and 100, a draw of 35 requests the meteor and a
    // draw of 70 does not, which makes about two in five.
    if (allOut && !mbAllOutOfRange &&
        mfPercentageOfMeteorAttackWhenFarAwayFromPlayer >= Random.Range(0.0f, kMeteorDrawRange))
        mbAI_MeteorAttack = true;
    mbAllOutOfRange = allOut;
}

// The countdown only moves on frames that reach this point, and stops for good once no pillar is
// left. On running out it requests a charge and reloads at once, so the next interval starts from
// its full length.
void DezodaEntity::CountDownToTackle() {
    if (HowManyBreakablePillarAreLeft() == 0) return;
    mfTackle_TackleIntermission_Countdown -= Time::DeltaTime();
    if (mfTackle_TackleIntermission_Countdown > 0) return;
    mbAI_AttemptSholderTackle = true;
    mfTackle_TackleIntermission_Countdown = mfTackle_TackleIntermission;
}

void DezodaEntity::OnCollisionEnter(const Contact& contact) {
    BossBaseEntity::OnCollisionEnter(contact);
    if (!contact.collider) return;
    const std::string& name = contact.collider->GetObject().Name();
    if (name == "Ceiling") {
        ReachCeiling();
    } else if (name == "Floor") {
        mbMeteor_CollideWithFloor = true;
    }
}

void DezodaEntity::OnCollisionStay(const Contact& contact) {
    BossBaseEntity::OnCollisionStay(contact);
    // A charge that starts against a pillar never enters its volume anew: her body pressing on it breaks it too.
    if (contact.collider && Fsm->IsCurrentState<Dezoda_ShoulderTackle_Running>())
        CollisionResponse_SholderTackleToPillar(nullptr, contact.collider);
}

void DezodaEntity::OnTriggerEnter(Collider& other) {
    BossBaseEntity::OnTriggerEnter(other);
    // She rises through the ceiling's volume, which is a trigger so that nothing else stops at it.
    if (other.GetObject().Name() == "Ceiling") ReachCeiling();
}

// The floor flag is cleared along with raising the ceiling flag, so that a floor contact from
// before the rise is not mistaken for the landing. Both the solid contact and the trigger come
// here, and a second call does no harm.
void DezodaEntity::ReachCeiling() {
    mbMeteor_CollideWithCeiling = true;
    mbMeteor_CollideWithFloor = false;
}

// Combat

bool DezodaEntity::CheckZPosition() const {
    const Ref<MoveDescription> move = CurrentMove();
    return !(move && IsFixedHitMove(move->MoveName()));
}

Ref<Template> DezodaEntity::GetVFX_HitSpeckAtVictim_Override() {
    return m_HealthPhase == kFinalPhase ? _Phase3_HitSpeckOverride : nullptr;
}

void DezodaEntity::BlockingRetaliate() {
    if (mInput) mInput->DoInput(EnemyInput::typeOfInput::Special, 0);
}

void DezodaEntity::HitSomething(IDamageable& victim, const SharedDamageInfo& info) {
    BossBaseEntity::HitSomething(victim, info);
    AfterLandingAHit();
}

// A killing blow gets the same sound and gloat as any other hit.
void DezodaEntity::KilledSomething(IDamageable& victim, const SharedDamageInfo& info) {
    BossBaseEntity::KilledSomething(victim, info);
    AfterLandingAHit();
}

void DezodaEntity::AfterLandingAHit() {
    const Ref<MoveDescription> move = CurrentMove();
    // The name is lowered first, so the word matches in any capitals and anywhere in the move's
    // name.
    if (move && ToLower(move->MoveName()).find("slap") != std::string::npos)
        TVXAudio::PlayOneShot(_sfx_SlapImpact, Position());
    // mbCurrentlyTackle is left set during this taunt, and EndTaunt relies on it to close the
    // charge instead of simply going to idle.
    if (mbCurrentlyTackle && mbTackle_StopAfterHittingPlayer) ChangeState<Dezoda_Taunt>(kTauntPriority);
}

bool DezodaEntity::CanBeKnockedDown() const {
    return mChangingPhase_Hidden || Fsm->IsCurrentState<Dezoda_Meteor_Landing_Missed_Loop>();
}

void DezodaEntity::LogReaction(std::string_view name) const {
    DebugLog(name);
    DebugLog(fmt::format("Statuma = {0}", Stamina()));
}

void DezodaEntity::ReactGetHit() {
    LogReaction("ReactGetHit:");
    // Must come before the tests below: a phase change that begins with this very hit has to be
    // visible to them, so that the hit floors her instead of making her flinch.
    CheckForHealthChange();
    // The charge is tested first in each reaction, so a hit during it leads to the charge's own
    // hit state. The cast to void discards the result of ChangeState, which lets the call stand in
    // a return.
    if (mbCurrentlyTackle) return void(ChangeState<Dezoda_ShoulderTackle_GetHit>(kTackleHitPriority));
    if (IsDezodaLyingDown()) return void(ChangeState<Dezoda_SpecialGroundHit>(kTackleHitPriority));
    EndMeteor();
    // An ordinary hit becomes a knockdown during a phase change, because the roar can only start
    // from a lie.
    if (mChangingPhase_Hidden) return ReactKnockdown();
    // A hit can lengthen the wait before her next attack but not shorten it: with a stun of 1, a
    // countdown of 0.4 becomes 1 and one of 2 stays 2.
    if (_AISetting) Countdown_AttackTime = std::max(Countdown_AttackTime, _AISetting->AttackTime_StunFromHit);
    // A slam that is answered by a stagger ends here; otherwise it goes on as a plain hit.
    if (VictimReaction.GetReactionType() == ReactionType::Slammed && StaggerInsteadOfFalling({0, 0})) return;
    IsAggressive = true;
    Log::Info("<color=#00ff00ff>ReactGetHit</color> Stamina = {0}", Stamina());
    if (_AISetting) m_Blocking_LastHitCountdown = _AISetting->Blocking_LastHitDoNotBlockUntil;
    ChangeState<EnemyGetHit>(kReactionPriority);
}

void DezodaEntity::ReactKnockdown() {
    LogReaction("ReactKnockdown:");
    CheckForHealthChange();
    if (mbCurrentlyTackle) return void(ChangeState<Dezoda_ShoulderTackle_GetHit>(kTackleOtherHitPriority));
    // Follows the charge test, so a knockdown during a charge does not take a new health mark
    // here.
    SetStartLyingSpecial();
    if (IsDezodaLyingDown()) return void(ChangeState<Dezoda_SpecialGroundHit>());
    EndMeteor();
    if (StaggerInsteadOfFalling({5, 0})) return;
    IsAggressive = false;
    antiInfinite.Reset();
    ChangeState<EnemyKnockdown>(kReactionPriority);
}

void DezodaEntity::ReactBlownback() {
    LogReaction("ReactBlownback:");
    CheckForHealthChange();
    // Taken before the charge test, unlike in ReactKnockdown, so a blowback in the middle of a
    // charge sets the health mark too.
    SetStartLyingSpecial();
    if (mbCurrentlyTackle) return void(ChangeState<Dezoda_ShoulderTackle_GetHit>(kTackleOtherHitPriority));
    if (IsDezodaLyingDown()) return void(ChangeState<Dezoda_SpecialGroundHit>());
    EndMeteor();
    FallUnlessStaggered<EnemyBlownback>(VictimReaction.PushImpulse());
}

void DezodaEntity::ReactGroundhit() {
    LogReaction("ReactGroundhit:");
    CheckForHealthChange();
    if (mbCurrentlyTackle) return void(ChangeState<Dezoda_ShoulderTackle_GetHit>(kTackleOtherHitPriority));
    if (IsDezodaLyingDown()) return void(ChangeState<Dezoda_SpecialGroundHit>());
    IsAggressive = false;
    ChangeState<EnemyGroundhit>(kReactionPriority);
}

void DezodaEntity::ReactHeldhit() {
    LogReaction("ReactHeldhit:");
    CheckForHealthChange();
    if (mbCurrentlyTackle) return void(ChangeState<Dezoda_ShoulderTackle_GetHit>(kTackleOtherHitPriority));
    IsAggressive = false;
    ChangeState<EnemyHeldhit>(kHeldHitPriority);
}

void DezodaEntity::ChangeToLieState() {
    ChangeState<Dezoda_SpecialLieDown>(kGetupRoarPriority);
}

bool DezodaEntity::IsCurrentlyLieState() const {
    return Fsm->IsCurrentState<Dezoda_SpecialLieDown>();
}

// Wider than IsCurrentlyLieState: being hit on the floor and the bounce of a fall count as well.
// Hits in these states go to Dezoda_SpecialGroundHit, and no special is requested or started
// during them.
bool DezodaEntity::IsDezodaLyingDown() const {
    return Fsm->IsCurrentState<Dezoda_SpecialLieDown>() || Fsm->IsCurrentState<Dezoda_SpecialGroundHit>() ||
           Fsm->IsCurrentState<EnemyKnockdownBounce>();
}

// Only the first call of a lie records her stamina; the flag holds until SetEndLyingSpecial. If
// she goes down at 200 and is hit again at 180, the mark stays at 200, so losses add up over the
// whole lie.
void DezodaEntity::SetStartLyingSpecial() {
    if (_IsLyingDownSpecial) return;
    _IsLyingDownSpecial = true;
    SetHealthAtTackleStart(Stamina());
}

// Phases and defeat

void DezodaEntity::HealthBelowChange() {
    BossBaseEntity::HealthBelowChange();
    Set_m_bChangingPhase(true);
    // The charge only waits here: UpdateSpecialAttacks does not get to it until the changing flag
    // is down again, which puts it right after the roar.
    mbAI_AttemptSholderTackle = true;
    mCannotGetHit = true;
    if (m_HealthPhase == kFinalPhase) DamageMultiplier = kPhaseThreeDamageMultiplier;
}

void DezodaEntity::DeathEvent(const SharedDamageInfo& info) {
    DebugLog(fmt::format("DeathEvent: {0}", Stamina()));
    _LieDownTime = kLieTimeAtDeath;
    BossBaseEntity::DeathEvent(info);
    EnableVFXSmoking(false);
    if (mbCurrentlyTackle) {
        EndSholderTackle();
        // Asked for after the charge has been closed, so that the lie is the last state requested.
        ChangeToLieState();
    }
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false))
        registry->EnableControlsOnAllPlayers(false);
}

void DezodaEntity::PlayDefeatedState() {
    BossBaseEntity::PlayDefeatedState();
    // Pillars broken in this fight are saved only on this path, when she is defeated.
    OnDefeated_SaveBrokenPillars();
    ChangeState<Boss_DefeatStart>(kReactionPriority);
}

// The roar and the taunt

void DezodaEntity::StartRoar(std::function<void()> onEnd) {
    AIBrain_SetEnable(false);
    ChangeState<Dezoda_Roar_TurnRed>(kTauntPriority);
    // Held until EndRoar. A second roar started before then replaces the callback, and the first
    // one is not called.
    mAction_RoarEnded = std::move(onEnd);
}

void DezodaEntity::EndRoar() {
    AIBrain_SetEnable(true);
    // Idle with the changing flag still up would make the next UpdateSpecialAttacks floor her
    // again, so the flag has to be lowered within this same call.
    ChangeState<EnemyIdle>();
    // The member is emptied before the callback runs, so the callback can start another roar and
    // store a new one without it being wiped afterwards.
    if (const std::function<void()> ended = std::exchange(mAction_RoarEnded, {})) ended();
    Set_m_bChangingPhase(false);
}

void DezodaEntity::EndTaunt() {
    // A taunt that interrupted a charge ends through the charge's own closing.
    if (mbCurrentlyTackle) return EndSholderTackle();
    ChangeState<EnemyIdle>();
    AIBrain_SetEnable(true);
}

void DezodaEntity::EnableVFXSmoking(bool enable) {
    if (_Phase3_vfx_Smoking) _Phase3_vfx_Smoking->SetActive(enable);
}

void DezodaEntity::PlaySpecialMoveVO(VO_meteor line) {
    const EventPath* path = nullptr;
    switch (line) {
        case VO_meteor::butt_rubb: path = &_vo_meteor_butt_rub; break;
        case VO_meteor::falling: path = &_vo_meteor_falling; break;
        case VO_meteor::jump_up: path = &_vo_meteor_jump_up; break;
        case VO_meteor::landed_hit: path = &_vo_meteor_landed_hit; break;
        case VO_meteor::landed_miss: path = &_vo_meteor_landed_miss; break;
        case VO_meteor::tackle: path = &_vo_Tackle; break;
        case VO_meteor::MAX: break;
    }
    // MAX, or a value outside the enum, leaves the path null and is logged instead of played.
    if (!path) return Log::Error("invalid switch_case :{}", EnumName(line));
    TVXAudio::PlayOneShot(*path);
}

} // namespace TVX
