#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "game/core/Game.h"

namespace engine {
class Graphic;
class RawImage;
} // namespace engine

namespace TVX {

// Both run in real time, so they go on while the game is paused.

/// Scrolls the textures of its children's raw images together, wrapping round.
class UI_ScrollingImage : public Component {
public:
    static void Describe(Type<UI_ScrollingImage>& type);

private:
    void Awake() override;
    void Update() override;

    /// Texture widths and heights a second.
    float _xSpeed = 0;
    float _ySpeed = 0;
    std::vector<Ref<RawImage>> m_images;
};

/// Fades its graphic out along a curve, once after creation and at each restart.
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
    bool _startOnAwake = false;
    float _animationTimer = 0;
    Ref<Graphic> _image;
};

} // namespace TVX
