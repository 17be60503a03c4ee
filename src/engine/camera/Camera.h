#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

/// An upright, orthographic view of the world's x and y, centred on its object.
class Camera : public Component {
public:
    /// The world's art has this many pixels to a unit.
    static constexpr float kArtPixelsPerUnit = 32;

    static void Describe(Type<Camera>& type);

    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();

    void OnEnable() override;
    void OnDisable() override;

    /// The viewport in whole screen pixels.
    Rect PixelRect() const;
    float Aspect() const;
    /// Half the width and height of what it sees, in units.
    Vec2 HalfSize() const { return {orthographicSize * Aspect(), orthographicSize}; }
    DrawView View() const;

    /// The viewport runs from (0, 0) at its lower left to (1, 1). In all four, z is the distance from the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;

    /// Half the height of what it sees, in units.
    float orthographicSize = 4.21875f;
    /// Its part of the screen, from 0 to 1.
    Rect viewport{0, 0, 1, 1};
    /// Cameras of greater depth are drawn later.
    int depth = 0;
    /// A clear one lets earlier cameras show through.
    Color backgroundColor = kBlack;
    LayerMask cullingMask = LayerMask::All();
    /// Covers all that the camera sees, fitted into the viewport between black bars: a movie's frame.
    Ref<Texture> nearPlaneTexture;
};

} // namespace engine
