/*
 * Runs the Seamstress fight as a set of routines that advance frame by frame and signal each other
 * through shared flags. After a short delay the main loop flies her to the top centre, then
 * repeats a cycle: move to another top anchor, change phase if one is due, make one attack. The
 * waiting side polls flags such as m_AI_FlytoTop and m_AI_FireReflector until the flight or shot
 * lowers them. A reflected needle interrupts this: flight and attack routines are stopped,
 * b_FallingFromHitByBulletReflect makes cycles return early, and the stun and cyclone follow.
 * FlyBackToTop then clears that flag, and its routine releases whatever the main loop was still
 * waiting on.
 */
#include "game/bosses/seamstress/SeamstressController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/bosses/seamstress/NeedleStichs.h"
#include "game/bosses/seamstress/SeamstressEntity.h"
#include "game/bosses/seamstress/SeamstressProps.h"
#include "game/bosses/seamstress/SeamstressStates.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/projectiles/BulletHellController.h"
#include "game/combat/projectiles/BulletReflectiveController.h"
#include "game/enemies/hazards/FloatingChasingObjectManager.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {
namespace {

// Seconds between Start and the first run of the main loop.
constexpr float kStartDelay = 2;
constexpr int kPatterns = 10;
constexpr float kTopFlightSeconds = 2;
constexpr float kCycloneShake = 0.15f;
constexpr int kSameShapePriority = -1000;
constexpr std::string_view kGloatSpeaker = "Rezore";

void DebugLog(std::string_view text) {
    Log::Info("<color=#00ff00ff>SeamstressController</color> : {0}", text);
}

} // namespace

REGISTER_TYPE(SeamstressController);

// The strings are registered names, separate from the C++ identifiers, so renaming a member in
// code does not rename its entry. Keep the odd spellings unless everything that refers to them
// changes too.
void SeamstressController::Describe(Type<SeamstressController>& type) {
    type.Field("m_transfromFlyTowardsLocation_TopLeft", &SeamstressController::m_transfromFlyTowardsLocation_TopLeft)
        .Field("m_transfromFlyTowardsLocation_TopCenter",
               &SeamstressController::m_transfromFlyTowardsLocation_TopCenter)
        .Field("m_transfromFlyTowardsLocation_TopRight", &SeamstressController::m_transfromFlyTowardsLocation_TopRight)
        .Field("m_transfromFlyTowardsLocation_CenterLeft",
               &SeamstressController::m_transfromFlyTowardsLocation_CenterLeft)
        .Field("m_transfromFlyTowardsLocation_CenterCenter",
               &SeamstressController::m_transfromFlyTowardsLocation_CenterCenter)
        .Field("m_transfromFlyTowardsLocation_CenterRight",
               &SeamstressController::m_transfromFlyTowardsLocation_CenterRight)
        .Field("m_transfromFlyTowardsLocation_BottomLeft",
               &SeamstressController::m_transfromFlyTowardsLocation_BottomLeft)
        .Field("m_transfromFlyTowardsLocation_BottomRight",
               &SeamstressController::m_transfromFlyTowardsLocation_BottomRight)
        .Field("_DEBUG_InputButtons", &SeamstressController::_DEBUG_InputButtons)
        .Field("m_fFlyDuration_ToTopPart", &SeamstressController::m_fFlyDuration_ToTopPart)
        .Field("m_fAirStunByReflectorBullet", &SeamstressController::m_fAirStunByReflectorBullet)
        .Field("m_fGroundStundAfterFalling", &SeamstressController::m_fGroundStundAfterFalling)
        .Field("m_bTurnOnBlockerForReflection", &SeamstressController::m_bTurnOnBlockerForReflection)
        .Field("m_Template_VFX_ReflectorShield", &SeamstressController::m_Template_VFX_ReflectorShield)
        .Field("m_Template_VFX_ReflectorShield_Dissipate",
               &SeamstressController::m_Template_VFX_ReflectorShield_Dissipate)
        .Field("m_Template_VFX_CycloneAttack", &SeamstressController::m_Template_VFX_CycloneAttack)
        .Field("sfx_Move", &SeamstressController::sfx_Move)
        .Field("sfx_Sheid_Activate", &SeamstressController::sfx_Sheid_Activate)
        .Field("sfx_Sheid_Deactivate", &SeamstressController::sfx_Sheid_Deactivate)
        .Field("sfx_NeedleHunterHit_Dazed_Begin", &SeamstressController::sfx_NeedleHunterHit_Dazed_Begin)
        .Field("sfx_NeedleHunterHit_Dazed_End", &SeamstressController::sfx_NeedleHunterHit_Dazed_End)
        .Field("mShieldTimer", &SeamstressController::mShieldTimer)
        .Field("mHowLongToWaitBeforeFiringNeedleHunter", &SeamstressController::mHowLongToWaitBeforeFiringNeedleHunter)
        .Field("_NormalAttackUsedBeforeNeedleHunter", &SeamstressController::_NormalAttackUsedBeforeNeedleHunter)
        .Field("m_curveEaseInOut", &SeamstressController::m_curveEaseInOut)
        .Field("m_BulletHellController", &SeamstressController::m_BulletHellController)
        .Field("m_BulletReflectiveController", &SeamstressController::m_BulletReflectiveController)
        .Field("m_needleStichsController", &SeamstressController::m_needleStichsController)
        .Field("m_FloatingChasingObjectManager", &SeamstressController::m_FloatingChasingObjectManager)
        .Field("m_FloatingChasingObjectManager_CreateFour",
               &SeamstressController::m_FloatingChasingObjectManager_CreateFour)
        .Field("m_hurtBox", &SeamstressController::m_hurtBox)
        .Field("m_hurtBox_WhenUnattackable", &SeamstressController::m_hurtBox_WhenUnattackable)
        .Field("m_sceneObject_ProjectileReflectionCollider",
               &SeamstressController::m_sceneObject_ProjectileReflectionCollider)
        .Field("m_sceneObject_ProjectileReflectionCollider_Blocker",
               &SeamstressController::m_sceneObject_ProjectileReflectionCollider_Blocker)
        .Field("_schoolgirlSpawning", &SeamstressController::_schoolgirlSpawning)
        .Method("AI_FireReflector_Now", &SeamstressController::AI_FireReflector_Now)
        .Method("EmitVFXForCyclone", &SeamstressController::EmitVFXForCyclone)
        .Method("TurnOnHitBoxForCyclone", &SeamstressController::TurnOnHitBoxForCyclone)
        .Method("FlyBackToTop", &SeamstressController::FlyBackToTop)
        .Method("HitFinish", &SeamstressController::HitFinish)
        .Method("SetGroundStundToZero", &SeamstressController::SetGroundStundToZero)
        .Method("StartFlyLoop", &SeamstressController::StartFlyLoop)
        .Method("StopFlyLoop", &SeamstressController::StopFlyLoop)
        .Method("ContinueFlyLoop", &SeamstressController::ContinueFlyLoop)
        .Method("HitByBulletReflect", &SeamstressController::HitByBulletReflect)
        .Method("AI_Attack_BurstV1", &SeamstressController::AI_Attack_BurstV1)
        .Method("AI_Attack_BlastV1", &SeamstressController::AI_Attack_BlastV1)
        .Method("AI_Attack_FiveSeekersV1", &SeamstressController::AI_Attack_FiveSeekersV1)
        .Method("AI_FireNeedleStichWithBulletsRandom", &SeamstressController::AI_FireNeedleStichWithBulletsRandom);
}

// Life

void SeamstressController::Awake() {
    // This catches players who are added later; the ones already registered are handled in Start.
    // The registry may be absent, in which case nothing is subscribed.
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false))
        registry->OnAddedPlayer.Add(this, &SeamstressController::SetZLockOnPlayerSpawn);
    // A reference that is already set wins over the scene search. The search may still leave it
    // null, which RunCycle tests before spawning.
    if (!_schoolgirlSpawning) _schoolgirlSpawning = Scenes::Find<Seamstress_SchoolgirlSpawning>();
}

// Works in two tiers. The hurt boxes, the reflection collider and the blocker are demanded
// everywhere, the rest only once one of the shooter, the needle stitch controller or the six
// indexed anchors is set. A bottom anchor or a chaser spawner alone does not trigger the second
// tier.
void SeamstressController::Check() {
    const Node& source = GetObject().Source();
    // Her template leaves the room's parts to the scene; a scene that places her gives them all.
    bool placed = m_BulletHellController || m_needleStichsController;
    for (int location = 0; location < 6; ++location) placed = placed || Anchor(location);
    if (!m_hurtBox || !m_hurtBox_WhenUnattackable) source.Fail("the Seamstress's director needs both hurt boxes");
    // The name is compared as well as the reference, so renaming that scene object fails the check
    // even while it is still linked.
    if (!m_sceneObject_ProjectileReflectionCollider ||
        m_sceneObject_ProjectileReflectionCollider->Name() != "ProjectileReflectionCollider")
        source.Fail("the Seamstress needs a \"ProjectileReflectionCollider\" for her needle to strike");
    if (!m_sceneObject_ProjectileReflectionCollider_Blocker) source.Fail("the Seamstress needs her shield blocker");
    if (!placed) return;
    for (int location = 0; location < 6; ++location) {
        if (!Anchor(location)) source.Fail(fmt::format("the Seamstress's anchor {} is missing", location));
    }
    // The bottom anchors have no index in Anchor, so the loop above cannot cover them.
    if (!m_transfromFlyTowardsLocation_BottomLeft || !m_transfromFlyTowardsLocation_BottomRight)
        source.Fail("the Seamstress needs both bottom anchors");
    // Her attacks fire patterns up to the tenth; one that is missing never ends, and nor does the attack.
    if (!m_BulletHellController || m_BulletHellController->PatternCount() < kPatterns)
        source.Fail(fmt::format("the Seamstress needs a bullet pattern shooter with {} patterns", kPatterns));
    if (!m_BulletReflectiveController) source.Fail("the Seamstress needs her needle, m_BulletReflectiveController");
    if (!m_needleStichsController) source.Fail("the Seamstress needs her m_needleStichsController");
    if (!m_FloatingChasingObjectManager || !m_FloatingChasingObjectManager_CreateFour)
        source.Fail("the Seamstress needs both chaser spawners");
}

// Caches the combat entity that the other methods rely on, and locks her and the players already
// present to the same lane depth.
void SeamstressController::Start() {
    m_myCombatEntity = GetComponent<SeamstressEnitity>();
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false)) {
        for (const Ref<CombatEntity>& player : registry->GetListOfPlayers(false)) {
            if (player) player->ZNavLock.Enable(kLaneDepth);
        }
    }
    if (m_myCombatEntity) m_myCombatEntity->ZNavLock.Enable(kLaneDepth);
    // With _DEBUG_InputButtons set, the main loop is not started from here and she stays idle
    // until something else calls StartAI.
    if (!_DEBUG_InputButtons) StartRoutine(WaitThenStartAI());
}

// Kills a shield effect that is still held and unsubscribes from the registry, which would
// otherwise keep a callback into a destroyed controller. The handle is cleared even if the effects
// manager is already gone.
void SeamstressController::OnDestroy() {
    if (m_vfxObject_Shield) {
        if (const Ref<VfxManager> effects = VfxManager::Get()) effects->KillVfxObject(m_vfxObject_Shield);
        m_vfxObject_Shield = {};
    }
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false))
        registry->OnAddedPlayer.Remove(this, &SeamstressController::SetZLockOnPlayerSpawn);
}

void SeamstressController::SetZLockOnPlayerSpawn(Ref<CombatEntity> player) {
    if (player) player->ZNavLock.Enable(kLaneDepth);
}

Routine SeamstressController::WaitThenStartAI() {
    co_await Seconds(kStartDelay);
    StartAI();
}

void SeamstressController::StartAI() {
    // She fights overhead: the camera keeps her in view with the players.
    if (m_myCombatEntity)
        m_myCombatEntity->CameraControl_SetWhoToFollow_base(BossBaseEntity::CameraFollowingBase::Both);
    m_Corutine_AI = StartRoutine(RunningAIV3());
}

// Stops the main loop's own handle. Attack routines have been started separately under their own
// handles, so HaltForTheFall and CoFlyBackToTop deal with those.
void SeamstressController::StopAI() {
    m_Corutine_AI.Stop();
    m_Corutine_AI = {};
}

// Small helpers

Ref<SceneObject> SeamstressController::Anchor(int location) const {
    // Indices run row by row: 0 to 2 are top left, centre and right, 3 to 5 the same across the
    // middle. That is why nCurrentLocation is set to 1 wherever she ends up at the top centre. Any
    // other index gives null.
    switch (location) {
        case 0: return m_transfromFlyTowardsLocation_TopLeft;
        case 1: return m_transfromFlyTowardsLocation_TopCenter;
        case 2: return m_transfromFlyTowardsLocation_TopRight;
        case 3: return m_transfromFlyTowardsLocation_CenterLeft;
        case 4: return m_transfromFlyTowardsLocation_CenterCenter;
        case 5: return m_transfromFlyTowardsLocation_CenterRight;
        default: return nullptr;
    }
}

void SeamstressController::MuzzleOff() const {
    if (m_BulletHellController) m_BulletHellController->ForceTurnOffMuzzle();
}

void SeamstressController::PlayAt(const EventPath& sound) const {
    TVXAudio::PlayOneShot(sound, Position());
}

void SeamstressController::Play(std::string_view clip) const {
    if (m_myCombatEntity) m_myCombatEntity->PlayAnimation(clip, 0);
}

// Without an entity this answers true, so loops that wait for a clip end instead of spinning
// forever. Callers wait a frame between Play and the first query, which gives the new clip time to
// begin.
bool SeamstressController::AnimationDone() const {
    return !m_myCombatEntity || m_myCombatEntity->IsAnimFinished();
}

bool SeamstressController::IsCurrentlyInState_GetHitInAir() const {
    if (!m_myCombatEntity) return false;
    // A pending transition counts as well as the current state, so the cycle already holds back
    // when the hit state is about to be entered.
    return m_myCombatEntity->Fsm->IsCurrentOrNextState<SeamstressGetHit_InAir>();
}

// Hits

void SeamstressController::HitStart() {
    // Cutting a flight short this way does not run its finish callback, so m_AI_FlytoTop stays
    // true. A cycle waiting on it remains parked until a later flight, normally the one back to
    // the top, completes.
    m_bCurrentlyMoving = false;
    _CoFlyToTop.Stop();
    _CoFlyToTop = {};
    if (m_needleStichsController) m_needleStichsController->EndShooting();
}

void SeamstressController::HitStart_StopCorutine() {
    // Covers two of the attack handles; HaltForTheFall adds the other four. m_CurrentAttackPhase,
    // the one Attack waits on, is left for CoFlyBackToTop to stop.
    mCorutine_CurrentAI_Attack.Stop();
    mCorutine_CurrentAI_Attack = {};
    mCorutine_Spiral.Stop();
    mCorutine_Spiral = {};
}

void SeamstressController::HaltForTheFall() {
    // Nothing of her schedule may fly her about while she is down: the flight and every attack routine stop.
    HitStart();
    HitStart_StopCorutine();
    // The list holds addresses, so the loop stops and clears the members themselves rather than
    // copies of the handles.
    for (RoutineHandle* attack :
         {&mCorutine_Snake, &mCorutine_Blast, &mCorutine_FiveSeaker, &mCorutine_NeedlTheading}) {
        attack->Stop();
        *attack = {};
    }
}

void SeamstressController::HitFinish() {
    if (m_myCombatEntity) m_myCombatEntity->FinishHitReaction();
}

void SeamstressController::HitByBulletReflect_OnCall() {
    if (m_myCombatEntity) m_myCombatEntity->ChangeState<SeamstressGetHit_HitInAirToFall>(100);
}

void SeamstressController::HitByBulletReflect_Callback() {
    // A needle that has not bounced yet leaves her state alone; only one sent back by a bounce
    // knocks her down.
    if (m_BulletReflectiveController && m_BulletReflectiveController->HadBounceOnce()) HitByBulletReflect_OnCall();
}

void SeamstressController::GoingIntoGetHitBeforeFalling() {
    // Lets the fall be set up once, however many hits arrive on the way down.
    // DoNeedleCycloneAttack re-arms it, while b_FallingFromHitByBulletReflect stays set longer,
    // until FlyBackToTop.
    if (mbFlagOnGround) return;
    mbFlagOnGround = true;
    b_FallingFromHitByBulletReflect = true;
    if (m_sceneObject_ProjectileReflectionCollider) m_sceneObject_ProjectileReflectionCollider->SetActive(false);
    SetReflectorShield(false);
}

// The two boxes have three combinations. True enables the ordinary box and disables the other,
// whatever the second argument says. False with false swaps them, and false with true turns both
// off, so neither box is there to be struck.
void SeamstressController::SetCanBeHurt(bool bCanBeHurt, bool bForceTurnOffUnattackable) {
    if (m_hurtBox) m_hurtBox->GetObject().SetActive(bCanBeHurt);
    if (m_hurtBox_WhenUnattackable)
        m_hurtBox_WhenUnattackable->GetObject().SetActive(!bCanBeHurt && !bForceTurnOffUnattackable);
}

// Flights

void SeamstressController::FlyToTopCenter(Ref<SceneObject> inTransformGoto, float inSpeed,
                                          std::function<void()> inActionFinish, MoveAnimationType inMoveAnimationType) {
    // Flies to whichever anchor is passed, not just the top centre. A request made while another
    // flight is running, or without a target or entity, is dropped, and its inActionFinish is
    // never called.
    if (_CoFlyToTop.IsRunning() || !inTransformGoto || !m_myCombatEntity) return;
    // Despite the name this is the flight's duration in seconds; CoFlyToTop turns it into a rate.
    m_fFlyToTopCenterSpeed = inSpeed;
    m_vec3FlyingStartPos = m_myCombatEntity->Position();
    m_vec3FlyingEndPos = inTransformGoto->Position();
    // Must come after the start and end positions are stored, since the facing and the shadow
    // trail are worked out from their difference in x.
    SetMovingAnimationAndDirrection(inMoveAnimationType);
    EntityPhysics& physics = m_myCombatEntity->EntityPhysics;
    // The flight writes her position directly each frame, so gravity and leftover velocity are
    // removed first; otherwise physics would pull her off the path.
    physics.Gravity = {};
    physics.Velocity = {};
    physics.ApplyGravity = false;
    SetCanBeHurt(false, false);
    _CoFlyToTop = StartRoutine(CoFlyToTop(m_vec3FlyingStartPos, m_vec3FlyingEndPos, std::move(inActionFinish)));
}

Routine SeamstressController::CoFlyToTop(Vec3 start, Vec3 end, std::function<void()> inActionFinish) {
    float t = 0;
    // Progress per second, the inverse of the duration. A flight of 2 seconds gives 0.5, so a
    // frame of 0.02 seconds advances t by 0.01. A zero or negative duration gives 1000, which
    // finishes in a step or two at ordinary frame rates.
    const float rate = m_fFlyToTopCenterSpeed > 0 ? 1 / m_fFlyToTopCenterSpeed : 1000.0f;
    m_bCurrentlyMoving = true;
    co_await NextFrame();
    // A flight with no horizontal distance counts as -1.
    const int direction = end.x - start.x > 0 ? 1 : -1;
    // t is tested before it is advanced, so the last step evaluates the curve slightly past 1, for
    // example 0.995 and then 1.005. The clamp keeps her between start and end even if the curve
    // overshoots, and where she stops depends on the curve's value there.
    while (t <= 1) {
        t += Time::DeltaTime() * rate;
        const float a = std::clamp(m_curveEaseInOut.Evaluate(t), 0.0f, 1.0f);
        m_myCombatEntity->SetPosition(start + (end - start) * a);
        m_myCombatEntity->Facing.SetFacingFromSign(direction);
        co_await NextFrame();
    }
    m_myCombatEntity->SetShadowTrail(false, 0);
    co_await NextFrame();
    std::vector<Ref<CombatEntity>> players;
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false))
        players = registry->GetListOfPlayers(false);
    co_await NextFrame();
    // Null entries go before the count is taken, so the random index picks among the remaining
    // ones. The index relies on Random.Range excluding its upper bound.
    std::erase(players, nullptr);
    if (!players.empty()) {
        const Ref<CombatEntity> player = players[static_cast<size_t>(Random.Range(0, Count(players)))];
        // While a bullet pattern is firing, the clip in progress is kept and only her facing
        // changes.
        if (!m_AI_FireBulletHellPattern) Play("idle");
        if (player) m_myCombatEntity->Facing.SetFacingFromSign(player->Position().x - Position().x > 0 ? 1 : -1);
    }
    m_bCurrentlyMoving = false;
    // Forgets this very flight, which therefore ends here.
    const std::function<void()> finish = std::move(inActionFinish);
    // The callback is moved into a local first and run last. By then _CoFlyToTop is cleared, so a
    // callback that starts another flight is not turned away by the running check. Every completed
    // flight also ends needle stitch shooting through this call.
    HitStart();
    if (finish) finish();
}

void SeamstressController::SetMovingAnimationAndDirrection(MoveAnimationType inAnimationType) {
    if (inAnimationType == MoveAnimationType::AfterCyclone) Play("move_AfterCyclone");
    if (inAnimationType == MoveAnimationType::Normal) Play("move");
    const float direction = m_vec3FlyingEndPos.x - m_vec3FlyingStartPos.x;
    if (m_myCombatEntity) m_myCombatEntity->SetShadowTrail(true, direction);
    PlayAt(sfx_Move);
    if (m_myCombatEntity) m_myCombatEntity->Facing.SetFacingFromSign(direction > 0 ? 1 : -1);
}

void SeamstressController::AI_FlyToTheTopCenter(Ref<SceneObject> inGoToLocation, float fDuration,
                                                MoveAnimationType inMoveType) {
    // Raised before the flight starts and lowered by the arrival callback, so a caller can poll it
    // to wait for landing. Arrival also ends the ground phase, which ResumeAFallCutShort has to
    // undo.
    m_AI_FlytoTop = true;
    FlyToTopCenter(
        inGoToLocation, fDuration,
        [this] {
            _InDamageGroundPhase = false;
            m_AI_FlytoTop = false;
        },
        inMoveType);
}

void SeamstressController::RunningAIV2_LocationChange() {
    // Starting from the current place forces at least one draw, and draws repeat until the place
    // changes. From 1 the result is 0 or 2, so she never stays put between cycles.
    int location = nCurrentLocation;
    while (location == nCurrentLocation) location = Random.Range(0, 3);
    nCurrentLocation = location;
    AI_FlyToTheTopCenter(Anchor(location), kTopFlightSeconds, MoveAnimationType::Normal);
}

void SeamstressController::StartFlyLoop() {
    if (m_Corutine_FlyLoop.IsRunning()) return;
    // One full sweep takes m_fFlyDuration_ToTopPart seconds. With 4 the speed is 0.25 per second,
    // and starting from the middle she reaches the first edge after 2 seconds. Zero or less falls
    // back to a speed of 1.
    m_fFlyLeftRight_Speed = m_fFlyDuration_ToTopPart > 0 ? 1 / m_fFlyDuration_ToTopPart : 1;
    fCurrentPositionX = 0.5f;
    m_Corutine_FlyLoop = StartRoutine(CoFlyLoop());
}

void SeamstressController::StopFlyLoop() {
    // Position and direction of the sweep are kept, so ContinueFlyLoop picks up where this left
    // off, whereas StartFlyLoop begins again from the middle.
    m_Corutine_FlyLoop.Stop();
    m_Corutine_FlyLoop = {};
}

void SeamstressController::ContinueFlyLoop() {
    if (!m_Corutine_FlyLoop.IsRunning()) m_Corutine_FlyLoop = StartRoutine(CoFlyLoop());
}

Routine SeamstressController::CoFlyLoop() {
    // Sweeps her between the two top corners until the entity or an anchor is missing. The anchors
    // are read again every frame, so the path follows them if they move.
    while (m_myCombatEntity && m_transfromFlyTowardsLocation_TopLeft && m_transfromFlyTowardsLocation_TopRight) {
        fCurrentPositionX += Time::DeltaTime() * m_fFlyLeftRight_Speed;
        if (fCurrentPositionX >= 1) {
            // Pinning to the edge before reversing makes the next step lead inward, so the sign is
            // not flipped twice in a row. For example 0.99 plus 0.02 becomes 1, and the following
            // step brings it to 0.98.
            fCurrentPositionX = 1;
            m_fFlyLeftRight_Speed = -m_fFlyLeftRight_Speed;
        } else if (fCurrentPositionX <= 0) {
            fCurrentPositionX = 0;
            m_fFlyLeftRight_Speed = -m_fFlyLeftRight_Speed;
        }
        const float right = m_transfromFlyTowardsLocation_TopRight->Position().x;
        const float left = m_transfromFlyTowardsLocation_TopLeft->Position().x;
        Vec3 position = m_myCombatEntity->Position();
        // Progress 0 is the right corner and 1 the left. Only x is replaced, so her height and
        // depth are left as they were.
        position.x = right + std::clamp(m_curveEaseInOut.Evaluate(fCurrentPositionX), 0.0f, 1.0f) * (left - right);
        m_myCombatEntity->SetPosition(position);
        co_await NextFrame();
    }
}

// The main loop

bool SeamstressController::FallingOrHangingInAir() const {
    return b_FallingFromHitByBulletReflect;
}

Routine SeamstressController::RunningAIV3() {
    Log::Info("AI - Start");
    AI_FlyToTheTopCenter(m_transfromFlyTowardsLocation_TopCenter, kTopFlightSeconds, MoveAnimationType::Normal);
    // Has to follow the flight call, which has just switched on the box for when she is
    // unattackable. This turns both off for the opening flight.
    SetCanBeHurt(false, true);
    co_await NextFrame();
    while (m_AI_FlytoTop) co_await NextFrame();
    Log::Info("m_AI_FlytoTop done");
    MuzzleOff();
    for (;;) {
        co_await RunCycle();
        MuzzleOff();
        // RunCycle can return without waiting at all while she is falling. This wait guarantees
        // that a frame passes on each round; without it the endless loop would never yield.
        co_await NextFrame();
    }
}

void SeamstressController::ResumeAFallCutShort() {
    // A flight of her schedule that ends while she is down takes her out of the ground phase, and a blow in the air
    // then leaves her hovering with the fall unfinished: nothing else would ever fly her back up.
    if (!b_FallingFromHitByBulletReflect || !m_myCombatEntity) return;
    // Set again because a flight's arrival callback may have cleared it. The routines are halted
    // before the state change, and she enters the falling state directly instead of repeating the
    // hit that precedes it.
    _InDamageGroundPhase = true;
    HaltForTheFall();
    SetCanBeHurt(false, true);
    m_myCombatEntity->ChangeState<SeamstressGetHit_HitInAirToFall_Falling>(100);
}

// A hit can land during any of the waits, so the falling check is repeated after them. Each early
// return hands control back to RunningAIV3, which tries again next frame until the fall is over.
Routine SeamstressController::RunCycle() {
    // A new place, a phase change if one is due, and an attack.
    while (IsCurrentlyInState_GetHitInAir()) co_await NextFrame();
    MuzzleOff();
    if (FallingOrHangingInAir()) co_return;
    if (m_myCombatEntity) m_myCombatEntity->_StartOfFight_CanNotBeHit = false;
    RunningAIV2_LocationChange();
    co_await NextFrame();
    while (m_AI_FlytoTop) co_await NextFrame();
    MuzzleOff();
    while (IsCurrentlyInState_GetHitInAir()) co_await NextFrame();
    if (FallingOrHangingInAir()) co_return;
    // mCannotGetHit doubles as the signal that a phase change is due. It is read here, between the
    // flight and the attack, so a change never cuts into an attack already under way.
    if (m_myCombatEntity && m_myCombatEntity->mCannotGetHit) co_await ChangePhase();
    while (IsCurrentlyInState_GetHitInAir()) co_await NextFrame();
    MuzzleOff();
    if (FallingOrHangingInAir()) co_return;
    if (_schoolgirlSpawning) _schoolgirlSpawning->SpawnSchoolGirl_FromSeamstress();
    co_await Attack();
    MuzzleOff();
    CheckForAllPlayerDeathThenDoTauntAnimation();
}

// Relies on the caller having checked the entity.
Routine SeamstressController::ChangePhase() {
    m_myCombatEntity->_ChangingPhase = false;
    nCurrentAttack = -1;
    ++mPhase;
    // The new phase starts with its full count of normal attacks before the next needle.
    _NormalAttackUsed = 0;
    Play("laugh");
    m_myCombatEntity->PlayPhaseChangeAudio(m_myCombatEntity->m_HealthPhase);
    // mPhase has already been raised, so the move from phase 0 to 1 asks for message 0.
    if (const Ref<UI_DialogSystem> ticker = UI_DialogSystem::instance())
        ticker->AddDialogMessage(kGloatSpeaker, DialogTypes::Gloat, mPhase - 1);
    co_await NextFrame();
    while (!AnimationDone()) co_await NextFrame();
    MuzzleOff();
    // Stays set until the laugh has finished. Clearing it also keeps the next cycle from starting
    // another phase change.
    m_myCombatEntity->mCannotGetHit = false;
    m_myCombatEntity->Fsm->ChangeState<SeamstressIdle>(-1);
}

Routine SeamstressController::Attack() {
    // With _NormalAttackUsedBeforeNeedleHunter at 3, three normal attacks are followed by a
    // needle. This branch leaves the counter alone; the cyclone and a phase change reset it. After
    // a miss the next cycle therefore fires another needle.
    if (_NormalAttackUsed >= _NormalAttackUsedBeforeNeedleHunter) {
        AI_FireReflector();
        co_await NextFrame();
        while (m_AI_FireReflector) co_await NextFrame();
        MuzzleOff();
        // After a hit she has been flown back to the top centre, which is index 1, so the next
        // move goes to a corner.
        if (m_AI_FireReflector_finish_Hit) nCurrentLocation = 1;
        m_AI_FireReflector_finish_Hit = false;
        co_return;
    }
    ++_NormalAttackUsed;
    switch (mPhase) {
        case 0: m_CurrentAttackPhase = StartRoutine(AI_Attack_Random_Phase1()); break;
        case 1: m_CurrentAttackPhase = StartRoutine(AI_Attack_Random_Phase2()); break;
        case 2: m_CurrentAttackPhase = StartRoutine(AI_Attack_Random_Phase3()); break;
        default: break;
    }
    // Besides the attack finishing by itself, CoFlyBackToTop can end this wait by stopping the
    // handle.
    co_await NextFrame();
    while (m_CurrentAttackPhase.IsRunning()) co_await NextFrame();
}

void SeamstressController::CheckForAllPlayerDeathThenDoTauntAnimation() {
    Log::Info("CheckForAllPlayerDeathThenDoTauntAnimation()");
    if (!m_myCombatEntity || !m_myCombatEntity->AllPlayerDead()) return;
    Log::Info("CheckForAllPlayerDeathThenDoTauntAnimation() player is dead");
    // This is called from within the main loop that it stops, so no further cycle follows and the
    // taunt is not replaced by another attack.
    StopAI();
    Play("SeamstressTauntAfterAllPlayerDeath_Start");
}

// The reflector shot

void SeamstressController::AI_FireReflector() {
    // The flags are set before the shot because its two callbacks change them: both lower
    // m_AI_FireReflector, and a hit also records itself.
    m_AI_FireReflector = true;
    m_AI_FireReflector_finish_Hit = false;
    SetCanBeHurt(false, true);
    if (m_BulletHellController)
        m_BulletHellController->FireReflector([this] { AI_FireReflector_End_Missed(); },
                                              [this] { AI_FireReflector_End_Hit(); });
    // Must run before the blocker is enabled below. SetReflectorShield does nothing when the
    // blocker is already active, so the reverse order would lose the shield's effect and sound.
    SetReflectorShieldForSetTimer(mShieldTimer);
    if (m_bTurnOnBlockerForReflection && m_sceneObject_ProjectileReflectionCollider_Blocker)
        m_sceneObject_ProjectileReflectionCollider_Blocker->SetActive(true);
    StartRoutine(WaitTilFire_NeedleHunter());
}

Routine SeamstressController::WaitTilFire_NeedleHunter() {
    // Only times and plays the clip. The needle itself leaves in AI_FireReflector_Now, which this
    // routine does not call.
    co_await Seconds(mHowLongToWaitBeforeFiringNeedleHunter);
    Play("needlehunter");
    co_await NextFrame();
    while (!AnimationDone()) co_await NextFrame();
    Play("idle");
}

void SeamstressController::AI_FireReflector_Now() {
    if (m_BulletHellController) m_BulletHellController->Fire_NeedleHunter();
    // From the moment the needle is out there is something for it to strike on its way back. The
    // box for when she is unattackable returns too, after both were off during the wind-up.
    if (m_sceneObject_ProjectileReflectionCollider) m_sceneObject_ProjectileReflectionCollider->SetActive(true);
    SetCanBeHurt(false, false);
}

void SeamstressController::AI_FireReflector_End_Missed() {
    // A miss reported after a hit must not undo the hit's result, so only the collider is switched
    // off in that case.
    if (!m_AI_FireReflector_finish_Hit) {
        m_AI_FireReflector = false;
        SetReflectorShield(false);
    }
    if (m_sceneObject_ProjectileReflectionCollider) m_sceneObject_ProjectileReflectionCollider->SetActive(false);
}

void SeamstressController::AI_FireReflector_End_Hit() {
    // A repeated call changes nothing but the collider, which lets CoFlyBackToTop use this to
    // close a shot that is still pending.
    if (!m_AI_FireReflector_finish_Hit) {
        m_AI_FireReflector = false;
        m_AI_FireReflector_finish_Hit = true;
        SetReflectorShield(false);
    }
    if (m_sceneObject_ProjectileReflectionCollider) m_sceneObject_ProjectileReflectionCollider->SetActive(false);
}

void SeamstressController::SetReflectorShieldForSetTimer(float seconds) {
    SetReflectorShield(true);
    // The controller may be gone when the timer fires, hence the test. If the shield was dropped
    // earlier, the late call finds the blocker inactive and does nothing.
    CallLater(seconds, [fight = Ref<SeamstressController>(this)] {
        if (fight) fight->SetReflectorShield(false);
    });
}

void SeamstressController::SetReflectorShield(bool bEnable) {
    const Ref<SceneObject> blocker = m_sceneObject_ProjectileReflectionCollider_Blocker;
    // The blocker's active state is the shield's state. Asking for the state it already has
    // returns here, so the effect and sound play once per change; without a blocker there is no
    // shield at all.
    if (!blocker || blocker->ActiveSelf() == bEnable) return;
    const Ref<VfxManager> effects = VfxManager::Get();
    blocker->SetActive(bEnable);
    if (bEnable) {
        if (effects && m_Template_VFX_ReflectorShield) {
            m_vfxObject_Shield =
                effects->Play(m_Template_VFX_ReflectorShield, *blocker,
                              VfxManager::Flags::InheritParentPosition | VfxManager::Flags::InheritParentRotation |
                                  VfxManager::Flags::UpdateRotation);
        }
        PlayAt(sfx_Sheid_Activate);
        return;
    }
    if (m_vfxObject_Shield) m_vfxObject_Shield.StopEmitting();
    // With the handle dropped, OnDestroy has nothing left to kill. The dissipating effect below
    // plays in the world at the blocker's position, since the blocker is already inactive.
    m_vfxObject_Shield = {};
    if (effects && m_Template_VFX_ReflectorShield_Dissipate) {
        VfxManagerExtensions::PlayInWorld(*effects, m_Template_VFX_ReflectorShield_Dissipate, VfxManager::Flags::None,
                                          blocker->Position(), true, Ref<TwoP5::Shape>(), kSameShapePriority);
    }
    PlayAt(sfx_Sheid_Deactivate);
}

// The fall, the stun and the cyclone

void SeamstressController::StartCurrentlyInGroundStundMode() {
    // A second call during the stun neither restarts the timer nor replays the sound.
    if (_coCurrentlyInGroundStundMode.IsRunning()) return;
    PlayAt(sfx_NeedleHunterHit_Dazed_Begin);
    bStunned = true;
    // The only call among these methods that enables her ordinary hurt box, so the stun is the
    // opening in which it can be struck.
    SetCanBeHurt(true, false);
    _coCurrentlyInGroundStundMode = StartRoutine(CoGroundStun());
}

Routine SeamstressController::CoGroundStun() {
    DebugLog("seamstress CurrentlyInGroundStundMode");
    m_ToUse_GroundStundAfterFalling = m_fGroundStundAfterFalling;
    // The remaining time is kept in a member, so setting it to zero from outside ends the stun at
    // the next check. A configured value of zero or less skips the wait.
    while (m_ToUse_GroundStundAfterFalling > 0) {
        m_ToUse_GroundStundAfterFalling -= Time::DeltaTime();
        co_await NextFrame();
    }
    DebugLog("seamstress after groundstundAfterFalling timer finish");
    SetCanBeHurt(false, true);
    bStunned = false;
    _coCurrentlyInGroundStundMode = {};
}

void SeamstressController::DoNeedleCycloneAttack() {
    SetCanBeHurt(false, true);
    PlayAt(sfx_NeedleHunterHit_Dazed_End);
    DebugLog("After One Shot");
    Play("needlecyclone");
    // Allows the next reflected needle to bring her down again. The falling flag stays set, so the
    // main loop still holds off while the cyclone plays.
    mbFlagOnGround = false;
    _NormalAttackUsed = 0;
    if (m_myCombatEntity) m_myCombatEntity->_HP_LastFall = m_myCombatEntity->Stamina();
}

void SeamstressController::EmitVFXForCyclone() {
    if (m_Template_VFX_CycloneAttack) {
        if (const Ref<VfxManager> effects = VfxManager::Get()) {
            VfxManagerExtensions::PlayInWorld(*effects, m_Template_VFX_CycloneAttack, VfxManager::Flags::None,
                                              Position(), true, Ref<TwoP5::Shape>(), kSameShapePriority);
        }
    }
    // The shake does not depend on the effect, so it happens even when no template is set.
    if (const Ref<GameplayCamera> camera = GameplayCamera::FindInstance()) camera->Shake(kCycloneShake);
}

void SeamstressController::FlyBackToTop() {
    StartRoutine(CoFlyBackToTop(MoveAnimationType::AfterCyclone));
    SetCanBeHurt(false, true);
    // From here RunCycle gets past its early returns again.
    b_FallingFromHitByBulletReflect = false;
}

Routine SeamstressController::CoFlyBackToTop(MoveAnimationType inMoveAnimationtype) {
    nCurrentLocation = 1;
    AI_FlyToTheTopCenter(m_transfromFlyTowardsLocation_TopCenter, kTopFlightSeconds, inMoveAnimationtype);
    while (m_AI_FlytoTop) co_await NextFrame();
    // Runs once she is back up, so an Attack still waiting on the needle or on a phase routine
    // resumes only after the flight has landed.
    AI_FireReflector_End_Hit();
    m_CurrentAttackPhase.Stop();
    m_CurrentAttackPhase = {};
    // Needed besides the call above, which leaves this flag alone when the hit was already
    // recorded.
    m_AI_FireReflector = false;
    m_AI_NeedleStichs = false;
    SetReflectorShield(false);
}

Routine SeamstressController::AirHitAndFall() {
    co_await NextFrame();
    while (!AnimationDone()) co_await NextFrame();
    if (!m_myCombatEntity) co_return;
    // With no stamina left she goes to the lying state, with no getting up and no stun. Otherwise
    // she gets up first, and the stun timer starts only after the dazed state has been requested.
    if (m_myCombatEntity->Stamina() <= 0) {
        m_myCombatEntity->ChangeState<SeamstressLie>(-1);
        co_return;
    }
    Play("gethitfloating_getup");
    co_await NextFrame();
    while (!AnimationDone()) co_await NextFrame();
    m_myCombatEntity->ChangeState<SeamstressStandingDazed>(-1);
    StartCurrentlyInGroundStundMode();
}

Routine SeamstressController::HitByBulletReflect_Reaction() {
    Log::Info("HitByBulletReflect_Reaction play animation here");
    // Holds the awaiting routine for the air stun time; no clip is started here.
    co_await Seconds(m_fAirStunByReflectorBullet);
}

} // namespace TVX
