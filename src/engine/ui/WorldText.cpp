/*
 * Draws a text in a box centred on its object. Changes of colour, size or text only set _dirty,
 * and the next visible Draw rebuilds the mesh once for all of them.
 */
#include "engine/ui/WorldText.h"

#include <utility>

#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(WorldText, Renderer);

void WorldText::Describe(Type<WorldText>& type) {
    DescribeText(type);
    type.Property("color", &WorldText::_color, &WorldText::SetColor)
        .Property("size", &WorldText::_size, &WorldText::SetSize);
}

void WorldText::SetColor(Color color) {
    if (std::exchange(_color, color) != color) _dirty = true;
}

void WorldText::SetSize(Vec2 size) {
    if (std::exchange(_size, size) != size) _dirty = true;
}

Vec2 WorldText::Room() {
    // Each side is judged alone: a size of (3, 0) gives a room 3 wide with no limit in height.
    return {_size.x > 0 ? _size.x : INFINITY, _size.y > 0 ? _size.y : INFINITY};
}

Rect WorldText::DrawnArea() {
    // As the mesh lays the lines out: aligned within the box, or on the object when a side sets no limit.
    const Vec2 drawn{NaturalLength(kHorizontal), NaturalLength(kVertical)};
    const Vec2 share = PointOf(GetAlignment());
    // In a box 4 wide, a centred line of 2 starts at -2 + 2 * 0.5 = -1. With a size of 0 it still
    // starts at -1, centred on the object.
    const Vec2 min = -_size / 2.0f + (_size - drawn) * share;
    return {min.x, min.y, drawn.x, drawn.y};
}

void WorldText::Draw(DrawList& list) {
    // Returns before _dirty is cleared, so an invisible text is not built until it shows.
    if (_color.a <= 0) return;
    if (std::exchange(_dirty, false)) {
        _mesh.Clear();
        BuildTextMesh(_mesh, Rect::FromCorners(-_size / 2.0f, _size / 2.0f));
    }
    _mesh.Draw(list, GetObject(), GetMaterial(), 1);
}

} // namespace engine
