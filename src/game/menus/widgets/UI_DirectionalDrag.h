/*
 * Turns a drag into a single swipe event: the start is noted as the drag begins, and the first
 * later position far enough from it raises the direction.
 */
#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/PointerEvent.h"
#include "game/core/Game.h"

namespace TVX {

using Vector2IntSceneEvent = SceneEventOf<Vec2i>;

/// Reports a swipe once per drag, as one of eight directions.
class UI_DirectionalDrag : public Component, public DragHandler {
public:
    static void Describe(Type<UI_DirectionalDrag>& type);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { CheckDistance(event.position); }
    // The release is measured too, so a quick swipe that passes the threshold only at its end
    // still counts.
    void OnEndDrag(const PointerEvent& event) override { CheckDistance(event.position); }
    void CheckDistance(Vec2 position);

    const Vector2IntSceneEvent& onDirectionalDrag() const { return m_onDirectionalDrag; }

private:
    /// Screen pixels.
    float m_threshold = 64;
    Vector2IntSceneEvent m_onDirectionalDrag;
    bool m_eventSent = false;
    Vec2 m_dragStart{};
};

} // namespace TVX
