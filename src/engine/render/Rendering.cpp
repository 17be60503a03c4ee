#include "engine/render/Rendering.h"

#include "engine/render/internal/RenderSystem.h"

namespace engine {

Event<Camera&>& Rendering::OnPreCull() {
    return RenderSystem::Get().onPreCull;
}

Event<Camera&, DrawList&>& Rendering::OnDrawCamera() {
    return RenderSystem::Get().onDrawCamera;
}

Event<DrawList&>& Rendering::OnDrawOverlay() {
    return RenderSystem::Get().onDrawOverlay;
}

} // namespace engine
