/*
 * Drives Dezoda's shoulder charge and meteor leap from taking control away from her AI brain to
 * giving it back. Each start clears the input pad, switches the brain off and asks for a first
 * state; if that is not granted, the matching end method runs at once and switches the brain on
 * again. During the charge, trigger callbacks set the running direction and pillar contacts break
 * pillars. A pillar's active flag is the shared record of what still stands, read by the count,
 * the meteor's search and the saving at defeat.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/bosses/dezoda/DezodaEntity.h"
#include "game/bosses/dezoda/DezodaStage.h"
#include "game/bosses/dezoda/DezodaStates.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/Team.h"
#include "game/combat/projectiles/CollisionResponse.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/FlagCallers.h"
#include "game/player/Player.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/space/effects/VfxPlayOnEnableDisable.h"

namespace TVX {
namespace {

constexpr int kScriptedMovePriority = 100;
constexpr int kPillarPriority = 999;
constexpr float kLieAfterPillar = 10;
constexpr float kLieAfterTackle = 1;
constexpr float kCutLie = 0.5f;
constexpr float kShakeTime = 0.15f;
/// Sight lines to the players run this far above the feet.
constexpr float kEyeHeight = 0.5f;
const Layer kDefaultLayer("Default");

bool IsPillar(const Collider& collider) {
    return collider.GetObject().Name().starts_with("Pillar");
}

} // namespace

// Inactive pillars are the broken ones, since BreakPillar deactivates them; empty entries are not
// counted.
int DezodaEntity::HowManyBreakablePillarAreLeft() const {
    return static_cast<int>(
        std::ranges::count_if(tackle_SceneObjectOfBreakablePillar,
                              [](const Ref<SceneObject>& pillar) { return pillar && pillar->ActiveSelf(); }));
}

void DezodaEntity::AI_AttemptTackleAttack() {
    // Refused in health phase 0; otherwise it raises a request flag and starts nothing itself.
    if (m_HealthPhase >= 1) mbAI_AttemptSholderTackle = true;
}

void DezodaEntity::StartSholderTackle() {
    mbCurrentlyTackle = true;
    mfTackle_LieDownTime_Countdown = mfTackle_LieDownTime;
    Log::Info("<color=#990000ff>DezodaController</color> Direction = {0}", mnDirectionToChase_SholderTackle);
    ClearPad();
    AIBrain_SetEnable(false);
    // A swing that her brain asked for in this frame outranks the charge; the charge is then given up at once,
    // rather than leaving her without a brain.
    if (!ChangeState<Dezoda_ShoulderTackle_TauntAtStart>(kScriptedMovePriority)
             .As<Dezoda_ShoulderTackle_TauntAtStart>())
        EndSholderTackle();
}

void DezodaEntity::ClearPad() const {
    if (!mInput) return;
    // With the brain off, its last input could stay on the pad, so movement and buttons are
    // released first.
    mInput->Move(0, 0);
    mInput->Quick = mInput->Heavy = mInput->Special = mInput->Jump = false;
}

void DezodaEntity::EndSholderTackle() {
    AIBrain_SetEnable(true);
    mnDirectionToChase_SholderTackle = 0;
    ChangeState<EnemyIdle>();
    // Brings the lie-down time back to 1 after a pillar hit has raised it to 10.
    _LieDownTime = kLieAfterTackle;
    mbCurrentlyTackle = false;
}

void DezodaEntity::Tackle_FindTarget() {
    mLstPlayerToChase.clear();
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false)) {
        const Vec3 eye = Position() + Vec3(0, kEyeHeight, 0);
        for (const Ref<CombatEntity>& fighter : registry->GetListOfPlayers(false)) {
            const auto player = fighter.As<Player>();
            if (!player) continue;
            const std::optional<CastHit> hit = Physics::Linecast(eye, player->Position() + Vec3(0, kEyeHeight, 0),
                                                                 LayerMask(kDefaultLayer), Triggers::Ignore);
            if (hit && hit->collider) {
                Log::Info("Something inbetween");
                // Only a pillar hides a player. Anything else on the sight line is logged, and the
                // player stays a candidate.
                if (IsPillar(*hit->collider)) continue;
            }
            mLstPlayerToChase.push_back(player);
        }
    }
    Ref<Player> right;
    Ref<Player> left;
    float nearestRight = 0;
    float nearestLeft = 0;
    for (const Ref<Player>& player : mLstPlayerToChase) {
        const float dx = player->Position().x - Position().x;
        if (dx > 0 && (!right || dx < nearestRight)) right = player, nearestRight = dx;
        // Offsets on the left are negative, so the nearest is the largest: -1 beats -3. A player
        // at exactly her x counts as left.
        if (dx <= 0 && (!left || dx > nearestLeft)) left = player, nearestLeft = dx;
    }
    const bool facingRight = Facing.FacingSign() > 0;
    // The side she faces comes first, even if someone behind is closer: facing right with players
    // at +4 and -1, she picks +4. The other side is used when that one is empty, and with no
    // candidates the target is none.
    mPlayerToChaseDuringTackle = facingRight ? (right ? right : left) : (left ? left : right);
}

void DezodaEntity::Tackle_TurnAround(int direction) {
    // The direction is stored in any state, but the turning state is entered only from running.
    mnDirectionToChase_SholderTackle = direction;
    if (Fsm->IsCurrentState<Dezoda_ShoulderTackle_Running>()) ChangeState<Dezoda_ShoulderTackle_Turning>();
}

void DezodaEntity::Tackle_TriggerEnter(Ref<CollisionResponse> /*response*/, Ref<Collider> other) {
    if (!other) return;
    const std::string& name = other->GetObject().Name();
    // Matched by exact object name, so these scene objects must keep their names. The left marker
    // sends her in direction 1, the right one in -1.
    if (name == "LeftCollisionRunningTurnAround") Tackle_TurnAround(1);
    if (name == "RightCollisionRunningTurnAround") Tackle_TurnAround(-1);
}

void DezodaEntity::Tackle_TriggerExit(Ref<CollisionResponse> /*response*/, Ref<Collider> other) {
    if (!other) return;
    const std::string& name = other->GetObject().Name();
    if (name == "LeftCollisionRunningTurnAround" || name == "RightCollisionRunningTurnAround")
        mnDirectionToChase_SholderTackle = 0;
}

void DezodaEntity::CollisionResponse_SholderTackleToPillar(Ref<CollisionResponse> /*response*/, Ref<Collider> other) {
    if (!other || !Fsm->IsCurrentState<Dezoda_ShoulderTackle_Running>()) return;
    const Ref<DezodaSinglePillar> pillar = other->GetComponentInChildren<DezodaSinglePillar>();
    if (!pillar) return;
    // Set before the state change, so the longer time is already in place when the collision state
    // begins.
    _LieDownTime = kLieAfterPillar;
    ChangeState<Dezoda_ShoulderTackle_CollideWithPillar>(kPillarPriority);
    // The pillar's main object is preferred over the marker's own, because the active flag of the
    // listed object is what counts as broken.
    BreakPillar(pillar->MainObject() ? *pillar->MainObject() : pillar->GetObject());
    ANIMATION_DoCameraShake();
}

void DezodaEntity::BreakPillar(SceneObject& pillar) {
    if (const Ref<VfxPlayOnEnableDisable> effect = pillar.GetComponentInChildren<VfxPlayOnEnableDisable>())
        effect->PlayNow();
    if (const Ref<TVX_Event_CallOnDisable> flag = pillar.GetComponentInChildren<TVX_Event_CallOnDisable>())
        flag->CallEvent();
    // Comes after the effect and the flag have been triggered, so both still run on an active
    // pillar.
    pillar.SetActive(false);
    TVXAudio::PlayOneShot(_sfx_CollideWithPillar, Position());
}

void DezodaEntity::BreakNearByPillar() {
    // An X range of 0 or less switches this search off.
    if (_Meteor_HowCloseToPillarToDestroy_X <= 0) return;
    for (const Ref<SceneObject>& pillar : tackle_SceneObjectOfBreakablePillar) {
        if (!pillar || !pillar->ActiveSelf()) continue;
        const Ref<DezodaSinglePillar> marker = pillar->GetComponentInChildren<DezodaSinglePillar>();
        if (!marker) continue;
        const Vec3 d = marker->Position() - Position();
        // The reach is a box on the ground and height is ignored. With ranges of 2 in x and 1 in
        // z, a pillar at (1.5, -0.8) breaks and one at (1.5, 1.2) stands.
        if (std::abs(d.x) > _Meteor_HowCloseToPillarToDestroy_X || std::abs(d.z) > _Meteor_HowCloseToPillarToDestroy_Z)
            continue;
        BreakPillar(*pillar);
        // At most one pillar breaks per call: the first match in list order, not the nearest.
        return;
    }
}

void DezodaEntity::OnDefeated_SaveBrokenPillars() {
    const Ref<EventManager> events = EventManager::instance();
    if (!events) return;
    for (size_t i = 0; i < tackle_SceneObjectOfBreakablePillar.size(); ++i) {
        const Ref<SceneObject>& pillar = tackle_SceneObjectOfBreakablePillar[i];
        if (pillar && pillar->ActiveSelf()) continue;
        // Pillars and flags are paired by index, so both lists must keep the same order. A broken
        // pillar without a flag is logged and the rest are still saved.
        const Ref<TVX_Event> flag = i < _EventCallsForBreakPillar.size() ? _EventCallsForBreakPillar[i] : nullptr;
        if (!flag) {
            Log::Error("Error with pillar {}", i);
            continue;
        }
        events->CallEvent(flag);
    }
}

bool DezodaEntity::Tackle_GetHitTooMuch() {
    if (!mbCurrentlyTackle || Stamina() <= 0) return false;
    // With 500 at the start and a limit of 60, 441 left returns false, while 440 or less cuts the
    // lie-down countdown to 0.5 and returns true.
    if (healthAtTackleStart - _sholdertackle_DamageBeforeGetup < Stamina()) return false;
    mfTackle_LieDownTime_Countdown = kCutLie;
    return true;
}

void DezodaEntity::ANIMATION_DoCameraShake() {
    Log::Info("<color=#ff0000ff>DEZODA</color>: groundshake");
    if (const Ref<GameplayCamera> camera = GameplayCamera::FindInstance()) camera->Shake(kShakeTime);
}

// The meteor

void DezodaEntity::StartMeteor() {
    if (mbMeteorAttack) return;
    // The attempts are set here and not in ForceMeteorAttack, so forcing another leap leaves the
    // count alone.
    mMetor_AttackAttemps = m_HealthPhase == 2 ? mMetor_AttackAttempsStartAtPhase3 : 1;
    ForceMeteorAttack();
}

void DezodaEntity::ForceMeteorAttack() {
    mfMeteor_MissDizzyTime_Countdown = mfMeteor_MissDizzyTime;
    ClearPad();
    AIBrain_SetEnable(false);
    // Under way from here, so that a hit before the leap begins still puts her gravity and brain back.
    mbMeteorAttack = true;
    mbMeteor_CollideWithCeiling = false;
    DisableAirControl();
    DisableGroundControl();
    // Gravity and velocity are zeroed so that neither pulls her off the scripted leap; EndMeteor
    // must run to bring gravity back.
    EntityPhysics.Gravity = Vec3();
    EntityPhysics.Velocity = Vec3();
    mbMeteor_HitSomeoneWhileLanding = false;
    if (!ChangeState<Dezoda_Meteor_JumpUpStart>(kScriptedMovePriority).As<Dezoda_Meteor_JumpUpStart>()) EndMeteor();
}

void DezodaEntity::EndMeteor() {
    // A second call does nothing, so it cannot push her into idle again after the attack is over.
    if (!mbMeteorAttack) return;
    EntityPhysics.Gravity = Vec3(0, -9.8f, 0);
    EntityPhysics.Velocity = Vec3();
    EnableGroundControl();
    mbMeteorAttack = false;
    AIBrain_SetEnable(true);
    ChangeState<EnemyIdle>();
    ChangeState_GoToTargetBaseOnIndexOfAttackBy(false);
}

void DezodaEntity::Meteor_AttackColliderOnCollision_Callback(Ref<CollisionResponse> /*response*/, Ref<Collider> other) {
    if (!mbMeteorAttack || !other) return;
    const Ref<TVX::Team> theirs = other->GetComponentInParent<TVX::Team>();
    // A hit counts only when both sides have a team and the teams differ, so scenery and her own
    // side do not.
    if (theirs && mTeam && theirs->TeamType != mTeam->TeamType) mbMeteor_HitSomeoneWhileLanding = true;
}

} // namespace TVX
