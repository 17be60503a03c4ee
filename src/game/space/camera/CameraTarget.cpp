/*
 * Places the point a camera can follow, and lets a second component take that point over for a
 * while. CameraTarget rewrites its position from the sprite in each Update. Camera_LerpToPoint
 * disables it during a glide, moves it itself, and enables it again once idle. LerpToPosition only
 * arms the glide; the movement happens in Update, and OnLerpDone fires at the end.
 */
#include "game/space/camera/CameraTarget.h"

#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(CameraTarget);

void CameraTarget::Describe(Type<CameraTarget>& type) {
    type.Field("_targetSprite", &CameraTarget::_targetSprite)
        .Field("_heightOffset", &CameraTarget::_heightOffset)
        .Field("_ForceXPosition", &CameraTarget::_ForceXPosition)
        .Field("_XPosition", &CameraTarget::_XPosition);
}

void CameraTarget::Update() {
    const Vec2 drawn = _targetSprite->RendererPosition();
    // A forced x holds the point on one vertical line while y still follows the sprite.
    SetPosition({_ForceXPosition ? _XPosition : drawn.x, drawn.y + _heightOffset, 0});
}

REGISTER_TYPE(Camera_LerpToPoint);

void Camera_LerpToPoint::Describe(Type<Camera_LerpToPoint>& type) {
    type.Field("_lerpToTransform", &Camera_LerpToPoint::_lerpToTransform)
        .Field("_lerpTime", &Camera_LerpToPoint::_lerpTime)
        .Field("_atLerpPositionTime", &Camera_LerpToPoint::_atLerpPositionTime)
        .Field("_moveCurve", &Camera_LerpToPoint::_moveCurve)
        .Field("OnLerpDone", &Camera_LerpToPoint::OnLerpDone)
        .Method("LerpToPosition", &Camera_LerpToPoint::LerpToPosition)
        .Method("SetLerpToPosition", &Camera_LerpToPoint::SetLerpToPosition)
        .Method("ToggleBrain", &Camera_LerpToPoint::ToggleBrain);
}

void Camera_LerpToPoint::FindTarget() {
    _playerCameraTarget = Scenes::Find<CameraTarget>();
}

// Calling this during a glide restarts it from wherever the target is now, with both timers at
// zero. If no target can be found the request is dropped, and OnLerpDone does not fire for it.
void Camera_LerpToPoint::LerpToPosition(bool stayAtMax) {
    if (!_playerCameraTarget) FindTarget();
    if (!_playerCameraTarget) return;
    _lerpStartPosition = _playerCameraTarget->Position();
    _lerpTimer = _atLerpPositionTimer = 0;
    _stayAtMax = stayAtMax;
    _canLerp = true;
}

void Camera_LerpToPoint::Update() {
    // The search is repeated on each frame until a target turns up, and work with it begins on the
    // next one.
    if (!_playerCameraTarget) return FindTarget();
    // An enabled target would write its sprite's position over the glide's. It is enabled again in
    // the first Update after _canLerp is cleared.
    _playerCameraTarget->SetEnabled(!_canLerp);
    if (_canLerp) Glide();
}

void Camera_LerpToPoint::Glide() {
    constexpr float kCameraDepth = -10;
    _lerpTimer += Time::DeltaTime();
    // With _lerpTime 2 and 0.5 seconds gone, progress is 0.25. A _lerpTime of 0 gives 1 at once,
    // without dividing.
    const float progress = _lerpTimer >= _lerpTime ? 1 : _lerpTimer / _lerpTime;
    // The end point is read anew each frame, so the glide keeps up with a point that moves.
    const Vec3 point(Vec2(_lerpToTransform->Position()), kCameraDepth);
    _playerCameraTarget->SetPosition(Lerp(_lerpStartPosition, point, _moveCurve.Evaluate(progress)));
    if (progress < 1) return;

    _atLerpPositionTimer += Time::DeltaTime();
    // Holds at the point for _atLerpPositionTime if asked to. Otherwise the glide ends in the same
    // frame that progress reaches 1.
    if (_stayAtMax && _atLerpPositionTimer < _atLerpPositionTime) return;
    // Cleared before the event, so that a listener which calls LerpToPosition keeps its new glide.
    _canLerp = false;
    OnLerpDone.Invoke();
}

} // namespace TVX
