/*
 * Directs the twins' fight through one shared health pool, without a body of its own. Blows on a
 * twin or the angel come in through DoDamage, and AfterReaction then checks thresholds and starts
 * joint attacks. In a joint attack one twin is hidden while the other carries the move, and the
 * matching finish brings the hidden one back and restores AI and hits. At the third threshold the
 * struck twin falls without ending the fight: the angel rises, the bar changes, and play resumes.
 * The next emptying of the pool is the real death, and the angel's return to the body completes
 * the defeat.
 */
#include "game/bosses/zudove/DeravaDizUdavBossEntity.h"

#include <algorithm>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/camera/TargetGroup.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/bosses/zudove/DeravaDizUdavAngel.h"
#include "game/bosses/zudove/DeravaDizUdavAngelStates.h"
#include "game/bosses/zudove/ZudoveStates.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/input/Rumble.h"
#include "game/core/input/RumbleDefs.h"
#include "game/core/splines/SplineComponents.h"
#include "game/devtools/TVXAnalytics.h"
#include "game/enemies/NPCEntity.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/announcer/UI_BossFightAnnouncer.h"
#include "game/hud/boss/UI_HUD_Boss.h"
#include "game/persistence/flags/TVX_Event.h"

namespace TVX {
namespace {

constexpr int kIdlePriority = -1;
constexpr int kJumpPriority = 9999;
constexpr int kTwirlEndPriority = 99999;
constexpr float kTransitionSlowSeconds = 3;
constexpr float kSecondsBeforeClosingTalk = 5;
constexpr int kClosingPhaseSound = 3;
constexpr float kCameraBlendSpeed = 2;
/// Zudove comes out of the ball at this height, to be thrown clear of Duza.
constexpr float kRageWheelThrowHeight = 1.91f;
constexpr Vec2 kRageWheelThrow{4, 9};
// No fight outlasts this time, so a twin given it stays down until a change of state raises it.
constexpr float kLieForEver = std::numeric_limits<float>::max();
constexpr int kThresholds = 3;

// Edits the four reactions of the given blow in place, so a blow that others still hold must be
// cloned first, as DoDamage does.
void ForEachReaction(DamageInfo& info, const std::function<void(AttackReaction&)>& change) {
    for (AttackReaction* reaction :
         {&info.StandReaction, &info.InAirReaction, &info.GroundedReaction, &info.InPuppetReaction}) {
        change(*reaction);
    }
}

} // namespace

REGISTER_TYPE(DeravaDizUdavBossEntity, BossBaseEntity);

void DeravaDizUdavBossEntity::Describe(Type<DeravaDizUdavBossEntity>& type) {
    DescribeFields(type);
    type.Method("CameraTargetWeightSet", &DeravaDizUdavBossEntity::CameraTargetWeightSet)
        .Method("DoRageWheel_FinishJoinTogether", &DeravaDizUdavBossEntity::DoRageWheel_FinishJoinTogether)
        .Method("FinishFakeDying", &DeravaDizUdavBossEntity::FinishFakeDying)
        .Method("StartDoubleTornado", &DeravaDizUdavBossEntity::StartDoubleTornado)
        .Method("StartRageWheel", &DeravaDizUdavBossEntity::StartRageWheel);
}

void DeravaDizUdavBossEntity::DescribeFields(Type<DeravaDizUdavBossEntity>& type) {
    type.Field("_CameraTargetGroup", &DeravaDizUdavBossEntity::_CameraTargetGroup)
        .Field("_Bosses", &DeravaDizUdavBossEntity::_Bosses)
        .Field("_RageWheel_Spline", &DeravaDizUdavBossEntity::_RageWheel_Spline)
        .Field("_RageWheel_Speed", &DeravaDizUdavBossEntity::_RageWheel_Speed)
        .Field("_RageWheel_Acceleration", &DeravaDizUdavBossEntity::_RageWheel_Acceleration)
        .Field("_TVXEvent_BossDefeatFinal", &DeravaDizUdavBossEntity::_TVXEvent_BossDefeatFinal)
        .Field("_Debug_DoNotUseSpecialAttack", &DeravaDizUdavBossEntity::_Debug_DoNotUseSpecialAttack)
        .Field("_Transform_LocationOfStartDoubleTornado",
               &DeravaDizUdavBossEntity::_Transform_LocationOfStartDoubleTornado)
        .Field("_Transform_LocationOfStartRageWheel_Air",
               &DeravaDizUdavBossEntity::_Transform_LocationOfStartRageWheel_Air)
        .Field("_Phase2_DoubleTeam", &DeravaDizUdavBossEntity::_Phase2_DoubleTeam)
        .Field("_Phase3_DoubleTeam", &DeravaDizUdavBossEntity::_Phase3_DoubleTeam)
        .Field("_Phase4_DoubleTeam", &DeravaDizUdavBossEntity::_Phase4_DoubleTeam)
        .Field("_Angel", &DeravaDizUdavBossEntity::_Angel);
}

// Life

void DeravaDizUdavBossEntity::Awake() {
    BossBaseEntity::Awake();
    if (!_CameraTargetGroup) _CameraTargetGroup = Scenes::Find<engine::TargetGroup>();
    if (const Ref<TVXAnalytics> analytics = TVXAnalytics::FindInstance()) analytics->Event("AccessZudoveDuza");
}

void DeravaDizUdavBossEntity::Start() {
    BossBaseEntity::Start();
    VictimReaction._DoNotPlayHitVFX = true;
    // The director has no body: nothing strikes it directly, and its brain never walks it anywhere.
    mCannotGetHit = true;
    AIBrain_SetEnable(false);
}

// The first two checks apply to every director. The wiring checks start once at least one twin is
// set, so a bare director passes while a half-wired fight is reported.
void DeravaDizUdavBossEntity::Check() {
    BossBaseEntity::Check();
    const Node& source = GetObject().Source();
    if (m_PercentageOfHealth.size() != kThresholds) source.Fail("the twins need exactly three health thresholds");
    if (!_TVXEvent_BossDefeatFinal) source.Fail("the twins need the flag of their final defeat");
    // The rest is the room's wiring, which only a placed fight has.
    if (!Body(Twin::Zudove) && !Body(Twin::Duza)) return;
    // Twin values index _Bosses, and the joint attacks hide and place the twins by that index.
    // With the two swapped, the wrong body would vanish.
    if (!Body(Twin::Zudove) || Body(Twin::Zudove)->ClassName != "Zudove" || !Body(Twin::Duza) ||
        Body(Twin::Duza)->ClassName != "Duza") {
        source.Fail("the twins' first body is Zudove and the second Duza");
    }
    if (Body(Twin::Duza) && !Body(Twin::Duza)->_FishRainController)
        source.Fail("Duza throws her fish from the room's rain controller, which she needs");
    if (!_Angel) source.Fail("the twins need their angel");
    if (_Angel && _Angel->GetObject().ActiveSelf()) source.Fail("the angel waits, inactive, until it rises");
    if (!_RageWheel_Spline || !_RageWheel_Spline->loop) source.Fail("the rage wheel needs a closed path");
    if (!_Transform_LocationOfStartDoubleTornado || !_Transform_LocationOfStartRageWheel_Air)
        source.Fail("the twins need the marks where their joint attacks start");
    // The order matters as well as the number: CameraTargetWeightSet writes its four weights to
    // the members by position.
    if (!_CameraTargetGroup || _CameraTargetGroup->members.size() != 4)
        source.Fail("the twins' camera group holds player one, player two, Duza and Zudove");
}

// The shared pool

void DeravaDizUdavBossEntity::DoDamage(const SharedDamageInfo& inDamageInfo, SubBossBaseEntity& inSubBoss) {
    if (!inDamageInfo) return;
    // The blow's spark and sound have played on the body already.
    const SharedDamageInfo clone = inDamageInfo->Clone();
    ForEachReaction(*clone, [](AttackReaction& reaction) {
        reaction.VFXPlayAtVictim = nullptr;
        reaction.HitSFX.clear();
    });
    // A body with no stamina left passes nothing on. DeathOnOneEnemy empties the struck body,
    // which shuts out further blows until CoDeathBlow refills the fallen twin for the last phase.
    if (inSubBoss.Stamina() <= 0) return;
    // Topping up the body on every blow keeps it from running out by itself; the loss is counted
    // in the shared pool instead.
    inSubBoss.SetStamina(SubBossBaseEntity::kBodyStamina);
    // Both are stored before the damage is dealt, because a death caused by this very blow reads
    // them in DeathOnOneEnemy.
    _BossThatGotHitLast = &inSubBoss;
    _LastDamageInfoFromDoDamage = clone;
    if (inSubBoss._NoDamageTaken) {
        // The survivor of the last phase only reacts: no override, accessory or instant kill may reach the pool.
        GetHit(clone, false);
    } else {
        DamageEvent(clone);
    }
    // From here on only blows on the fallen twin matter: they also make the angel recoil.
    if (&inSubBoss != _BossThatGotHitLast_Died.Get() || !_Angel) return;
    inSubBoss.GroundReactionTracker.ResetCount();
    // The angel only recoils once it has risen; the blow that fells the body comes before it exists.
    if (!_Angel->GetObject().ActiveInHierarchy() || _Angel->Fsm->IsCurrentOrNextState<ZADAngel_Spawn>()) {
        return;
    }
    // The push leads away from the body: an angel at x = 2 over a body at x = 5 is sent towards
    // -1. At equal x it goes towards 1.
    _Angel->DoHitReaction(_Angel->Position().x < inSubBoss.Position().x ? -1 : 1);
}

// No threshold is checked while a death blow plays out. The joint attack check still runs, so the
// stored shares keep up with the pool.
void DeravaDizUdavBossEntity::AfterReaction() {
    if (!bCoDeathing) CheckForHealthChange();
    CheckAndPerformDoubleTeam();
}

// Tells whether an entry lies strictly between the new share and the last one, then stores the new
// share. With entries 0.6 and 0.3, a fall from 0.7 to 0.5 passes 0.6 and returns true; a further
// fall to 0.4 passes nothing. One heavy blow from 0.7 to 0.2 passes both but still gives a single
// true.
bool DeravaDizUdavBossEntity::PassesBelow(const std::vector<float>& fractions, float now, float& last) {
    const bool passes = std::ranges::any_of(fractions, [&](float entry) { return now < entry && entry < last; });
    last = now;
    return passes;
}

void DeravaDizUdavBossEntity::CheckAndPerformDoubleTeam() {
    switch (FightPhase()) {
        case kFightPhaseTornado:
            if (PassesBelow(_Phase2_DoubleTeam, ShareOfPhaseLeft(), _Phase2_LastPercentage)) StartDoubleTornado();
            break;
        case kFightPhaseRageWheel:
            if (!PassesBelow(_Phase3_DoubleTeam, ShareOfPhaseLeft(), _Phase3_LastPercentage)) break;
            // The two attacks take turns. The rage wheel that opens this phase leaves 1 here, so
            // the next joint attack is the tornado, which stores 0 and hands the turn back to the
            // wheel.
            if (lastDoubleTeamAttack == 1) {
                StartDoubleTornado();
            } else {
                StartRageWheel();
            }
            break;
        case kFightPhaseAngel: {
            _Phase4_LastPercentage = ShareOfPhaseLeft();
            // Only a blow that landed on the fallen twin counts towards the dive, and only while
            // the angel is out. Blows on the survivor or on the angel itself leave the counter
            // alone.
            if (!_BossThatGotHitLast_Died || _BossThatGotHitLast != _BossThatGotHitLast_Died || !_Angel || !bOnPhase4 ||
                !_Angel->GetObject().ActiveInHierarchy()) {
                break;
            }
            // Starting from 3, three blows leave 2, 1 and 0, and the fourth brings the counter to
            // -1 and sets off the mouth laser. The counter is then refilled for the next round.
            if (--_AmountLeftToGoAttackBody >= 0) break;
            _AmountLeftToGoAttackBody = _Angel->_HowManyGoundhitDeadEnemyUntilFireLaserMouth;
            // The angel is closed to blows before the routine starts its wait, so a hit cannot
            // throw it off course in between. The laser state opens it again.
            _Angel->mCannotGetHit = true;
            _Angel->StartRoutine(_Angel->Co_WaitThenDoLaserMouth(true));
            break;
        }
        default: break;
    }
}

// Each threshold has one opening move: the tornado, the rage wheel, or the false death that brings
// out the angel. The first two moves return later through CheckAndPerformDoubleTeam.
void DeravaDizUdavBossEntity::HealthBelowChange() {
    switch (FightPhase()) {
        case kFightPhaseTornado:
            PlayPhaseChangeAudio(1);
            StartDoubleTornado();
            break;
        case kFightPhaseRageWheel:
            PlayPhaseChangeAudio(2);
            StartRageWheel();
            break;
        case kFightPhaseAngel: StartPhase4(); break;
        default: break;
    }
}

// Every argument other than Zudove's body gives Zudove, the angel included. To find the survivor,
// pass the fallen twin rather than whoever was struck last.
Ref<SubBossBaseEntity> DeravaDizUdavBossEntity::GetOtherBoss(const SubBossBaseEntity* inBoss) const {
    return inBoss == Body(Twin::Zudove).Get() ? Body(Twin::Duza) : Body(Twin::Zudove);
}

// A twin that is just about to enter the loop counts as well, not only one already in it.
bool DeravaDizUdavBossEntity::IsOtherBossInDefeatLoop(const SubBossBaseEntity* inBoss) const {
    const Ref<SubBossBaseEntity> other = GetOtherBoss(inBoss);
    return other &&
           (other->Fsm->IsCurrentState<Boss_DefeatLoop_NoExit>() || other->Fsm->IsNextState<Boss_DefeatLoop_NoExit>());
}

// The joint attacks

void DeravaDizUdavBossEntity::TurnAIOfAll(bool enable) const {
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false))
        registry->TurnEnableAllAIOnEnemies(enable, true);
}

void DeravaDizUdavBossEntity::BothHittable(bool hittable) const {
    for (const Ref<SubBossBaseEntity>& body : _Bosses) {
        if (body) body->mCannotGetHit = !hittable;
    }
}

void DeravaDizUdavBossEntity::SetDefenceObjectsActive() const {
    for (const Ref<SubBossBaseEntity>& body : _Bosses) {
        if (body && body->_Collider_Defense) body->_Collider_Defense->GetObject().SetActive(true);
    }
}

// Prepares both twins for a joint attack: no hits, no turning towards a target, no AI, and idle
// brains. AI and hits stay off through the jump and the joint move until the attack's finish turns
// them on again.
void DeravaDizUdavBossEntity::GatherBodies() const {
    BothHittable(false);
    for (const Ref<SubBossBaseEntity>& body : _Bosses) {
        if (body) body->_AlwaysFaceTarget = false;
    }
    TurnAIOfAll(false);
    for (const Ref<SubBossBaseEntity>& body : _Bosses) {
        if (body) body->AI_ChangeState_NonStandard<AI_Idle>(kIdlePriority);
    }
}

void DeravaDizUdavBossEntity::StartDoubleTornado() {
    // The flag stays set until DoDoubleTornado_Finish clears it, so a tornado asked for during a
    // tornado is ignored.
    if (_Debug_DoNotUseSpecialAttack || bStartingDoubleTornado) return;
    bStartingDoubleTornado = true;
    lastDoubleTeamAttack = 0;
    GatherBodies();
    StartRoutine(Co_WaitUntilIdleThenDoChange(false));
}

void DeravaDizUdavBossEntity::StartRageWheel() {
    if (_Debug_DoNotUseSpecialAttack) return;
    // The weights stand for player one, player two, Duza and Zudove. All of it goes to Duza, whose
    // body carries the rage wheel once Zudove is hidden.
    CameraTargetWeightSet(0, 0, 1, 0);
    lastDoubleTeamAttack = 1;
    GatherBodies();
    if (const Ref<RumbleDefs> rumble = RumbleDefs::FindInstance())
        Rumble::RumbleAllControllers(rumble->ZudoveDuzaRagewheel);
    StartRoutine(Co_WaitUntilIdleThenDoChange(true));
}

bool DeravaDizUdavBossEntity::bossIsReady(const SubBossBaseEntity& boss) const {
    return boss.IsIdleOrWalking() && !boss.Fsm->IsCurrentState<EnemyGetHit>();
}

// Clears the conditions that would hold up the wait for idle: a groggy twin goes idle, a grab is
// broken on either side of it, and a lying twin gets up.
void DeravaDizUdavBossEntity::PresetBeforeSpecialAttack() {
    for (const Ref<SubBossBaseEntity>& body : _Bosses) {
        if (!body) continue;
        if (body->Fsm->IsCurrentState<EnemyGroggy>()) body->ChangeState<EnemyIdle>(kIdlePriority);
        if (body->Puppet.IsSlave || body->Puppet.IsMaster) body->Puppet.Break(false);
        if (body->Fsm->IsCurrentState<EnemyLie>()) body->ChangeState<EnemyGetup>(kIdlePriority);
    }
}

// Holds the attack back until both twins are ready in the same frame, then sends them to their
// marks. The states are first read two frames after GatherBodies asked for idle.
Routine DeravaDizUdavBossEntity::Co_WaitUntilIdleThenDoChange(bool rageWheel) {
    co_await NextFrame();
    co_await NextFrame();
    PresetBeforeSpecialAttack();
    for (;; co_await NextFrame()) {
        const Ref<SubBossBaseEntity> zudove = Body(Twin::Zudove);
        const Ref<SubBossBaseEntity> duza = Body(Twin::Duza);
        if (!zudove || !duza) co_return;
        if (bossIsReady(*zudove) && bossIsReady(*duza)) break;
        // A twin can still turn groggy during the wait, so this is checked again every frame;
        // otherwise the attack would be held up until the daze wore off.
        for (const Ref<SubBossBaseEntity>& body : _Bosses) {
            if (body->Fsm->IsCurrentState<EnemyGroggy>()) body->ChangeState<EnemyIdle>(kIdlePriority);
        }
    }
    if (rageWheel) {
        DoRageWheel_JumpToLocation();
    } else {
        DoDoubleTornado_JumpToLocation();
    }
}

void DeravaDizUdavBossEntity::DoDoubleTornado_JumpToLocation() {
    // The flag must be down before the twins jump, or DoDoubleTornado_BothTogetherStart would take
    // the new attack for one already joined.
    _DoubleTornado_Together = false;
    for (const Ref<SubBossBaseEntity>& body : _Bosses)
        body->ChangeState<ZAD_DoubleTornado_JumpToLocation>(kJumpPriority);
}

void DeravaDizUdavBossEntity::DoDoubleTornado_BothTogetherStart() {
    // Only the first call in an attack gets through, so the join does not start over if the
    // meeting is reported twice.
    if (_DoubleTornado_Together) return;
    _DoubleTornado_Together = true;
    Body(Twin::Duza)->ChangeState<EnemyIdle>(kIdlePriority);
    Body(Twin::Zudove)->ChangeState<Zudove_DoubleTornado_Join>(kIdlePriority);
}

// From here Zudove's body stands for both twins. He is set on the mark and Duza is switched off
// until the finish.
void DeravaDizUdavBossEntity::DoDoubleTornado_BothTogetherStart_OnEnter() {
    _DoubleTornado_Together = true;
    const Ref<SubBossBaseEntity> zudove = Body(Twin::Zudove);
    zudove->Facing.FaceRight();
    if (_Transform_LocationOfStartDoubleTornado) zudove->PlaceBody(_Transform_LocationOfStartDoubleTornado->Position());
    EnableDisableBosses(static_cast<int>(Twin::Duza), false);
}

void DeravaDizUdavBossEntity::DoDoubleTornado_Finish() {
    _DoubleTornado_Together = false;
    const Ref<SubBossBaseEntity> zudove = Body(Twin::Zudove);
    const Ref<SubBossBaseEntity> duza = Body(Twin::Duza);
    _DoubleTornado_EndingLocaiton = zudove->Position();
    // Duza is moved while still hidden, so she reappears where the spin ended and not where she
    // vanished.
    duza->PlaceBody(_DoubleTornado_EndingLocaiton);
    EnableDisableBosses(static_cast<int>(Twin::Duza), true);
    for (const Ref<SubBossBaseEntity>& body : _Bosses) {
        body->ChangeState<ZAD_DoubleTornado_TwirlEnd>(kTwirlEndPriority);
        body->SetIsLying(false);
    }
    TurnAIOfAll(true);
    BothHittable(true);
    SetDefenceObjectsActive();
    // Cleared last, once both bodies, their AI and their hits are back, so that no new tornado can
    // start on a half-restored pair.
    bStartingDoubleTornado = false;
}

void DeravaDizUdavBossEntity::DoRageWheel_JumpToLocation() {
    _RageWheel_Together_Air = false;
    for (const Ref<SubBossBaseEntity>& body : _Bosses) body->ChangeState<ZAD_RageWheel_JumpToLocation>(kJumpPriority);
}

// The counterpart of the tornado's join with the roles reversed: Duza carries the move and Zudove
// is the one hidden.
void DeravaDizUdavBossEntity::DoRageWheel_BothTogether_Air() {
    if (_RageWheel_Together_Air) return;
    _RageWheel_Together_Air = true;
    Body(Twin::Duza)->ChangeState<Duza_RageWheel_Join_Air>(kIdlePriority);
}

void DeravaDizUdavBossEntity::DoRageWheel_BothTogetherStartAir_OnEnter() {
    _RageWheel_Together_Air = true;
    const Ref<SubBossBaseEntity> duza = Body(Twin::Duza);
    duza->Facing.FaceRight();
    if (_Transform_LocationOfStartRageWheel_Air) duza->PlaceBody(_Transform_LocationOfStartRageWheel_Air->Position());
    EnableDisableBosses(static_cast<int>(Twin::Zudove), false);
}

void DeravaDizUdavBossEntity::DoRageWheel_Finish() {
    const Ref<SubBossBaseEntity> zudove = Body(Twin::Zudove);
    const Ref<SubBossBaseEntity> duza = Body(Twin::Duza);
    const Vec3 ball = duza->Position();
    // Zudove takes the ball's place on the floor plan but not its height: a ball at (3, 4, -2)
    // puts him at (3, 1.91, -2).
    zudove->PlaceBody({ball.x, kRageWheelThrowHeight, ball.z});
    zudove->Facing.FaceRight();
    EnableDisableBosses(static_cast<int>(Twin::Zudove), true);
    for (const Ref<SubBossBaseEntity>& body : _Bosses) body->SetIsLying(false);
    // Both get the same impulse but opposite facings, Zudove 1 and Duza -1. The lying flags are
    // cleared beforehand, because a twin treated as grounded would get the Whiff reaction set in
    // KnockDown.
    KnockDown(*zudove, 1, kRageWheelThrow);
    KnockDown(*duza, -1, kRageWheelThrow);
    TurnAIOfAll(true);
    BothHittable(true);
    SetDefenceObjectsActive();
    // Gives back the turning towards the target that GatherBodies took away for the attack.
    for (const Ref<SubBossBaseEntity>& body : _Bosses) body->_AlwaysFaceTarget = true;
}

void DeravaDizUdavBossEntity::EnableDisableBosses(int nBossID, bool bEnable) {
    // An index other than 0 or 1 finds no body and the call does nothing.
    const Ref<SubBossBaseEntity> body = nBossID >= 0 && nBossID < 2 ? _Bosses[static_cast<size_t>(nBossID)] : nullptr;
    if (!body) return;
    if (!bEnable) {
        // Hidden in a standing pose, so that it comes back standing rather than frozen mid-move.
        body->PlayAnimation(body->ClassName + "Idle", 0);
        if (const Ref<Animator> animator = body->GetAnimator()) animator->Refresh();
    }
    body->GetObject().SetActive(bEnable);
}

// Deals a blow of no damage whose sole purpose is the fall. Spark and sound are removed from it,
// and forced facing is switched off so that the sign given here decides which way the victim
// looks.
void DeravaDizUdavBossEntity::KnockDown(CombatEntity& victim, int nFacingSign, Vec2 pushImpulse) {
    const auto info = std::make_shared<DamageInfo>(Ref<IAttacking>(this), 0, 0);
    if (Ref(&victim).As<NPCEntity>()) return victim.DamageEvent(info);
    ForEachReaction(*info, [&](AttackReaction& reaction) {
        reaction.ReactionType = ReactionType::Knockdown;
        reaction.PushImpulse = pushImpulse;
        reaction.HorizontalDrag = 0;
        reaction.ForceFacing = false;
        reaction.FlippedFacing = false;
        reaction.FacingTargetObject = nullptr;
        reaction.VFXPlayAtVictim = nullptr;
        reaction.HitSFX.clear();
    });
    // Set after the loop, which has just made all four reactions a knockdown. A victim already on
    // the ground is thereby not knocked down again.
    info->GroundedReaction.ReactionType = ReactionType::Whiff;
    victim.Facing.SetFacingFromSign(nFacingSign);
    victim.GetHit(info, false, false);
}

// Camera

void DeravaDizUdavBossEntity::CameraTargetWeightSet(float p1, float p2, float duza, float vozevi) {
    // A blend still running is stopped first, or two routines would write the same weights every
    // frame. The new one starts from wherever the old one left them, so the camera does not jump.
    if (_cameraBlend.IsRunning()) _cameraBlend.Stop();
    _cameraBlend = StartRoutine(CoChangeCameraWeight({p1, p2, duza, vozevi}));
}

Routine DeravaDizUdavBossEntity::CoChangeCameraWeight(std::array<float, 4> weights) {
    const Ref<engine::TargetGroup> group = _CameraTargetGroup;
    if (!group) co_return;
    std::array<float, 4> from{};
    for (size_t i = 0; i < from.size() && i < group->members.size(); ++i) from[i] = group->members[i].weight;
    // At a speed of 2 the blend takes half a second: a weight going from 1 to 0 stands at 0.5
    // after a quarter of a second. The clamp makes the last step land exactly on the target.
    for (float progress = 0; progress < 1; co_await NextFrame()) {
        progress += kCameraBlendSpeed * Time::DeltaTime();
        const float t = std::clamp(progress, 0.0f, 1.0f);
        for (size_t i = 0; i < from.size() && i < group->members.size(); ++i)
            group->members[i].weight = from[i] + t * (weights[i] - from[i]);
    }
}

// The third threshold and the end

void DeravaDizUdavBossEntity::StartPhase4() {
    _bossStaminaPercentage = 0;
    // Must be set before DeathOnOneEnemy, which reads it, as does CoDeathBlow, to tell this false
    // death from the real one.
    bTransitionToPhase4 = true;
    if (_Angel) _AmountLeftToGoAttackBody = _Angel->_HowManyGoundhitDeadEnemyUntilFireLaserMouth;
    DeathOnOneEnemy();
}

void DeravaDizUdavBossEntity::DeathEvent(const SharedDamageInfo& info) {
    // The pool has run out for good, so the flag is dropped and CoDeathBlow takes the path that
    // ends the fight.
    bTransitionToPhase4 = false;
    _LastDamageInfoFromDoDamage = info;
    DeathOnOneEnemy();
}

void DeravaDizUdavBossEntity::DeathOnOneEnemy() {
    // The death blow's burst belongs where it landed, on the twin or the angel, not on the unseen director.
    if (_BossThatGotHitLast) LastHitPosition = _BossThatGotHitLast->LastHitPosition;
    // The base version is named explicitly. This class's own DeathEvent would clear the transition
    // flag and call back into this method without end.
    BossBaseEntity::DeathEvent(_LastDamageInfoFromDoDamage);
    if (const Ref<SubBossBaseEntity> struck = _BossThatGotHitLast) {
        struck->mCannotGetHit = true;
        // DoDamage has kept this body topped up, so its stamina is emptied here before the blow is
        // handed to it.
        struck->SetStamina(0);
        _bossStaminaPercentage = 0;
        if (_LastDamageInfoFromDoDamage) struck->DamageEvent(_LastDamageInfoFromDoDamage);
    }
    if (const Ref<SubBossBaseEntity> other = GetOtherBoss(_BossThatGotHitLast.Get())) {
        other->mCannotGetHit = true;
        // In the false death the survivor reacts to its twin's fall. In the real one both twins
        // drop their angry look instead.
        if (bTransitionToPhase4) {
            other->OtherDefeated();
        } else {
            for (const Ref<SubBossBaseEntity>& body : _Bosses) {
                if (body) body->_TurnOffAngerlyWhenAllDefeated();
            }
        }
    }
    // Bodies, players and AI all stop here. After the false death, OnHudChange_Callback sets them
    // going again.
    BothHittable(false);
    LockPlayers(true);
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false))
        registry->TurnEnableAllAIOnEnemies(false, true);
}

Routine DeravaDizUdavBossEntity::CoDeathBlow() {
    bCoDeathing = true;
    _bossStaminaPercentage = 0;
    Time::SetScale(_PlayKO_TimeScale_LastHit);
    const Ref<SubBossBaseEntity> struck = _BossThatGotHitLast;
    // The first twin to fall is remembered for the rest of the fight. A later death blow on the
    // angel or on another body does not replace it, so the light beam, the lying body and the
    // angel's way home keep referring to the same twin.
    if (struck && !struck.As<DeravaDizUdavAngel>() && !_BossThatGotHitLast_Died) _BossThatGotHitLast_Died = struck;
    if (struck) struck->_LieDownTime = kLieForEver;
    co_await NextFrame();
    const Ref<SubBossBaseEntity> fallen = _BossThatGotHitLast_Died;

    if (bTransitionToPhase4) {
        // The angel's rise is staged once; a second run of this branch stops here.
        if (bOnPhase4) co_return;
        bOnPhase4 = true;
        co_await SlowMotion(kTransitionSlowSeconds);
        while (GameHeld()) co_await NextFrame();
        if (fallen) fallen->_LieDownTime = kLieForEver;
        Time::SetScale(1);
        while (_BossThatGotHitLast && !_BossThatGotHitLast->Fsm->IsCurrentState<EnemyLie>()) co_await NextFrame();
        // DeathOnOneEnemy left the body at zero, and DoDamage ignores such a body. Without the
        // refill, pounding the fallen twin would neither hurt the pool nor call the angel down.
        if (fallen) fallen->SetStamina(SubBossBaseEntity::kBodyStamina);
        Phase4Starting();
        bCoDeathing = false;
        co_return;
    }

    if (fallen && fallen->_Collider_Defense) fallen->_Collider_Defense->SetEnabled(false);
    // The angel's last flight reads this point on every step, so it has to be the body's place and
    // not the last spot the angel was heading for.
    if (fallen && _Angel) _Angel->_GoToLocation_EndPos = fallen->Position();
    co_await AnnounceKnockOut();
    // The survivor may still be finishing a move, so each frame it is sent to the defeat loop only
    // once it has gone idle. Threshold checks stay off until it gets there.
    for (Ref<SubBossBaseEntity> other = GetOtherBoss(fallen.Get());
         other && !other->Fsm->IsCurrentState<Boss_DefeatLoop_NoExit>(); co_await NextFrame()) {
        if (other->Fsm->IsCurrentState<EnemyIdle>()) other->ChangeState<Boss_DefeatLoop_NoExit>(kIdlePriority);
    }
    bCoDeathing = false;
}

bool DeravaDizUdavBossEntity::IsCurrentlyLieState() const {
    return _BossThatGotHitLast && _BossThatGotHitLast->Fsm->IsCurrentState<EnemyLie>();
}

void DeravaDizUdavBossEntity::Phase4Starting() {
    const Ref<SubBossBaseEntity> fallen = _BossThatGotHitLast_Died;
    if (!_Angel || !fallen) return;
    _Angel->PlaceBody(fallen->Position());
    // Index 0 means the angel of Zudove and 1 that of Duza. It is set while the angel is still
    // inactive, ahead of its effects and the clip chosen below.
    _Angel->_IndexOfWhichAngel = fallen == Body(Twin::Zudove) ? 0 : 1;
    _Angel->SetVFX();
    // It rises out of reach. The players' swings at the fallen twin may still be landing where it appears, and a blow
    // before its rise begins would cut the rise short, and with it the way into the last phase.
    _Angel->mCannotGetHit = true;
    _Angel->GetObject().SetActive(true);
    _Angel->PlayAnimation(_Angel->_IndexOfWhichAngel == 0 ? "ZudoveAngelIdle" : "DuzaAngelIdle", 0);
    fallen->TurnOnLightBeam();
}

// The angel calls this at the top of its rise. A call made while the wait is still running is
// dropped, so the bar is not changed twice.
void DeravaDizUdavBossEntity::FinishFakeDying() {
    if (_finalBarWait.IsRunning()) return;
    _finalBarWait = StartRoutine(CoWaitUntilOtherIsInOtherDefeatedLoop());
}

Routine DeravaDizUdavBossEntity::CoWaitUntilOtherIsInOtherDefeatedLoop() {
    co_await NextFrame();
    for (;; co_await NextFrame()) {
        const Ref<SubBossBaseEntity> other = GetOtherBoss(_BossThatGotHitLast_Died.Get());
        // The bar waits for the survivor to report that it is ready; with no survivor it changes
        // straight away.
        if (!other || other->_ReadyToChangeHud) break;
    }
    ChangeHealthBar();
}

Ref<UI_HUD_Boss> DeravaDizUdavBossEntity::FindHealthBar() {
    if (!_HealthBarHud) _HealthBarHud = Scenes::Find<UI_HUD_Boss>();
    return _HealthBarHud;
}

void DeravaDizUdavBossEntity::ChangeHealthBar() {
    _bossStaminaPercentage = 0;
    for (const Ref<SubBossBaseEntity>& body : _Bosses) {
        if (body) body->_TurnOffVFX_OtherDefeated();
    }
    const Ref<UI_HUD_Boss> bar = FindHealthBar();
    // Without a bar on screen there is nothing to wait for.
    if (!bar || !bar->GetObject().ActiveInHierarchy()) return OnHudChange_Callback();
    // Registered before the animation starts, so its end cannot be missed. The callback removes
    // itself, which keeps later changes of the bar from running it again.
    bar->OnHudChange.Add(this, &DeravaDizUdavBossEntity::OnHudChange_Callback);
    bar->StartAnimationChangeToFinal();
}

void DeravaDizUdavBossEntity::OnHudChange_Callback() {
    if (_HealthBarHud) _HealthBarHud->OnHudChange.Remove(this, &DeravaDizUdavBossEntity::OnHudChange_Callback);
    // The last phase starts here: the pool's share is set for the final bar, and players, AI,
    // angel and twins are released together, after the bar has changed and not before.
    _bossStaminaPercentage = FinalBossToFinalPhaseOnGUI;
    LockPlayers(false);
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false))
        registry->TurnEnableAllAIOnEnemies(true, true);
    if (_Angel) {
        // The angel leaves its spawn state before it is opened to blows, since DoDamage grants no
        // recoil while that state lasts.
        _Angel->FindAndGoToLocation();
        _Angel->mCannotGetHit = false;
    }
    const Ref<SubBossBaseEntity> fallen = _BossThatGotHitLast_Died;
    if (!fallen) return;
    fallen->mCannotGetHit = false;
    if (const Ref<SubBossBaseEntity> other = GetOtherBoss(fallen.Get())) {
        other->_NoDamageTaken = true;
        other->mCannotGetHit = false;
        other->ChangeState<ZAD_GetupAfterOtherDefeat>(kIdlePriority);
    }
    if (fallen->_Collider_Defense) fallen->_Collider_Defense->SetEnabled(true);
}

// Opens or closes the fallen twin to blows by switching its lying flag and its defence collider
// together. The angel's states call it on entry and exit; before a twin has fallen it does
// nothing.
void DeravaDizUdavBossEntity::Set_CanHitLieDownDeadBoss(bool bEnable) {
    const Ref<SubBossBaseEntity> fallen = _BossThatGotHitLast_Died;
    if (!fallen) return;
    fallen->SetIsLying(bEnable);
    if (fallen->_Collider_Defense) fallen->_Collider_Defense->SetEnabled(bEnable);
}

void DeravaDizUdavBossEntity::SetAngelGoToLocationToTopOfBody() {
    const Ref<SubBossBaseEntity> fallen = _BossThatGotHitLast_Died;
    if (!fallen || !_Angel) return;
    // Only the place on the floor comes from the body; the height stays the angel's own. Over a
    // body at (4, 0, -3), an angel flying at 2.5 heads for (4, 2.5, -3).
    _Angel->_GoToLocation_EndPos = {fallen->Position().x, _Angel->Position().y, fallen->Position().z};
}

void DeravaDizUdavBossEntity::AngelReenterBody() {
    if (const Ref<SubBossBaseEntity> fallen = _BossThatGotHitLast_Died) {
        fallen->TurnOffLightBeam();
        fallen->PlayVFXAngelEnterBody();
    }
    // The defeat is played only now, so the fallen twin does not get up before the angel is back
    // inside.
    PlayDefeatedState();
}

void DeravaDizUdavBossEntity::PlayDefeatedState() {
    BossBaseEntity::PlayDefeatedState();
    if (_Angel) _Angel->GetObject().SetActive(false);
    if (const Ref<SubBossBaseEntity> fallen = _BossThatGotHitLast_Died) {
        // The fallen twin was told to lie practically for ever, so it has to be raised by an
        // explicit change of state.
        fallen->ChangeState<EnemyGetup>(kIdlePriority);
        fallen->TrulyDefeated();
    }
    StartRoutine(waitUntilBothBegging());
    FireDefeatFlag(_TVXEvent_BossDefeatFinal, "_TVXEvent_BossDefeatFinal");
}

// Holds the closing talk until at least one twin is in Boss_DefeatLoop. The pause after the sound
// runs in real seconds, so a changed time scale does not stretch it.
Routine DeravaDizUdavBossEntity::waitUntilBothBegging() {
    for (;; co_await NextFrame()) {
        const bool begging = std::ranges::any_of(_Bosses, [](const Ref<SubBossBaseEntity>& body) {
            return body && body->Fsm->IsCurrentState<Boss_DefeatLoop>();
        });
        if (begging) break;
    }
    PlayPhaseChangeAudio(kClosingPhaseSound);
    co_await RealSeconds(kSecondsBeforeClosingTalk);
    UI_BossFightAnnouncer::ForcePortraits();
}

} // namespace TVX
