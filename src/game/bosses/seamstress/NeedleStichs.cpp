/*
 * Shoots a row of stitches one after another, then sets all their threads on fire together.
 * StartShooting picks a layout and SetAndShoot places the first stitch, which runs through its
 * warning and flight on its own routines. On reaching its end the stitch reports the new state,
 * and that callback shoots the next stitch or, after the last, starts the fire. EndShooting resets
 * the stitches, switches the controller off and calls the caller's end action. The attack classes
 * supply the damage of needle and thread, and the disperse effect fits its particles to the
 * thread's length.
 */
#include "game/bosses/seamstress/NeedleStichs.h"

#include <cmath>

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/types/Type.h"
#include "game/combat/projectiles/CollisionResponse.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

// The least number of entries that the layout tools accept. A run itself only needs an entry for
// each stitch it shoots.
constexpr int kStitchesPerGroup = 5;
constexpr float kWarningLength = 100;
constexpr Color kWhite{1, 1, 1, 1};
// Hides a sprite by its colour, so its object stays active.
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kWarningRed{1, 0, 0, 0};

// Brings an angle into the range from 0 to 360. The remainder keeps its sign, so -90 stays -90 and
// becomes 270 by the addition, while 450 gives 90 directly.
float Normalised(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

} // namespace

REGISTER_TYPE(SeamstressThreadDamageInfo);
REGISTER_TYPE(NeedleStichsController);
REGISTER_TYPE(NeedleStichBullet);
REGISTER_TYPE(NeedleStichAttack);
REGISTER_TYPE(NeedleStich_NeedleAttack, NeedleStichAttack);
REGISTER_TYPE(NeedleStich_TreadAttack, NeedleStichAttack);
REGISTER_TYPE(SeamstressNeedleDisperseVfx);

void SeamstressThreadDamageInfo::Describe(Type<SeamstressThreadDamageInfo>& type) {
    type.Field("mDamageInfo_ArrowHead", &SeamstressThreadDamageInfo::mDamageInfo_ArrowHead)
        .Field("mDamageInfo_OnBurst", &SeamstressThreadDamageInfo::mDamageInfo_OnBurst);
}

void SingleStichBulletData::Describe(Type<SingleStichBulletData>& type) {
    type.Field("m_vec2_Position", &SingleStichBulletData::m_vec2_Position)
        .Field("m_fRotationZ", &SingleStichBulletData::m_fRotationZ)
        .Field("m_fDistanceToMove", &SingleStichBulletData::m_fDistanceToMove);
}

void GroupOfStichBulletPositionAndRotation::Describe(Type<GroupOfStichBulletPositionAndRotation>& type) {
    type.Field("mSitchData", &GroupOfStichBulletPositionAndRotation::mSitchData);
}

// The run

void NeedleStichsController::Describe(Type<NeedleStichsController>& type) {
    type.Field("mGradientBeforeDisburse", &NeedleStichsController::mGradientBeforeDisburse)
        .Field("m_fWaitSecondsBeforeSetOnFire", &NeedleStichsController::m_fWaitSecondsBeforeSetOnFire)
        .Field("m_fSetOnFireDuration", &NeedleStichsController::m_fSetOnFireDuration)
        .Field("m_fBurnAwayDuration", &NeedleStichsController::m_fBurnAwayDuration)
        .Field("sfx_thread_burnAway", &NeedleStichsController::sfx_thread_burnAway)
        .Field("m_GroupOfSingleStichData", &NeedleStichsController::m_GroupOfSingleStichData)
        .Field("_DamageInfo", &NeedleStichsController::_DamageInfo)
        .Field("allNeedleStichbullet", &NeedleStichsController::allNeedleStichbullet)
        .Method("EndShooting", &NeedleStichsController::EndShooting);
}

// The run depends on these subscriptions: each stitch's state change is what moves the controller
// on to the next stitch.
void NeedleStichsController::Awake() {
    for (const Ref<NeedleStichBullet>& stitch : allNeedleStichbullet) {
        if (stitch) stitch->m_Action_StateChange.Add(this, &NeedleStichsController::StateChangeOfBullet_Callback);
    }
}

void NeedleStichsController::Check() {
    const Node& source = GetObject().Source();
    if (allNeedleStichbullet.empty()) source.Fail("a stitch controller needs its stitches");
    if (m_GroupOfSingleStichData.size() < 2) source.Fail("a stitch controller needs two layouts or more");
    for (const GroupOfStichBulletPositionAndRotation& group : m_GroupOfSingleStichData) {
        // An entry and its stitch share one index, so a shorter layout would cut the run off at
        // the first stitch without an entry.
        if (group.mSitchData.size() < allNeedleStichbullet.size())
            source.Fail("each stitch layout needs an entry for every stitch");
    }
}

// Starts a run and returns at once; inAction_End is called when the run is over. An index out of
// range is logged and clamped: with three layouts, -1 becomes 0 and 7 becomes 2. With bFireRandom
// set, the index is ignored.
void NeedleStichsController::StartShooting(std::function<void()> inAction_End, bool bFireRandom, int nIndexToShoot,
                                           std::function<void(int)> onStartShooting) {
    OnStartShooting = std::move(onStartShooting);
    const int groups = Count(m_GroupOfSingleStichData);
    // Stored before the check for layouts, because EndShooting calls it on that path too.
    m_ActionEndOfFire = std::move(inAction_End);
    if (groups == 0) {
        Log::Error("There are nothing inside the m_GroupOfSingleStichData. please set in Inspector");
        // Whoever waits on the run must still hear of its end.
        return EndShooting();
    }
    int group = nIndexToShoot;
    if (bFireRandom) {
        group = Random.Range(0, groups);
    } else if (group < 0) {
        Log::Error("Trying to shoot a negative Index setting it to 0\nIndexToShoot = {0}", group);
        group = 0;
    } else if (group >= groups) {
        Log::Error(
            "Trying to shoot a index that doesn't exist set to max\nIndexToShoot = {0}\n"
            "m_GroupOfSingleStichData.Length = {1}",
            group, groups);
        group = groups - 1;
    }
    m_IndexDataToSet = group;
    Log::Info("Attempting to shoot NeedleStich index {}", group);
    // EndShooting left the object switched off, so it is switched on again before the first stitch
    // is placed.
    GetObject().SetActive(true);
    // Counts the stitches that have arrived and serves as the index of the next one, so it must be
    // back at zero before the first shot.
    m_finishShooting = 0;
    SetAndShoot(group, 0);
}

bool NeedleStichsController::SetAndShoot(int nIndexDataGroup, int nIndexStichToShoot) {
    const auto& entries = m_GroupOfSingleStichData.at(static_cast<size_t>(nIndexDataGroup)).mSitchData;
    const auto index = static_cast<size_t>(nIndexStichToShoot);
    if (index >= entries.size() || index >= allNeedleStichbullet.size() || !allNeedleStichbullet[index]) {
        Log::Error("stitch {0} of layout {1} has no entry or no stitch", nIndexStichToShoot, nIndexDataGroup);
        // A layout shorter than the stitches ends the run, or its end action would never come.
        EndShooting();
        return true;
    }
    const SingleStichBulletData& entry = entries[index];
    NeedleStichBullet& stitch = *allNeedleStichbullet[index];
    // Position, rotation and distance are set before the state changes, because the warning effect
    // is placed and turned by the stitch's pose, and the flight later reads the distance.
    stitch.GetObject().SetLocalPosition({entry.m_vec2_Position.x, entry.m_vec2_Position.y, 0});
    stitch.GetObject().SetLocalRotation({0, 0, entry.m_fRotationZ});
    stitch.m_fDistanceToMove = entry.m_fDistanceToMove;
    stitch.ChangeState(NeedleStichBullet::State::WarningBeforeShooting);
    if (OnStartShooting) OnStartShooting(nIndexStichToShoot);
    return true;
}

// Reacts only to a stitch that has finished its flight. With five stitches, the first four
// arrivals shoot stitches 1 to 4 and the fifth starts the fire.
void NeedleStichsController::StateChangeOfBullet_Callback(int inState) {
    if (static_cast<NeedleStichBullet::State>(inState) != NeedleStichBullet::State::ReadyToSetOnFire) return;
    ++m_finishShooting;
    if (m_finishShooting < Count(allNeedleStichbullet)) {
        SetAndShoot(m_IndexDataToSet, m_finishShooting);
    } else {
        _fire = StartRoutine(WaitThenSetOnFire());
    }
}

// Runs the ending in steps: the trails change colour along the gradient, the threads burn, the
// threads burn away, and the run ends.
Routine NeedleStichsController::WaitThenSetOnFire() {
    // Collected here because the flight effects exist by now, and lighting the stitches kills
    // them.
    allParticleSystemBeforeDisburse.clear();
    for (const Ref<NeedleStichBullet>& stitch : allNeedleStichbullet) {
        if (!stitch) continue;
        for (const Ref<ParticleSystem>& system : stitch->GetParticleSystems())
            allParticleSystemBeforeDisburse.push_back(system);
    }
    _keyColour = kWhite;
    float t = 0;
    // Progress per second: a wait of 2 seconds gives 0.5. A wait of zero or less gives 1000, which
    // finishes the fade within a frame or so and avoids a division by zero.
    const float rate = m_fWaitSecondsBeforeSetOnFire > 0 ? 1 / m_fWaitSecondsBeforeSetOnFire : 1000.0f;
    SetParticleSystemTrailGradiantColor(mGradientBeforeDisburse.Evaluate(0));
    co_await NextFrame();
    while (t <= 1) {
        // The loop tests t before raising it, so the last evaluation can fall slightly beyond 1.
        t += rate * Time::DeltaTime();
        SetParticleSystemTrailGradiantColor(mGradientBeforeDisburse.Evaluate(t));
        co_await NextFrame();
    }
    SetParticleSystemTrailGradiantColor(kWhite);
    TVXAudio::PlayOneShot(sfx_thread_burnAway, {});
    for (const Ref<NeedleStichBullet>& stitch : allNeedleStichbullet) {
        if (stitch) stitch->SetOnFire();
    }
    co_await Seconds(m_fSetOnFireDuration);
    for (const Ref<NeedleStichBullet>& stitch : allNeedleStichbullet) {
        if (stitch) stitch->SetBurnAway();
    }
    co_await Seconds(m_fBurnAwayDuration);
    // Must stay the last step, since EndShooting stops _fire, the handle of this very routine.
    EndShooting();
}

void NeedleStichsController::SetParticleSystemTrailGradiantColor(Color inColor) {
    _keyColour = inColor;
    // Both ends of the gradient get the same colour, so the whole trail changes evenly along its
    // length.
    const Gradient gradient({{0, inColor}, {1, inColor}});
    for (const Ref<ParticleSystem>& system : allParticleSystemBeforeDisburse) {
        if (system) system->trail.colorOverTrail = gradient;
    }
}

// Serves both the normal end and a run that is broken off, so it first stops a fire that may still
// be under way.
void NeedleStichsController::EndShooting() {
    _fire.Stop();
    _fire = {};
    for (const Ref<NeedleStichBullet>& stitch : allNeedleStichbullet) {
        if (stitch) stitch->SetToDefault();
    }
    // Done before the end action is called: if that action starts a new run, switching off
    // afterwards would switch off the new run as well.
    GetObject().SetActive(false);
    if (m_ActionEndOfFire) {
        // The end action may start the next run, which brings its own.
        const std::function<void()> end = m_ActionEndOfFire;
        end();
    }
}

// Guards both tools below. An index is good from 0 up to one less than the number of layouts, and
// its layout needs at least five entries; otherwise the reason is logged and nothing is changed.
bool NeedleStichsController::CheckToolIndex(int nIndex) const {
    const int groups = Count(m_GroupOfSingleStichData);
    if (nIndex < 0) {
        Log::Error("SaveDataToIndex out of range 0\nIndex = {0}", nIndex);
        return false;
    }
    if (nIndex >= groups) {
        Log::Error("SaveDataToIndex out of range max\nIndex = {0}\nm_GroupOfSingleStichData.Length = {1}", nIndex,
                   groups);
        return false;
    }
    const int entries = Count(m_GroupOfSingleStichData[static_cast<size_t>(nIndex)].mSitchData);
    if (entries < kStitchesPerGroup) {
        Log::Error(
            "m_GroupOfSingleStichData is not size 5\nIndex = {0}\nm_GroupOfSingleStichData.Length = {1}\n"
            "m_GroupOfSingleStichData[nIndex].mSitchData.Length = {2}",
            nIndex, groups, entries);
        return false;
    }
    return true;
}

// Copies the stitches' present poses and distances into a layout. Pairs are made by index up to
// the shorter list, and an empty stitch slot leaves its entry as it was.
bool NeedleStichsController::SaveDataToIndex(int nIndex) {
    if (!CheckToolIndex(nIndex)) return false;
    auto& entries = m_GroupOfSingleStichData[static_cast<size_t>(nIndex)].mSitchData;
    for (size_t i = 0; i < entries.size() && i < allNeedleStichbullet.size(); ++i) {
        if (!allNeedleStichbullet[i]) continue;
        const SceneObject& stitch = allNeedleStichbullet[i]->GetObject();
        entries[i].m_vec2_Position = {stitch.LocalPosition().x, stitch.LocalPosition().y};
        // Stored between 0 and 360, so a stitch turned to -45 is saved as 315.
        entries[i].m_fRotationZ = Normalised(stitch.LocalRotation().z);
        entries[i].m_fDistanceToMove = allNeedleStichbullet[i]->m_fDistanceToMove;
    }
    return true;
}

// The reverse of SaveDataToIndex: nIndex names the layout that is read, and the stitches are posed
// from it. No state changes, so nothing is shot.
bool NeedleStichsController::LoadDataToIndex(int nIndex) {
    if (!CheckToolIndex(nIndex)) return false;
    const auto& entries = m_GroupOfSingleStichData[static_cast<size_t>(nIndex)].mSitchData;
    for (size_t i = 0; i < entries.size() && i < allNeedleStichbullet.size(); ++i) {
        if (!allNeedleStichbullet[i]) continue;
        SceneObject& stitch = allNeedleStichbullet[i]->GetObject();
        stitch.SetLocalPosition({entries[i].m_vec2_Position.x, entries[i].m_vec2_Position.y, 0});
        stitch.SetLocalRotation({0, 0, entries[i].m_fRotationZ});
        allNeedleStichbullet[i]->m_fDistanceToMove = entries[i].m_fDistanceToMove;
    }
    return true;
}

// One stitch

void NeedleStichBullet::Describe(Type<NeedleStichBullet>& type) {
    type.Field("m_fSpeed", &NeedleStichBullet::m_fSpeed)
        .Field("m_WarningDuration", &NeedleStichBullet::m_WarningDuration)
        .Field("m_Warning_MaxScale", &NeedleStichBullet::m_Warning_MaxScale)
        .Field("m_WarningCurve", &NeedleStichBullet::m_WarningCurve)
        .Field("m_Action_StateChange", &NeedleStichBullet::m_Action_StateChange)
        .Field("m_transformMovable", &NeedleStichBullet::m_transformMovable)
        .Field("m_transformArrowHead", &NeedleStichBullet::m_transformArrowHead)
        .Field("m_transformArrowHead_VFX_Forward", &NeedleStichBullet::m_transformArrowHead_VFX_Forward)
        .Field("m_transformArrowHead_VFX_Backward", &NeedleStichBullet::m_transformArrowHead_VFX_Backward)
        .Field("m_transformArrowImage", &NeedleStichBullet::m_transformArrowImage)
        .Field("mSpriteComponent_Thread", &NeedleStichBullet::mSpriteComponent_Thread)
        .Field("m_SpriteThead", &NeedleStichBullet::m_SpriteThead)
        .Field("m_rigidbody2d_thread", &NeedleStichBullet::m_rigidbody2d_thread)
        .Field("m_boxCollider_line", &NeedleStichBullet::m_boxCollider_line)
        .Field("m_spriteComponent_Warning", &NeedleStichBullet::m_spriteComponent_Warning)
        .Field("m_SceneObject_Thread_Collision", &NeedleStichBullet::m_SceneObject_Thread_Collision)
        .Field("m_Template_Thread_Warning", &NeedleStichBullet::m_Template_Thread_Warning)
        .Field("m_Template_Thread_Projectile", &NeedleStichBullet::m_Template_Thread_Projectile)
        .Field("m_Template_Thread_Projectile_NeedleOnly", &NeedleStichBullet::m_Template_Thread_Projectile_NeedleOnly)
        .Field("m_Template_NeedleWallHit", &NeedleStichBullet::m_Template_NeedleWallHit)
        .Field("m_Template_Disburse", &NeedleStichBullet::m_Template_Disburse)
        .Field("sfx_thread_intro_warning", &NeedleStichBullet::sfx_thread_intro_warning)
        .Field("sfx_thread_shoot", &NeedleStichBullet::sfx_thread_shoot)
        .Field("sfx_thread_impact", &NeedleStichBullet::sfx_thread_impact)
        .Method("OnEnter_GroundOrWall", &NeedleStichBullet::OnEnter_GroundOrWall)
        .Method("OnExit_GroundOrWall", &NeedleStichBullet::OnExit_GroundOrWall)
        .Method("ShootStichBullet", &NeedleStichBullet::ShootStichBullet)
        .Method("SetToDefault", &NeedleStichBullet::SetToDefault);
}

// These two are demanded because a stitch without them would play through without its point: with
// no movable part the flight ends at once, and with no damage volume the thread hurts nobody.
void NeedleStichBullet::Check() {
    const Node& source = GetObject().Source();
    if (!m_transformMovable) source.Fail("a stitch needs m_transformMovable, the part that flies");
    if (!m_SceneObject_Thread_Collision) source.Fail("a stitch needs the damage volume of its thread");
}

// The flight effects are played through VfxManager, so the stitch has them killed when it goes.
void NeedleStichBullet::OnDestroy() {
    KillFlightEffects();
}

void NeedleStichBullet::KillFlightEffects() {
    const Ref<VfxManager> effects = VfxManager::Get();
    for (VfxObject* effect : {&mVFXobject_Projectile, &mVFXobject_Projectile_NeedleOnly}) {
        // The manager may already be gone, in which case the handle is merely dropped. Clearing it
        // means that a later call finds nothing left to kill.
        if (*effect && effects) effects->KillVfxObject(*effect);
        *effect = {};
    }
}

void NeedleStichBullet::ShowThread(float length) const {
    // The thread and its damage volume are a unit long from the stitch's start, stretched out to the needle.
    for (const Ref<SceneObject>& part :
         {mSpriteComponent_Thread ? Ref<SceneObject>(&mSpriteComponent_Thread->GetObject()) : nullptr,
          m_SceneObject_Thread_Collision}) {
        if (!part) continue;
        const Vec3 scale = part->LocalScale();
        // Only x is stretched, and never below zero. With the needle at a local x of 3.2, both
        // parts become 3.2 long and keep their thickness.
        part->SetLocalScale({std::max(length, 0.0f), scale.y, scale.z});
    }
}

// Covers the main flight effect, inactive parts included, but not the needle-only one. The list is
// empty when no such effect is playing.
std::vector<Ref<ParticleSystem>> NeedleStichBullet::GetParticleSystems() const {
    std::vector<Ref<ParticleSystem>> systems;
    if (const Ref<SceneObject> effect = mVFXobject_Projectile.Vfx())
        systems = effect->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    return systems;
}

// Does the work of entering a state, then records it, then tells the listeners. A listener may
// shoot the next stitch from inside this call, so the report has to come last.
void NeedleStichBullet::ChangeState(State toChangeTo) {
    VfxManager& effects = *VfxManager::Get();
    switch (toChangeTo) {
        case State::ReadyToShoot:
            PutBack();
            HideThread(false);
            break;
        case State::BurnAway: HideThread(false); break;
        case State::WarningBeforeShooting: BeginWarning(effects); break;
        case State::Shooting: BeginFlight(effects); break;
        case State::ReadyToSetOnFire:
            if (m_transformArrowImage) m_transformArrowImage->SetLocalRotation({});
            // Paused and not killed, so that the trail stays in place until the controller has
            // coloured it and set it on fire.
            if (mVFXobject_Projectile) mVFXobject_Projectile.PauseVfx();
            break;
        case State::CurrentlyOnFire: SetThreadAlight(effects); break;
    }
    m_State = toChangeTo;
    m_Action_StateChange.Invoke(static_cast<int>(toChangeTo));
}

// Stops the running routine first, or it could move the needle again after it was put back.
void NeedleStichBullet::PutBack() {
    _running.Stop();
    _running = {};
    KillFlightEffects();
    if (m_transformMovable) m_transformMovable->SetLocalPosition({});
    ShowThread(0);
}

// Hides the thread's sprites in any case; harmful decides only whether its damage volume is on. A
// burning thread is hidden but harmful, as the burst effect is then what players see.
void NeedleStichBullet::HideThread(bool harmful) const {
    if (mSpriteComponent_Thread) mSpriteComponent_Thread->color = kClear;
    if (m_SpriteThead) m_SpriteThead->color = kClear;
    if (m_SceneObject_Thread_Collision) m_SceneObject_Thread_Collision->SetActive(harmful);
}

void NeedleStichBullet::BeginWarning(VfxManager& effects) {
    if (m_SpriteThead) m_SpriteThead->color = kWhite;
    if (m_Template_Thread_Warning) {
        // Turned before it starts, since its particles keep the way that it faced when they came out.
        const VfxObject warning =
            effects.PlayInWorld(m_Template_Thread_Warning, VfxManager::Flags::None, Position(), false);
        if (const Ref<SceneObject> shown = warning.Vfx()) {
            const Vec3 angles = GetObject().Rotation();
            // The effect is turned a quarter back from the stitch's own angle: a stitch at -30 is
            // normalised to 330 and gives 240.
            shown->SetRotation({Normalised(angles.x), Normalised(angles.y), Normalised(angles.z) - 90});
            shown->SetActive(true);
        }
        warning.UnpauseVfx();
    }
    TVXAudio::PlayOneShot(sfx_thread_intro_warning, Position());
    _running = StartRoutine(Warning());
}

void NeedleStichBullet::BeginFlight(VfxManager& effects) {
    // Turned before the effects are played on it, because the needle-only effect inherits the
    // image's rotation. Reaching the end of the flight turns it back.
    if (m_transformArrowImage) m_transformArrowImage->SetLocalRotation({0, 0, -90});
    TVXAudio::PlayOneShot(sfx_thread_shoot, Position());
    if (m_transformArrowImage && m_Template_Thread_Projectile) {
        mVFXobject_Projectile = effects.Play(m_Template_Thread_Projectile, *m_transformArrowImage,
                                             VfxManager::Flags::InheritParentPosition);
    }
    if (m_transformArrowImage && m_Template_Thread_Projectile_NeedleOnly) {
        mVFXobject_Projectile_NeedleOnly =
            effects.Play(m_Template_Thread_Projectile_NeedleOnly, *m_transformArrowImage,
                         VfxManager::Flags::InheritParentPosition | VfxManager::Flags::InheritParentRotation);
    }
    _running = StartRoutine(Flight());
}

// Swaps the flight effects for the burst and makes the thread hurt. The burst is optional; the
// harm does not depend on it.
void NeedleStichBullet::SetThreadAlight(VfxManager& effects) {
    KillFlightEffects();
    if (m_Template_Disburse) {
        const VfxObject burst =
            effects.Play(m_Template_Disburse, GetObject(),
                         VfxManager::Flags::FireAndForget | VfxManager::Flags::InheritParentRotation);
        if (const Ref<SceneObject> shown = burst.Vfx()) {
            shown->SetPosition(Position());
            if (const auto sizing = shown->GetComponent<SeamstressNeedleDisperseVfx>())
                sizing->Setup(m_fDistanceToMove, 0);
        }
        VfxHelper::SetSortProxy(burst);
    }
    if (m_boxCollider_line) m_boxCollider_line->SetEnabled(true);
    HideThread(true);
    // The target is the body's own position, so the thread does not shift.
    if (m_rigidbody2d_thread) m_rigidbody2d_thread->MoveTo(Vec2(m_rigidbody2d_thread->Position()));
}

Routine NeedleStichBullet::Warning() {
    float t = 0;
    const float rate = m_WarningDuration > 0 ? 1 / m_WarningDuration : 1000.0f;
    const Ref<SceneObject> line =
        m_spriteComponent_Warning ? Ref<SceneObject>(&m_spriteComponent_Warning->GetObject()) : nullptr;
    if (m_spriteComponent_Warning) m_spriteComponent_Warning->color = kWarningRed;
    if (line) line->SetLocalScale({kWarningLength, 0, 1});
    // Waiting first lets ChangeState record and report the warning before this routine can ask for
    // the next state.
    co_await NextFrame();
    for (;;) {
        // Tested before t grows, so the final width is shown for a frame before the needle flies.
        if (t >= 1) {
            // Cleared before the change of state, because BeginFlight stores the flight's handle
            // here; clearing it afterwards would lose that handle and PutBack could not stop the
            // flight.
            _running = {};
            ChangeState(State::Shooting);
            co_return;
        }
        t += Time::DeltaTime() * rate;
        if (line) line->SetLocalScale({kWarningLength, m_WarningCurve.Evaluate(t) * m_Warning_MaxScale, 1});
        if (m_spriteComponent_Warning) m_spriteComponent_Warning->color = kWarningRed;
        co_await NextFrame();
    }
}

// Moves the needle along the stitch's own x axis and stretches the thread after it, until it has
// passed m_fDistanceToMove. It can overshoot by a frame's step: at speed 50 and 0.02 seconds a
// frame, a distance of 9.5 ends at 10.
Routine NeedleStichBullet::Flight() {
    co_await NextFrame();
    while (m_transformMovable && m_transformMovable->LocalPosition().x <= m_fDistanceToMove) {
        Vec3 position = m_transformMovable->LocalPosition();
        position.x += Time::DeltaTime() * m_fSpeed;
        m_transformMovable->SetLocalPosition(position);
        ShowThread(position.x);
        co_await NextFrame();
    }
    _running = {};
    ChangeState(State::ReadyToSetOnFire);
}

// Tells a needle flying into a boundary from one flying out of it. Boundaries are known by their
// exact object names, and other colliders give false. With a direction of (0.6, -0.8), the floor
// counts as entered and not as left; a needle flying level with the floor does neither.
bool NeedleStichBullet::HeadingInto(const Collider& wall, bool into) const {
    const Vec3 direction = m_transformArrowHead ? m_transformArrowHead->Right() : GetObject().Right();
    const std::string& name = wall.GetObject().Name();
    const float sign = into ? 1.0f : -1.0f;
    if (name == "floor-Bullet_OutOfBound") return direction.y * sign < 0;
    if (name == "ceiling-Bullet_OutOfBound") return direction.y * sign > 0;
    if (name == "rightcollision-Bullet_OutOfBound") return direction.x * sign > 0;
    if (name == "leftcollision-Bullet_OutOfBound") return direction.x * sign < 0;
    return false;
}

// The sound plays at the needle's head even when the effect or its anchor is not set.
void NeedleStichBullet::PlayWallHit(Ref<SceneObject> anchor) const {
    const Vec3 at = m_transformArrowHead ? m_transformArrowHead->Position() : Position();
    TVXAudio::PlayOneShot(sfx_thread_impact, at);
    const Ref<VfxManager> effects = VfxManager::Get();
    if (effects && m_Template_NeedleWallHit && anchor)
        effects->Play(m_Template_NeedleWallHit, *anchor, VfxManager::Flags::InheritParentRotation);
}

void NeedleStichBullet::OnEnter_GroundOrWall(Ref<CollisionResponse> /*collisionResponse*/, Ref<Collider> other) {
    // Only a needle in flight counts, so placing or resetting a stitch inside a wall makes no
    // impact.
    if (m_State == State::Shooting && other && HeadingInto(*other, true)) PlayWallHit(m_transformArrowHead_VFX_Forward);
}

// Covers a needle that comes out through a wall from behind; the effect then sits on the backward
// anchor.
void NeedleStichBullet::OnExit_GroundOrWall(Ref<CollisionResponse> /*collisionResponse*/, Ref<Collider> other) {
    if (m_State == State::Shooting && other && HeadingInto(*other, false))
        PlayWallHit(m_transformArrowHead_VFX_Backward);
}

// The harm of a stitch

void NeedleStichAttack::Describe(Type<NeedleStichAttack>& type) {
    type.Field("_ThreadDamageInfo", &NeedleStichAttack::_ThreadDamageInfo);
}

void NeedleStichAttack::Check() {
    // Record is chosen by the subclass, so this also catches an info object whose matching half is
    // empty.
    if (!_ThreadDamageInfo || !Record()) GetObject().Source().Fail("a stitch's harm needs its _ThreadDamageInfo");
}

SharedDamageInfo NeedleStichAttack::GetDamageInfo(SceneObject& /*victim*/) {
    // Taken anew on each call and set before the record is handed this attacker, so the number is
    // already in place by then.
    HitId = UniqueHitId::GetId();
    const SharedDamageInfo record = Record();
    return record ? record->Get(Ref<IAttacking>(this)) : nullptr;
}

// The needle's own hit uses the arrow head record; the thread's below uses the burst record.
SharedDamageInfo NeedleStich_NeedleAttack::Record() const {
    return _ThreadDamageInfo ? _ThreadDamageInfo->mDamageInfo_ArrowHead : nullptr;
}

SharedDamageInfo NeedleStich_TreadAttack::Record() const {
    return _ThreadDamageInfo ? _ThreadDamageInfo->mDamageInfo_OnBurst : nullptr;
}

// The burst

void SeamstressNeedleDisperseVfx::Describe(Type<SeamstressNeedleDisperseVfx>& type) {
    type.Field("Bursts", &SeamstressNeedleDisperseVfx::Bursts);
}

// Fits the burst to a thread of the given length. Bursts holds particles per unit of length,
// matched by index to the particle systems found: 3 per unit on a length of 2.5 gives 7.5, cut to
// 7.
void SeamstressNeedleDisperseVfx::Setup(float scale, float rotation) {
    const std::vector<Ref<ParticleSystem>> systems = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    for (size_t i = 0; i < systems.size() && i < Bursts.size(); ++i) {
        ParticleSystem& system = *systems[i];
        // A system that does not emit is skipped but still uses up its index, so Bursts needs an
        // entry for it as well.
        if (!system.emissionEnabled) continue;
        system.shape.scale.x = scale;
        const Burst burst{.time = 0, .count = static_cast<int>(static_cast<float>(Bursts[i]) * scale)};
        if (system.bursts.empty()) {
            system.bursts.push_back(burst);
        } else {
            // Replaces only the first burst; later ones keep their own counts.
            system.bursts[0] = burst;
        }
    }
    if (!systems.empty()) {
        const Vec3 angles = systems[0]->GetObject().LocalRotation();
        // Added to the present angle and not set outright, so calling this twice with a rotation
        // turns the system twice.
        systems[0]->GetObject().SetLocalRotation({angles.x, angles.y, angles.z + rotation});
    }
}

} // namespace TVX
