/*
 * Fits the rectangle's anchors to the screen's safe area, recomputing only when that area or the
 * screen size has changed.
 */
#include "game/core/util/UISafeAreaHelper.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(UISafeAreaHelper, UiComponent);

void UISafeAreaHelper::Update() {
    if (Screen::SafeArea() == m_prevSafeArea && Screen::Size() == m_prevScreenSize) return;
    // Remembered before applying, so a rejected area logs its warning once rather than every
    // frame.
    m_prevSafeArea = Screen::SafeArea();
    m_prevScreenSize = Screen::Size();
    ApplySafeArea(m_prevSafeArea, m_prevScreenSize);
}

void UISafeAreaHelper::ApplySafeArea(const Rect& area, Vec2 screenSize) {
    if (screenSize.x <= 0 || screenSize.y <= 0) {
        Log::Warning("Invalid screen dimensions when applying safe area");
        return;
    }
    // Anchors are fractions of the parent: an area from 120 to 2280 on a 2400 wide screen gives
    // 0.05 and 0.95.
    const Vec2 min = area.Min() / screenSize;
    const Vec2 max = area.Max() / screenSize;
    if (std::min({min.x, min.y, max.x, max.y}) < 0) {
        Log::Warning("Invalid anchors for attempted safe area");
        return;
    }
    GetRect().SetAnchorMin(min);
    GetRect().SetAnchorMax(max);
}

} // namespace TVX
