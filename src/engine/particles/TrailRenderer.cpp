/*
 * Records the object's position in a Ribbon after each update and draws that ribbon with the
 * material's texture. Disabling empties it, so that enabling the object elsewhere draws no band
 * across the gap.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/base/Time.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(TrailRenderer, Renderer);

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Order(kEffectsOrder)
        .Field("time", &TrailRenderer::time)
        .Field("width", &TrailRenderer::width)
        .Field("widthOverTrail", &TrailRenderer::widthOverTrail)
        .Field("colorOverTrail", &TrailRenderer::colorOverTrail)
        .Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    _ribbon.Advance(Position(), Time::DeltaTime(), time);
}

void TrailRenderer::Draw(DrawList& list) {
    const Material& material = *GetMaterial();
    const Paint paint{material.sprite ? material.sprite->GetTexture() : material.mainTexture, &material};
    // This must follow the same choice as the texture above, because a sprite's rectangle is only
    // meaningful on its own texture.
    const Rect uv = material.sprite ? material.sprite->Uv() : kWholeTexture;
    _ribbon.Draw(list, Position(), {paint, uv, width, widthOverTrail, colorOverTrail, kWhite});
}

} // namespace engine
