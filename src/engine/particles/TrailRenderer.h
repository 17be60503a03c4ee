#pragma once

#include "engine/particles/Ribbon.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a band, with its material's picture, along the way that its object has come.
class TrailRenderer : public Renderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawList& list) override;

    /// For after a teleport.
    void Clear() { _ribbon.Clear(); }

    /// How long each piece lasts, in game seconds.
    float time = 0.5f;
    float width = 0.25f;
    /// Both run from the head, at 0, to the tail.
    Curve widthOverTrail;
    Gradient colorOverTrail;

private:
    Ribbon _ribbon;
};

} // namespace engine
