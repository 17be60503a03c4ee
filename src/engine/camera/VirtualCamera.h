#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Camera;
class VirtualCamera;

/// The steps of a virtual camera's frame, in order. It follows its target in the first.
enum class CameraStage { Body, Aim, Noise, Finalize };

/// Where a virtual camera wants the real one to be.
struct CameraState {
    Vec3 FinalPosition() const { return position + positionCorrection; }

    /// The next frame goes on from here.
    Vec3 position;
    /// Lasts for this frame only: a shake, for one.
    Vec3 positionCorrection;
    float orthographicSize = 0;
    /// True when the camera has jumped to its target instead of gliding there.
    bool isCut = false;
};

/// Adjusts the result of the virtual camera on the same object. A subclass that overrides Awake or OnDestroy calls
/// these too.
class CameraExtension : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

    virtual void PostPipelineStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                           float deltaTime) = 0;
};

/// Follows an object in x and y, and moves its own object to where the view should be.
class VirtualCamera : public Component {
public:
    static void Describe(Type<VirtualCamera>& type);

    /// The part of a gap that closes in `deltaTime` if all but a hundredth closes in `damping` seconds.
    static float DampingFactor(float damping, float deltaTime);

    void OnEnable() override;
    void LateUpdate() override;

    const CameraState& State() const { return _state; }
    /// Half the width and height of the view, in units.
    Vec2 HalfSize() const;

    /// It jumps to the first target that it gets, and glides from then on.
    Ref<SceneObject> follow;
    float orthographicSize = 4.21875f;
    /// The seconds that it takes to catch up.
    float xDamping = 1;
    float yDamping = 1;
    /// The middle of the view, as parts of the whole, in which the target moves without moving the camera.
    float deadZoneWidth = 0;
    float deadZoneHeight = 0;

private:
    friend class CameraBrain;
    friend class CameraExtension;

    bool HasTarget() const;
    void Follow(float deltaTime);

    CameraState _state;
    std::vector<Ref<CameraExtension>> _extensions;
    /// The real camera that shows it, for its shape.
    Ref<Camera> _camera;
    bool _hasHadTarget = false;
};

/// Puts the real camera on its object where the first enabled virtual camera wants it. Disabled, it leaves the
/// camera alone.
class CameraBrain : public Component {
public:
    static void Describe(Type<CameraBrain>& type);

    void Update() override;
    void LateUpdate() override;

private:
    Ref<Camera> _camera;
    Ref<VirtualCamera> _live;
};

} // namespace engine
