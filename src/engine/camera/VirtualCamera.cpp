/*
 * Runs the camera rig. The brain picks a live virtual camera in Update; in LateUpdate the virtual
 * camera follows its target, passes its state through its extensions stage by stage, and moves its
 * own object. The brain then copies the final position and size to the real camera, so its class
 * order must come after the virtual camera's, which in turn comes after the target group's.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/camera/TargetGroup.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(CameraExtension);
REGISTER_TYPE(VirtualCamera);
REGISTER_TYPE(CameraBrain);

void CameraExtension::Awake() {
    if (const auto camera = GetComponent<VirtualCamera>()) camera->_extensions.emplace_back(this);
}

void CameraExtension::OnDestroy() {
    if (const auto camera = GetComponent<VirtualCamera>()) std::erase(camera->_extensions, nullptr);
}

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Order(kCameraRigOrder + 1)
        .Field("follow", &VirtualCamera::follow)
        .Field("orthographicSize", &VirtualCamera::orthographicSize)
        .Field("xDamping", &VirtualCamera::xDamping)
        .Field("yDamping", &VirtualCamera::yDamping)
        .Field("deadZoneWidth", &VirtualCamera::deadZoneWidth)
        .Field("deadZoneHeight", &VirtualCamera::deadZoneHeight);
}

float VirtualCamera::DampingFactor(float damping, float deltaTime) {
    constexpr float kGapLeft = 0.01f;
    // Splitting a span into frames does not change the outcome: with a damping of 1, half a second
    // leaves 0.1 of the gap, and two halves leave 0.01. A damping of 0 closes it at once.
    return damping > 0 ? 1 - std::pow(kGapLeft, deltaTime / damping) : 1;
}

void VirtualCamera::OnEnable() {
    _hasHadTarget = false;
    _state = {Position(), {}, orthographicSize};
}

Vec2 VirtualCamera::HalfSize() const {
    const Vec2 screen = Screen::Size();
    // Until a brain has made this camera live, the whole screen's shape stands in.
    return {orthographicSize * (_camera ? _camera->Aspect() : screen.x / screen.y), orthographicSize};
}

bool VirtualCamera::HasTarget() const {
    if (!follow) return false;
    const auto group = follow->GetComponent<TargetGroup>();
    return !group || !group->IsEmpty();
}

void VirtualCamera::LateUpdate() {
    const float deltaTime = Time::DeltaTime();
    // isCut is set before Follow marks the target as had, so it is still true for the frame of the
    // jump.
    _state = {Position(), {}, orthographicSize, !_hasHadTarget};
    if (HasTarget()) Follow(deltaTime);
    for (const CameraStage stage : {CameraStage::Body, CameraStage::Aim, CameraStage::Noise, CameraStage::Finalize}) {
        // By number, because an extension may add another.
        for (size_t i = 0; i < _extensions.size(); ++i) {
            // Held as a copy, since the list may reallocate while the callback runs.
            const Ref<CameraExtension> extension = _extensions[i];
            if (!extension || !extension->IsEnabled()) continue;
            extension->Guard("PostPipelineStageCallback",
                             [&] { extension->PostPipelineStageCallback(*this, stage, _state, deltaTime); });
        }
    }
    // The correction is left out: the next frame starts from this position, and a shake would pile
    // up.
    SetPosition(_state.position);
}

void VirtualCamera::Follow(float deltaTime) {
    Vec2 step = Vec2(follow->Position()) - Vec2(_state.position);
    if (_hasHadTarget) {
        const Vec2 deadZone = HalfSize() * Vec2(deadZoneWidth, deadZoneHeight);
        // Only the part beyond the dead zone counts. With a half width of 7.5 and a deadZoneWidth
        // of 0.2, a target 2 units away gives a step of 0.5.
        step -= glm::clamp(step, -deadZone, deadZone);
        step *= Vec2(DampingFactor(xDamping, deltaTime), DampingFactor(yDamping, deltaTime));
    }
    _state.position += Vec3(step, 0);
    _hasHadTarget = true;
}

void CameraBrain::Describe(Type<CameraBrain>& type) {
    type.Order(kCameraRigOrder + 2);
}

void CameraBrain::Update() {
    // The live camera stays until it is disabled, even if others are enabled meanwhile.
    if (_live && _live->IsActiveAndEnabled()) return;
    _camera = GetComponent<Camera>();
    _live = nullptr;
    for (const Ref<VirtualCamera>& candidate : Scenes::FindAll<VirtualCamera>()) {
        if (!candidate->IsActiveAndEnabled()) continue;
        _live = candidate;
        _live->_camera = _camera;
        return;
    }
}

void CameraBrain::LateUpdate() {
    if (!_live) return;
    SetPosition(_live->State().FinalPosition());
    if (_camera) _camera->orthographicSize = _live->State().orthographicSize;
}

} // namespace engine
