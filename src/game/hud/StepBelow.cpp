#include "game/hud/StepBelow.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace TVX {

Rect ScreenArea(RectTransform& rect) {
    const Vec2 a = rect.LocalToScreen(rect.Area().Min());
    const Vec2 b = rect.LocalToScreen(rect.Area().Max());
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

void StepBelow(RectTransform& piece, Vec2 home, std::span<const Rect> covering, float gap) {
    piece.SetAnchoredPosition(home);
    if (covering.empty()) return;
    // Screen pixels per unit of the piece's position, which its holder's space measures (the piece's own scale,
    // animated as it arrives or is hit, has no part in it).
    const Ref<SceneObject> holder = piece.GetObject().Parent();
    RectTransform& space = holder ? RectTransform::Of(*holder) : piece;
    const float scale = space.LocalToScreen({0, 1}).y - space.LocalToScreen({0, 0}).y;
    if (scale <= 0) return;
    float drop = 0;
    const Rect atHome = ScreenArea(piece);
    for (const Rect& area : covering) {
        if (atHome.Overlaps(area)) drop = std::max(drop, atHome.Max().y - area.y + gap * scale);
    }
    if (drop > 0) piece.SetAnchoredPosition(home - Vec2{0, drop / scale});
}

} // namespace TVX
