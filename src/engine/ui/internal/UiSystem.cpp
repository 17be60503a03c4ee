/*
 * Lays out, draws and hit-tests the root canvases, with drawing started by the two rendering
 * events that the constructor subscribes to.
 */
#include "engine/ui/internal/UiSystem.h"

#include <climits>
#include <optional>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/render/Rendering.h"

namespace engine {

UiSystem::UiSystem() {
    Rendering::OnDrawCamera().Add([this](Camera& camera, DrawList& list) { Draw(&camera, list); });
    Rendering::OnDrawOverlay().Add([this](DrawList& list) { Draw(nullptr, list); });
}

void UiSystem::LayOut() {
    canvases.ForEach([](Canvas& canvas) {
        if (canvas.IsRoot()) canvas.Guard("layout", [&] { canvas.Prepare(); });
    });
}

void UiSystem::Draw(const Camera* camera, DrawList& list) {
    canvases.ForEach([&](Canvas& canvas) {
        // The overlay pass also meets World canvases that have no camera, and skips them.
        const bool isSeen = canvas.GetCamera() == camera && (camera || canvas.mode != CanvasMode::World);
        if (isSeen && canvas.IsRoot()) canvas.Guard("Draw", [&] { canvas.Draw(list); });
    });
}

Ref<SceneObject> UiSystem::HitTest(Vec2 screenPoint) {
    Ref<SceneObject> topmost;
    std::optional<std::pair<int, SortKey>> topHeight;
    canvases.ForEach([&](Canvas& canvas) {
        const Ref<Camera> camera = canvas.GetCamera();
        // INT_MAX ranks a canvas without a camera as the highest. The first root canvas is tested
        // in any case, since nothing compares less than an empty optional, and at equal height the
        // later hit wins.
        const std::pair height{camera ? camera->depth : INT_MAX, canvas.Key()};
        if (!canvas.IsRoot() || height < topHeight) return;
        if (const Ref<SceneObject> hit = canvas.HitTest(screenPoint)) {
            topmost = hit;
            topHeight = height;
        }
    });
    return topmost;
}

} // namespace engine
