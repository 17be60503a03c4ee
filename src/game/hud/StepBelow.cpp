/*
 * Moves interface pieces out of the way of screen areas that cover them. Overlaps are measured in
 * screen pixels through ScreenArea, while positions are set in the units of the piece's holder, so
 * PixelsPerUnit converts between the two. Both movers use the largest shift that an overlapping
 * area asks for.
 */
#include "game/hud/StepBelow.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace TVX {

namespace {

/// Screen pixels per unit of a piece's position along one axis, which its holder's space measures (the piece's own
/// scale, animated as it arrives or is hit, has no part in it).
float PixelsPerUnit(RectTransform& piece, Vec2 axis) {
    const Ref<SceneObject> holder = piece.GetObject().Parent();
    RectTransform& space = holder ? RectTransform::Of(*holder) : piece;
    return glm::dot(space.LocalToScreen(axis) - space.LocalToScreen({0, 0}), axis);
}

} // namespace

Rect ScreenArea(RectTransform& rect) {
    const Vec2 a = rect.LocalToScreen(rect.Area().Min());
    const Vec2 b = rect.LocalToScreen(rect.Area().Max());
    // Sorting the mapped corners keeps the rectangle upright even where a negative scale swaps
    // them.
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

void StepBelow(RectTransform& piece, Vec2 home, std::span<const Rect> covering, float gap) {
    piece.SetAnchoredPosition(home);
    if (covering.empty()) return;
    const float scale = PixelsPerUnit(piece, {0, 1});
    if (scale <= 0) return;
    float drop = 0;
    const Rect atHome = ScreenArea(piece);
    for (const Rect& area : covering) {
        // With y upwards, a top at 500 px, an area's lower edge at 460, a gap of 16 and a scale of
        // 2 give 40 + 32 = 72 px, which is 36 units.
        if (atHome.Overlaps(area)) drop = std::max(drop, atHome.Max().y - area.y + gap * scale);
    }
    if (drop > 0) piece.SetAnchoredPosition(home - Vec2{0, drop / scale});
}

void StepAside(RectTransform& piece, std::span<const Rect> covering, float gap) {
    if (covering.empty()) return;
    const float scale = PixelsPerUnit(piece, {1, 0});
    if (scale <= 0) return;
    float left = 0;
    float right = 0;
    const Rect here = ScreenArea(piece);
    for (const Rect& area : covering) {
        if (!here.Overlaps(area)) continue;
        if (area.Center().x > here.Center().x) {
            left = std::max(left, here.Max().x - area.x + gap * scale);
        } else {
            right = std::max(right, area.Max().x - here.x + gap * scale);
        }
    }
    if ((left > 0) == (right > 0)) return;
    piece.SetAnchoredPosition(piece.AnchoredPosition() + Vec2{(right - left) / scale, 0});
}

} // namespace TVX
