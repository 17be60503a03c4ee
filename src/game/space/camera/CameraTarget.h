#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/SceneEvent.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {

/// The point on the screen plane that a player offers the camera: where their sprite is drawn.
class CameraTarget : public Component {
public:
    static void Describe(Type<CameraTarget>& type);

private:
    void Update() override;

    Ref<SpriteComponent> _targetSprite;
    float _heightOffset = 0;
    bool _ForceXPosition = false;
    float _XPosition = 0;
};

/// Borrows a player's camera target and glides it to a point of interest. A scene has at most one, since an idle one
/// keeps handing the target back.
class Camera_LerpToPoint : public Component {
public:
    static void Describe(Type<Camera_LerpToPoint>& type);

    void LerpToPosition(bool stayAtMax);
    void SetLerpToPosition(Ref<SceneObject> point) { _lerpToTransform = point; }
    void ToggleBrain(bool /*enabled*/) {}

private:
    void Awake() override { FindTarget(); }
    void Update() override;

    void FindTarget();
    void Glide();

    Ref<SceneObject> _lerpToTransform;
    float _lerpTime = 0;
    float _atLerpPositionTime = 0;
    Curve _moveCurve;
    SceneEvent OnLerpDone;

    Ref<CameraTarget> _playerCameraTarget;
    Vec3 _lerpStartPosition;
    float _lerpTimer = 0;
    float _atLerpPositionTimer = 0;
    bool _canLerp = false;
    bool _stayAtMax = false;
};

} // namespace TVX
