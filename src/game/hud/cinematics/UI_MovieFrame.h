#pragma once

#include "game/core/Game.h"

namespace engine {
class Camera;
} // namespace engine

namespace TVX {

/// Keeps its rectangle on the picture of a movie that fills a camera's view, inside the black bars that a screen of
/// another shape leaves beside or above and below it. What lies under it, such as a skip button, stays on the picture
/// at every shape. It stretches across its parent, which fills the screen.
class UI_MovieFrame : public Component {
public:
    static void Describe(Type<UI_MovieFrame>& type);

    /// Width over height of what the camera shows, or of `_aspect` before a movie is on it.
    float PictureAspect() const;

private:
    void Update() override;

    /// Shows the movie; without one, or without a movie on it, the frame keeps `_aspect`.
    Ref<Camera> _camera;
    float _aspect = 16.0f / 9.0f;
};

} // namespace TVX
