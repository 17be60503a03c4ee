#include "game/devtools/TestSceneTools.h"

#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {
namespace {

constexpr float kStep = 0.02f;
constexpr float kAxisThreshold = 0.1f;
/// An upward push, in units a second squared over one step.
constexpr float kJumpForce = 200;

float Along(float axis, Key positive, Key negative, float positiveSign) {
    if (axis > kAxisThreshold || Input::IsKeyHeld(positive)) return positiveSign * kStep;
    if (axis < -kAxisThreshold || Input::IsKeyHeld(negative)) return -positiveSign * kStep;
    return 0;
}

} // namespace

REGISTER_TYPE(Player_test);

void Player_test::Describe(Type<Player_test>& /*type*/) {}

void Player_test::Awake() {
    m_body = GetComponent<RigidBody>();
}

Vec3 Player_test::Step() {
    const float x = Along(Input::RawAxis("Horizontal"), Key::D, Key::A, 1);
    // Back, toward -z, is checked first, as the key S is.
    const float z = Along(-Input::RawAxis("Vertical"), Key::S, Key::W, -1);
    return {x, 0, z};
}

void Player_test::Update() {
    GetObject().SetPosition(GetObject().Position() + Step());
    if (m_body && Input::IsKeyDown(Key::Space)) m_body->AddAcceleration({0, kJumpForce, 0});
}

REGISTER_TYPE(TestVfx);

void TestVfx::Describe(Type<TestVfx>& type) {
    type.Field("_effect", &TestVfx::_effect)
        .Method("Play", &TestVfx::Play)
        .Method("Stop", &TestVfx::Stop)
        .Method("RemoveAndPlayAgain", &TestVfx::RemoveAndPlayAgain);
}

void TestVfx::Play() {
    _vfxObject = VfxManager::Get()->Play(_effect, GetObject(), VfxManager::Flags::InheritParentPosition, {}, true);
    VfxHelper::SetSortProxy(_vfxObject, VfxHelper::kKeepPriority, nullptr, 0);
}

void TestVfx::Stop() {
    VfxManager::Get()->KillVfxObject(_vfxObject);
}

void TestVfx::RemoveAndPlayAgain() {
    Stop();
    Play();
}

REGISTER_TYPE(DEBUG_ForceGarbageCollection);

void DEBUG_ForceGarbageCollection::Describe(Type<DEBUG_ForceGarbageCollection>& type) {
    type.Field("_gcTime", &DEBUG_ForceGarbageCollection::_gcTime);
}

void DEBUG_ForceGarbageCollection::Update() {
    _gcTimer += Time::DeltaTime();
    if (_gcTimer < _gcTime) return;
    _gcTimer = 0;
    // The engine frees objects between frames and keeps no collector to run, so a collection is counted and logged.
    ++_collections;
    Log::Info("Full memory collection {}", _collections);
}

} // namespace TVX
