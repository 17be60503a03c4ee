#include "game/menus/widgets/UI_DirectionalDrag.h"

#include <cmath>

#include "engine/types/Type.h"

namespace TVX {
namespace {

/// A component of a direction counts when its size is over a half: within 30 degrees of an axis, the swipe is along it.
int Rounded(float component) {
    return static_cast<int>(std::nearbyint(component));
}

} // namespace

REGISTER_TYPE(UI_DirectionalDrag);

void UI_DirectionalDrag::Describe(Type<UI_DirectionalDrag>& type) {
    type.Field("m_threshold", &UI_DirectionalDrag::m_threshold)
        .Field("m_onDirectionalDrag", &UI_DirectionalDrag::m_onDirectionalDrag);
}

void UI_DirectionalDrag::OnBeginDrag(PointerEvent& event) {
    m_eventSent = false;
    m_dragStart = event.position;
}

void UI_DirectionalDrag::CheckDistance(Vec2 position) {
    if (m_eventSent) return;
    const Vec2 drag = position - m_dragStart;
    if (glm::length(drag) < m_threshold) return;
    const Vec2 unit = glm::normalize(drag);
    const Vec2i direction{Rounded(unit.x), Rounded(unit.y)};
    Log::Info("Cardinal Drag: <({}, {})> from <({}, {})>", direction.x, direction.y, unit.x, unit.y);
    m_onDirectionalDrag.Invoke(direction);
    m_eventSent = true;
}

} // namespace TVX
