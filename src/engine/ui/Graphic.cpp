/*
 * Builds a graphic's mesh on demand and keeps it between draws. A changed colour or shadow offset
 * only marks the mesh dirty; the next visible draw refills it, then passes it through the enabled
 * modifiers on the same object. Opacity and material are handed over at each draw, so fading a
 * group rebuilds nothing.
 */
#include "engine/ui/Graphic.h"

#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(Graphic, UiComponent);
REGISTER_TYPE(MeshModifier, UiComponent);
REGISTER_TYPE(Shadow, MeshModifier);

void Graphic::Describe(Type<Graphic>& type) {
    type.Property("color", &Graphic::_color, &Graphic::SetColor)
        .Field("material", &Graphic::_material)
        .Field("raycastTarget", &Graphic::_raycastTarget)
        .Method("SetAlpha", &Graphic::SetAlpha);
}

void Graphic::Draw(DrawList& list, float opacity) {
    // A clear graphic, such as an idle fader over the whole screen, is not worth its pixels.
    if (_color.a <= 0) return;
    const Rect& area = GetRect()._area;
    if (_dirty || area != _builtArea) Rebuild(area);
    _mesh.Draw(list, GetObject(), _material, opacity);
}

void Graphic::Rebuild(const Rect& area) {
    // Cleared before building, so that a mark set meanwhile lasts until the next draw.
    _dirty = false;
    _builtArea = area;
    _mesh.Clear();
    BuildMesh(_mesh, area);
    for (const Ref<MeshModifier>& modifier : GetObject().GetComponents<MeshModifier>()) {
        if (modifier->IsEnabled()) modifier->ModifyMesh(_mesh, *this);
    }
}

void MeshModifier::MarkDirty() {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->MarkDirty();
}

void Shadow::Describe(Type<Shadow>& type) {
    type.Property("shadowColor", &Shadow::_color, &Shadow::SetShadowColor)
        .Property("offset", &Shadow::_offset, &Shadow::SetOffset);
}

void Shadow::SetShadowColor(Color color) {
    if (std::exchange(_color, color) != color) MarkDirty();
}

void Shadow::SetOffset(Vec2 offset) {
    if (std::exchange(_offset, offset) != offset) MarkDirty();
}

void Shadow::ModifyMesh(UiMesh& mesh, Graphic& /*graphic*/) {
    // The shadow gives the colour, but alphas multiply, so clear parts cast none: 0.5 over a
    // vertex at 0.5 gives 0.25.
    const auto shade = [this](Color32 color) { return _color.WithAlpha(_color.a * color.ToColor().a); };
    for (Vertex& vertex : mesh.Duplicate()) {
        vertex.position += _offset;
        vertex.color = shade(vertex.color);
        vertex.outlineColor = shade(vertex.outlineColor);
    }
}

} // namespace engine
