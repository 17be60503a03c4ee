#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Service.h"
#include "engine/render/Rendering.h"
#include "engine/scene/ComponentList.h"

namespace engine {

class Renderer;

/// Turns the enabled cameras and renderers into each frame's draw lists.
class RenderSystem : public Service<RenderSystem> {
public:
    RenderSystem();

    void BuildFrame();
    /// In the order of drawing.
    std::span<const DrawList> Frame() const { return std::span(_lists).first(_listsInUse); }

    Ref<Texture> White() const { return _white.get(); }
    /// White, and fading to nothing at its rim.
    Ref<Texture> SoftDisc() const { return _softDisc.get(); }

    std::vector<Ref<Camera>> cameras;
    ComponentList<Renderer> renderers;
    Material defaultMaterial;
    Event<Camera&> onPreCull;
    Event<Camera&, DrawList&> onDrawCamera;
    Event<DrawList&> onDrawOverlay;

private:
    DrawList& NextList(const DrawView& view);
    void DrawCamera(Camera& camera);

    std::unique_ptr<Texture> _white;
    std::unique_ptr<Texture> _softDisc;
    std::vector<Ref<Camera>> _camerasByDepth;
    /// Kept from frame to frame for their memory.
    std::vector<DrawList> _lists;
    size_t _listsInUse = 0;
};

} // namespace engine
