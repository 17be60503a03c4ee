/*
 * Keeps the list of enabled cameras and converts between world, viewport and screen positions. The
 * conversions all rest on the pixel rectangle, whose shape gives the view its width, while the
 * orthographic size gives its height.
 */
#include "engine/camera/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/internal/RenderSystem.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(Camera);

void Camera::Describe(Type<Camera>& type) {
    type.Order(kEngineOrder)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("viewport", &Camera::viewport)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask);
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : RenderSystem::Get().cameras) {
        if (camera->GetObject().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

void Camera::OnEnable() {
    RenderSystem::Get().cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(RenderSystem::Get().cameras, [this](const Ref<Camera>& camera) { return camera.Id() == Id(); });
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Screen::Size();
    const Vec2 min = glm::round(viewport.Min() * screen);
    // Rounds the edges, not the size, so viewports that share an edge leave no gap. At least one
    // pixel remains each way, which keeps Aspect from dividing by zero.
    return Rect::FromCorners(min, glm::max(glm::round(viewport.Max() * screen), min + 1.0f));
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

DrawView Camera::View() const {
    const Rect pixels = PixelRect();
    const float pixelsPerUnit = pixels.height / (2 * orthographicSize);
    const float artPixelSize = pixelsPerUnit / kArtPixelsPerUnit;
    // Makes an art pixel span a whole number of cells. With 1200 pixels for 8.4375 units, an art
    // pixel covers about 4.44 screen pixels, so a cell is 4.44 / 4 = 1.11. At or below one screen
    // pixel, cells stay at 1.
    const float cellSize = artPixelSize > 1 ? artPixelSize / std::floor(artPixelSize) : 1;
    return {pixels, Position(), pixelsPerUnit, cellSize, backgroundColor};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 offset = world - Position();
    // The view spans twice HalfSize, so an offset of +HalfSize maps to 1 and none to 0.5.
    return {Vec2(offset) / (2.0f * HalfSize()) + 0.5f, offset.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    return Position() + Vec3((Vec2(point) - 0.5f) * 2.0f * HalfSize(), point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Rect pixels = PixelRect();
    const Vec3 point = WorldToViewportPoint(world);
    return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    return ViewportToWorldPoint({(Vec2(point) - pixels.Min()) / pixels.Size(), point.z});
}

} // namespace engine
