#pragma once

#include <vector>

#include "game/core/Game.h"

namespace engine {
class RawImage;
} // namespace engine

namespace TVX {

/// Scrolls the textures of its children's raw images together, wrapping round. It runs in real time, so it goes on
/// while the game is paused.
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

} // namespace TVX
