/*
 * Sends a trail across the floor towards a player, lays mines behind its head and blows them up in
 * a chain. StartWormChi picks the target and spawns the trail; Update then moves the head frame by
 * frame, and LayMine appends each mine to the list. A player's touch or BurstWormChi starts
 * Explode, which ends the run, works outwards from one mine and finally moves Roveru to her end
 * state. The flag m_bActive gates these steps, and the chain relies on the list keeping the order
 * in which the mines were laid.
 */
#include "game/bosses/roveru/RoveruWormChi.h"

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/bosses/roveru/RoveruEntity.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SortProxy.h"

namespace TVX {
namespace {

constexpr float kShortestAim = 0.00001f;
constexpr float kDegreesToRadians = 3.14159265f / 180;

// Height is kept. Turning (1, 0, 0) by 90 degrees gives (0, 0, -1).
Vec3 TurnAboutUp(Vec3 v, float degrees) {
    const float radians = degrees * kDegreesToRadians;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Turning anticlockwise seen from above, as a rotation about y does.
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// A vector too short to have a direction gives zero instead of a division by nearly nothing, so a
// head standing on its target rests for that frame and its position stays a valid number.
Vec3 NormalizedOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length <= kShortestAim ? Vec3() : v / length;
}

} // namespace

REGISTER_TYPE(RoveruWormChiController);
REGISTER_TYPE(RoveruWormChiDetector);
REGISTER_TYPE(RoveruWormChiHandler);
REGISTER_TYPE(RoveruWormChiTrail);
REGISTER_TYPE(RoveruWormChiTrailSortingHandler);

void RoveruWormChiController::Describe(Type<RoveruWormChiController>& type) {
    type.Field("WormChiSpeed", &RoveruWormChiController::WormChiSpeed)
        .Field("WormChiZSpeedMultiplier", &RoveruWormChiController::WormChiZSpeedMultiplier)
        .Field("WormChiAccuracy", &RoveruWormChiController::WormChiAccuracy)
        .Field("TrailNodeSpacing", &RoveruWormChiController::TrailNodeSpacing)
        .Field("TrailSpeedVariance", &RoveruWormChiController::TrailSpeedVariance)
        .Field("TailSegmentJitterAngle", &RoveruWormChiController::TailSegmentJitterAngle)
        .Field("ExplosionSequenceDelay", &RoveruWormChiController::ExplosionSequenceDelay)
        .Field("WormChiTrail", &RoveruWormChiController::WormChiTrail)
        .Field("WormChiExplosion", &RoveruWormChiController::WormChiExplosion)
        .Field("WormChiDetector", &RoveruWormChiController::WormChiDetector)
        .Method("BurstWormChi", &RoveruWormChiController::BurstWormChi)
        .Method("CleanupWormChi", &RoveruWormChiController::CleanupWormChi);
}

void RoveruWormChiController::Start() {
    _roveruEntity = Scenes::Find<RoveruEntity>();
}

void RoveruWormChiController::StartWormChi(Vec3 position, int /*phase*/) {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    if (!players || !players->PlayersLoaded()) return;
    const auto& slots = players->Players();
    const int drawn = Random.Range(0, Count(slots));
    const Ref<Player>& chosen = slots[static_cast<size_t>(drawn)];
    // If the drawn player is missing or has no stamina left, slot 1 stands in for slot 0, and slot
    // 0 for any other.
    m_TargetPlayer = chosen && chosen->Stamina() > 0 ? chosen : slots[drawn == 0 ? 1 : 0];
    if (!m_TargetPlayer) return;

    const VfxObject trail = VfxManager::Get()->PlayInWorld(WormChiTrail, VfxManager::Flags::NoAutoKill, position);
    const Ref<SceneObject> copy = trail.Vfx();
    m_WormChiTrail = copy ? copy->GetComponentInChildren<RoveruWormChiHandler>() : nullptr;
    if (copy && _roveruEntity) {
        if (const Ref<SortProxy> proxy = copy->GetComponentInChildren<SortProxy>())
            proxy->sortWithObj = _roveruEntity->GetObject();
    }
    Vec3 toTarget = m_TargetPlayer->Position() - position;
    toTarget.y = 0;
    // Gives the head a way to go even if StepHead's accuracy draw fails in the first frames.
    m_vLastDir = NormalizedOrZero(toTarget);
    // Starting with a full spacing keeps the first mine away from the starting point.
    m_LengthSinceLastNode = Spacing();
    m_bActive = true;
}

void RoveruWormChiController::Update() {
    if (m_bActive) StepHead();
}

void RoveruWormChiController::StepHead() {
    if (!m_WormChiTrail) return;
    SceneObject& head = m_WormChiTrail->GetObject();
    const Vec3 from = head.Position();
    // The player may have quit: the head then goes on the way it was going.
    if (m_TargetPlayer && Random.Value() < WormChiAccuracy) {
        const Vec3 target = m_TargetPlayer->Position();
        // Kept flat and without the jitter, which turns only this frame's direction; the wobble
        // therefore never adds up from frame to frame.
        m_vLastDir = {target.x - from.x, 0, target.z - from.z};
    }
    const float jitter = Random.Range(-TailSegmentJitterAngle, TailSegmentJitterAngle);
    const Vec3 direction = NormalizedOrZero(TurnAboutUp(m_vLastDir, jitter));
    Vec3 step = direction * WormChiSpeed * Time::DeltaTime();
    const float longest = WormChiSpeed + Random.Range(0.0f, TrailSpeedVariance);
    if (glm::length(step) > longest) step = NormalizedOrZero(step) * longest;
    // Scaled before the distance is counted, so mines are spaced by the ground really covered. At
    // speed 5 and factor 0.7, a frame of 0.02 seconds covers 0.1 along x but only 0.07 along z.
    step.z *= WormChiZSpeedMultiplier;
    head.SetPosition(from + step);
    m_LengthSinceLastNode -= glm::length(step);
    if (m_LengthSinceLastNode < 0 && WormChiDetector) {
        LayMine(from + step);
        m_LengthSinceLastNode = Spacing();
    }
}

void RoveruWormChiController::LayMine(Vec3 at) {
    const Ref<SceneObject> created = Instantiate(WormChiDetector, at, {}, &GetObject());
    const Ref<RoveruWormChiDetector> mine = created ? created->GetComponent<RoveruWormChiDetector>() : nullptr;
    if (!mine) return;
    // The mine's handler holds a Ref to the controller and tests it on every touch, since the
    // controller may be gone by then.
    mine->PlayerDetected = [controller = Ref<RoveruWormChiController>(this)](RoveruWormChiDetector& sender,
                                                                             Player& player) {
        if (controller) controller->PlayerDetectedHandler(sender, player);
    };
    m_WormChiDetectors.push_back(mine);
}

// Begins at the last mine laid, the one nearest the head, so the chain runs back along the trail.
// With no mines the index is -1, and Explode just bursts the trail, clears up and changes Roveru's
// state.
void RoveruWormChiController::BurstWormChi() {
    if (m_bActive) _explosion = StartRoutine(Explode(Count(m_WormChiDetectors) - 1));
}

void RoveruWormChiController::PlayerDetectedHandler(RoveruWormChiDetector& mine, Player& /*player*/) {
    if (!m_bActive) return;
    _explosion = StartRoutine(Explode(IndexOf(m_WormChiDetectors, &mine)));
}

// The index must lie within the list. A mine that is already gone is passed over.
void RoveruWormChiController::ExplodeMine(int index) {
    const Ref<RoveruWormChiDetector> mine = m_WormChiDetectors[static_cast<size_t>(index)];
    if (!mine) return;
    if (WormChiExplosion) VfxManager::Get()->PlayInWorld(WormChiExplosion, VfxManager::Flags::None, mine->Position());
    // Cleared before the destruction, so that a touch arriving in between reports nothing.
    mine->PlayerDetected = nullptr;
    mine->GetObject().Destroy();
}

// Goes off in both directions from the first mine, with one wait after each pair. With six mines
// and first = 3 the order is 3, then 4 and 2, then 5 and 1, then 0.
Routine RoveruWormChiController::Explode(int first) {
    if (m_bActive) {
        if (m_WormChiTrail) {
            if (WormChiExplosion)
                VfxManager::Get()->PlayInWorld(WormChiExplosion, VfxManager::Flags::None, m_WormChiTrail->Position());
            m_WormChiTrail->Burst();
            m_WormChiTrail = nullptr;
        }
        // Lowered before the first wait: from here the head stands still, and touching a mine that
        // is still waiting starts no second chain.
        m_bActive = false;
        const int count = Count(m_WormChiDetectors);
        if (count > 0 && first >= 0 && first < count) ExplodeMine(first);
        for (int k = 1; k < count; ++k) {
            // Stops once both ends are passed, which saves the remaining waits when the first mine
            // lies near the middle.
            if (first + k >= count && first - k < 0) break;
            if (first + k < count) ExplodeMine(first + k);
            if (k <= first) ExplodeMine(first - k);
            co_await Seconds(ExplosionSequenceDelay);
        }
    }
    for (const Ref<RoveruWormChiDetector>& mine : m_WormChiDetectors) {
        if (mine) mine->GetObject().Destroy();
    }
    m_WormChiDetectors.clear();
    // Comes last, so Roveru leaves her pose only when the chain is through.
    if (_roveruEntity) _roveruEntity->ChangeStateToRoveruWormChiEnd();
}

// A mine

void RoveruWormChiDetector::Describe(Type<RoveruWormChiDetector>& type) {
    type.Field("_hitSFX", &RoveruWormChiDetector::_hitSFX);
}

// The collider may sit on a child of the player, so the search goes up through the parents.
void RoveruWormChiDetector::OnTriggerEnter(Collider& other) {
    if (const Ref<Player> player = other.GetObject().GetComponentInParent<Player>()) TriggerPlayerDetected(*player);
}

void RoveruWormChiDetector::TriggerPlayerDetected(Player& player) {
    // Checked before the sound, so a mine whose handler was cleared stays silent.
    if (!PlayerDetected) return;
    TVXAudio::PlayOneShot(_hitSFX);
    // The listener may destroy this mine, and with it the handler, while it runs.
    const PlayerDetectedHandler listener = PlayerDetected;
    listener(*this, player);
}

// The trail

void RoveruWormChiHandler::Describe(Type<RoveruWormChiHandler>& type) {
    type.Field("TrailRenderer", &RoveruWormChiHandler::_trail)
        .Field("FadeDuration", &RoveruWormChiHandler::FadeDuration)
        .Method("Burst", &RoveruWormChiHandler::Burst)
        .Method("SetTrailDuration", &RoveruWormChiHandler::SetTrailDuration);
}

// Stops the particle systems first, then leaves the object alive for FadeDuration before it is
// destroyed.
void RoveruWormChiHandler::Burst() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->Stop();
    Fade(FadeDuration);
}

void RoveruWormChiHandler::Fade(float duration) {
    StartRoutine(CoFade(duration));
}

// A duration of 0.1 seconds or less destroys the object at once; a longer one is counted down by
// frame time.
Routine RoveruWormChiHandler::CoFade(float duration) {
    constexpr float kAtOnce = 0.1f;
    if (duration <= kAtOnce) {
        GetObject().Destroy();
        co_return;
    }
    while (duration > 0) {
        co_await EndOfFrame();
        duration -= Time::DeltaTime();
    }
    GetObject().Destroy();
}

void RoveruWormChiHandler::SetTrailDuration(float seconds) {
    if (_trail) _trail->time = seconds;
}

void RoveruWormChiTrail::Describe(Type<RoveruWormChiTrail>& /*type*/) {}

void RoveruWormChiTrailSortingHandler::Describe(Type<RoveruWormChiTrailSortingHandler>& type) {
    type.Field("_sortProxy", &RoveruWormChiTrailSortingHandler::_sortProxy)
        .Field("_sortOffset", &RoveruWormChiTrailSortingHandler::_sortOffset)
        .Field("_trailRenderer", &RoveruWormChiTrailSortingHandler::_trailRenderer)
        .Field("_trailDelay", &RoveruWormChiTrailSortingHandler::_trailDelay);
}

// References set in the data win; only empty ones are looked up.
void RoveruWormChiTrailSortingHandler::Awake() {
    if (!_sortProxy) _sortProxy = GetComponentInParent<SortProxy>();
    if (!_trailRenderer) _trailRenderer = GetComponent<engine::TrailRenderer>();
}

void RoveruWormChiTrailSortingHandler::OnEnable() {
    if (!_trailRenderer) return;
    // Hidden on each enabling, not just the first, because Awake does not run again when the
    // object is reused.
    _trailRenderer->SetEnabled(false);
    StartRoutine(ShowAfterDelay());
}

Routine RoveruWormChiTrailSortingHandler::ShowAfterDelay() {
    co_await Seconds(trailDelay());
    Log::Info("Enabling trail.");
    if (_trailRenderer) {
        // Drops the points of the previous use before the trail can be seen.
        _trailRenderer->Clear();
        _trailRenderer->SetEnabled(true);
    }
}

// Follows the proxy's priority every frame, since it can change as the sprite moves.
void RoveruWormChiTrailSortingHandler::Update() {
    if (_trailRenderer && _sortProxy) _trailRenderer->sortingOrder = _sortProxy->sortPriority() + _sortOffset;
}

} // namespace TVX
