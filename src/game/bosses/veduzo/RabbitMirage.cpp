/*
 * Shows decoys at a ring of places, puts the boss at the one left out, and hides the decoys again.
 * The controller gathers them in Start, and mSelectedLocation then decides which one is skipped,
 * where the boss stands and which way she dashes. That index has to stay the same from
 * DoTeleportIn to DoTeleportOut, or a shown decoy is passed over when the others leave. Once
 * started, a decoy runs on its own: its FixedUpdate waits for the current clip to finish and takes
 * the next step.
 */
#include "game/bosses/veduzo/RabbitMirage.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/types/Type.h"
#include "game/bosses/veduzo/VeduzoEntity.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxPlayOnEnableDisable.h"

namespace TVX {
namespace {

/// She stands this far inside her place, towards the middle of the arena.
constexpr float kStandInside = 0.3f;
/// Places right of this face left.
constexpr float kFaceLeftFrom = 1;
// Two partners closer than this give a zero direction, so that nothing is divided by a length near
// zero.
constexpr float kShortestDash = 0.00001f;
constexpr std::string_view kPhasing = "VeduzoRabbitMirage_Phasing";
constexpr std::string_view kFakeIdle = "VeduzoRabbitMirage_Idle_Fake";
constexpr std::string_view kFadeOut = "VeduzoIdle";

} // namespace

REGISTER_TYPE(RabbitMirageLocationController);
REGISTER_TYPE(VeduzoMirageSingle);

void RabbitMirageLocationController::Describe(Type<RabbitMirageLocationController>& type) {
    type.Field("sfx_hologram_begin", &RabbitMirageLocationController::sfx_hologram_begin)
        .Field("sfx_hologram_disappear", &RabbitMirageLocationController::sfx_hologram_disappear);
}

// Inactive decoys count as well, since a decoy switches its object off once it has faded. The
// number matters because the partner is worked out from kLocations, not from the list's size.
void RabbitMirageLocationController::Check() {
    if (Count(GetComponentsInChildren<VeduzoMirageSingle>(Inactive::Include)) != kLocations)
        GetObject().Source().Fail("the rabbit's trick needs exactly eight decoys, each opposite its partner");
}

void RabbitMirageLocationController::Start() {
    mAllVeduzoMirageSingle = GetComponentsInChildren<VeduzoMirageSingle>(Inactive::Include);
    RandomizeLocaiton();
}

void RabbitMirageLocationController::RandomizeLocaiton() {
    mSelectedLocation = Random.Range(0, Count(mAllVeduzoMirageSingle));
}

// Before Start has run the list is empty, so no index passes.
bool RabbitMirageLocationController::InBounds() const {
    if (mSelectedLocation >= 0 && mSelectedLocation < Count(mAllVeduzoMirageSingle)) return true;
    Log::Error("Out of bound: mSelectedLocaiton = {0} , mAllVeduzoMirageSingle.Length = {1}", mSelectedLocation,
               Count(mAllVeduzoMirageSingle));
    return false;
}

void RabbitMirageLocationController::DoTeleportIn(Ref<VeduzoEntity> boss, bool randomize) {
    // A second call while the decoys are up would pick another place, where a decoy is already
    // standing.
    if (bTeleportIn) return;
    bTeleportIn = true;
    if (randomize) {
        RandomizeLocaiton();
    } else {
        // With -1 no decoy is skipped: all of them appear, and the boss stays where she is.
        mSelectedLocation = -1;
    }
    DoTeleportIn();
    if (boss && InBounds()) {
        const Vec3 p = GetPositionOfSelectedLocation();
        // A place at x = 4 has her face left and stand at 3.7; one at x = -4 has her face right
        // and stand at -3.7.
        const bool faceLeft = p.x > kFaceLeftFrom;
        boss->Facing.SetFacingFromSign(faceLeft ? -1 : 1);
        boss->PlaceBody({faceLeft ? p.x - kStandInside : p.x + kStandInside, p.y, p.z});
        boss->PlayAnimation(kPhasing, 0);
        boss->PlayRabbitMirage_PhaseIn();
    }
    TVXAudio::PlayOneShot(sfx_hologram_begin);
}

void RabbitMirageLocationController::DoTeleportIn() {
    InBounds();
    for (int i = 0; i < Count(mAllVeduzoMirageSingle); ++i) {
        if (i != mSelectedLocation && mAllVeduzoMirageSingle[i]) mAllVeduzoMirageSingle[i]->StartTeleportIn();
    }
}

void RabbitMirageLocationController::DoTeleportOut() {
    bTeleportIn = false;
    InBounds();
    for (int i = 0; i < Count(mAllVeduzoMirageSingle); ++i) {
        if (i != mSelectedLocation && mAllVeduzoMirageSingle[i]) mAllVeduzoMirageSingle[i]->StartTeleportOut();
    }
    TVXAudio::PlayOneShot(sfx_hologram_disappear);
}

Vec3 RabbitMirageLocationController::GetPositionOfSelectedLocation() const {
    if (!InBounds()) return {};
    return mAllVeduzoMirageSingle[mSelectedLocation]->GetPosition();
}

Vec3 RabbitMirageLocationController::GetVelocityOfSelectedLocation() const {
    if (!InBounds()) return {};
    // Place 2 is paired with 7 - 2 = 5.
    const int partner = kLocations - 1 - mSelectedLocation;
    if (partner < 0 || partner >= Count(mAllVeduzoMirageSingle)) return {};
    const Vec3 a = mAllVeduzoMirageSingle[mSelectedLocation]->GetPosition();
    const Vec3 b = mAllVeduzoMirageSingle[partner]->GetPosition();
    // Height is dropped so that the dash stays level: from (-4, 0, 1) to (4, 0, 1) the difference
    // is (8, 0, 0), which becomes (1, 0, 0).
    const Vec3 d{b.x - a.x, 0, b.z - a.z};
    const float length = glm::length(d);
    return length > kShortestDash ? d / length : Vec3{};
}

// A decoy

void VeduzoMirageSingle::Describe(Type<VeduzoMirageSingle>& type) {
    type.Field("_vfxPlayWithIdle", &VeduzoMirageSingle::_vfxPlayWithIdle)
        .Field("_shadow", &VeduzoMirageSingle::_shadow)
        .Field("Animator", &VeduzoMirageSingle::Animator);
}

void VeduzoMirageSingle::Awake() {
    _VFXWhileIdle = GetComponent<VfxPlayOnEnableDisable>();
    if (!Animator) Animator = GetComponentInChildren<engine::Animator>(Inactive::Include);
}

void VeduzoMirageSingle::StartTeleportIn() {
    // The object comes on first, because the last fade-out ended by switching it off.
    GetObject().SetActive(true);
    if (_shadow) _shadow->SetActive(true);
    PlayAnimation(kPhasing, 0);
    bTeleportIn = true;
}

void VeduzoMirageSingle::StartTeleportOut() {
    PlayAnimation(kFadeOut, 0);
    bTeleportIn = false;
    if (_VFXWhileIdle) _VFXWhileIdle->SetEnabled(false);
    VfxPlayWithIdle(false);
    if (_shadow) _shadow->SetActive(false);
}

// What follows a finished clip depends on bTeleportIn: after the fade-out the object goes off,
// after the phasing the false idle and its effects begin. Once in that idle nothing more is done,
// so the effects are not started over at each step.
void VeduzoMirageSingle::FixedUpdate() {
    if (!IsAnimFinished()) return;
    if (!bTeleportIn) return GetObject().SetActive(false);
    if (CurrentAnimName == kFakeIdle) return;
    PlayAnimation(kFakeIdle, 0);
    if (_VFXWhileIdle) _VFXWhileIdle->SetEnabled(true);
    VfxPlayWithIdle(true);
}

void VeduzoMirageSingle::PlayAnimation(std::string_view name, float time) {
    CurrentAnimName = std::string(name);
    if (!Animator) return;
    // The old layer is silenced before the new one is raised. When both are the same layer this
    // order still leaves its weight at 1.
    Animator->SetLayerWeight(CurrentAnimLayer, 0);
    // A clip missing from layer 0 is played on the layer named Veduzo, and layer 0 is the fallback
    // if there is no such layer.
    CurrentAnimLayer = Animator->HasState(name, 0) ? 0 : Animator->LayerIndex("Veduzo");
    if (CurrentAnimLayer < 0) CurrentAnimLayer = 0;
    Animator->SetLayerWeight(CurrentAnimLayer, 1);
    Animator->Play(name, CurrentAnimLayer, time);
}

bool VeduzoMirageSingle::IsAnimFinished() const {
    // Without an animator each clip counts as finished, so a decoy still reaches its idle and
    // still switches itself off.
    return !Animator || Animator->IsFinished(CurrentAnimLayer);
}

void VeduzoMirageSingle::VfxPlayWithIdle(bool enable) {
    for (const Ref<VfxPlayOnEnableDisable>& effect : _vfxPlayWithIdle) {
        if (effect) effect->SetEnabled(enable);
    }
}

} // namespace TVX
