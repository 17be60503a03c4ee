#pragma once

#include "engine/ui/UiComponent.h"
#include "game/core/Game.h"

namespace TVX {

/// Keeps its rectangle clear of notches and rounded corners.
class UISafeAreaHelper : public UiComponent {
private:
    void Awake() override { Update(); }
    void Update() override;
    void ApplySafeArea(const Rect& area, Vec2 screenSize);

    Rect m_prevSafeArea;
    /// Turning the device shows here too.
    Vec2i m_prevScreenSize;
};

} // namespace TVX
