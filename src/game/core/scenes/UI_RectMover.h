#pragma once

#include "engine/base/Curve.h"
#include "game/core/Game.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace TVX {

/// Slides an interface element by a fixed offset in real time: once when it is created, and again on request.
class UI_RectMover : public Component {
public:
    static void Describe(Type<UI_RectMover>& type);

    void StartAnimation() { _animationTimer = 0; }
    void ResetAnimation() { _animationTimer = 0; }

private:
    void Awake() override;
    void Update() override;

    float _animationTime = 0;
    Curve _animationCurve;
    Vec2 _moveAmount;
    float _animationTimer = 0;
    Vec2 _startPosition;
    Ref<RectTransform> _rect;
};

} // namespace TVX
