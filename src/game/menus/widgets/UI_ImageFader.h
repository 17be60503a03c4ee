#pragma once

#include "engine/base/Curve.h"
#include "game/core/Game.h"

namespace engine {
class Graphic;
} // namespace engine

namespace TVX {

/// Fades its graphic out along a curve, once after creation and at each restart. It runs in real time, so it goes on
/// while the game is paused.
class UI_ImageFader : public Component {
public:
    static void Describe(Type<UI_ImageFader>& type);

    void StartAnimation() { _animationTimer = 0; }
    void ResetAnimation() { _animationTimer = 0; }

private:
    void Awake() override;
    void Update() override;

    float _animationTime = 1;
    Curve _animationCurve;
    /// Restarts the timer at creation, where it stands at 0 already: the fade plays once after creation either way.
    bool _startOnAwake = false;
    float _animationTimer = 0;
    Ref<Graphic> _image;
};

} // namespace TVX
