/*
 * Fits what the camera shows to the shape of the screen. CameraAspectRatioCrop recomputes a
 * centred viewport at the start and at each resize, and CameraBorder widens the bounding polygon
 * once, as it starts. The last two components control how long objects live across scene changes.
 */
#include "game/space/camera/ScreenFraming.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(CameraAspectRatioCrop);

void CameraAspectRatioCrop::Describe(Type<CameraAspectRatioCrop>& type) {
    type.Field("m_targetAspect", &CameraAspectRatioCrop::m_targetAspect);
}

void CameraAspectRatioCrop::Start() {
    Screen::OnResized().Add(this, &CameraAspectRatioCrop::UpdateCrop);
    // The subscription reports later resizes, so the present size needs a call of its own.
    UpdateCrop();
}

void CameraAspectRatioCrop::UpdateCrop() {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera) return;
    const Vec2 pixels = Screen::Size();
    const float target = m_targetAspect.x / m_targetAspect.y;
    const float screen = pixels.x / pixels.y;
    // The axis with room to spare shrinks and the other is capped at 1. A 16:9 target on a 4:3
    // screen gives (1, 0.75), and the viewport then starts at y = 0.125.
    const Vec2 size = Approximately(target, screen) ? Vec2(1) : glm::min(Vec2(target / screen, screen / target), 1.0f);
    camera->viewport = {(1 - size.x) / 2, (1 - size.y) / 2, size.x, size.y};
}

REGISTER_TYPE(CameraBorder);

void CameraBorder::Describe(Type<CameraBorder>& type) {
    type.Field("_letterboxHeight", &CameraBorder::_letterboxHeight);
}

void CameraBorder::ResizeBorderHeight() {
    constexpr float kScreenHeight = 1080;
    const float viewHeight = 2 * GetObject().Root()->GetComponentInChildren<Camera>()->orthographicSize;
    // Converts screen pixels to world units. With an orthographic size of 16.875 the view is 33.75
    // high, so 120 pixels become 3.75.
    const float bar = static_cast<float>(_letterboxHeight) * viewHeight / kScreenHeight;
    const Ref<PolygonCollider2D> polygon = GetComponent<PolygonCollider2D>();
    std::vector<Vec2> points = polygon->Points();
    // Points above local y = 0 move up and those below move down, so the polygon must straddle
    // that line. Each call adds the bar again.
    for (Vec2& point : points) point.y += Sign(point.y) * bar;
    polygon->SetPoints(std::move(points));
}

REGISTER_TYPE(MobileAspectRatioHandler);
REGISTER_TYPE(DeleteOnMainMenu);

void DeleteOnMainMenu::Cleanup() {
    for (const Ref<DeleteOnMainMenu>& marked : Scenes::FindAll<DeleteOnMainMenu>()) marked->GetObject().Destroy();
}

} // namespace TVX
