#pragma once

#include <memory>
#include <vector>

#include "engine/base/Service.h"
#include "engine/render/Rendering.h"
#include "engine/scene/ComponentList.h"

namespace engine {

class GpuPainter;
class Renderer;

/// Turns the enabled cameras and renderers into each frame's draw lists.
class RenderSystem : public Service<RenderSystem> {
public:
    RenderSystem();
    ~RenderSystem();

    void BuildFrame();
    /// Hands the latest frame over to GL, and returns the number of draw calls.
    int DrawFrame();
    Screenshot Capture();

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
    /// Brings `_camerasByDepth` up to date: lowest depth first, and of equal depths the earlier enabled.
    void OrderCameras();
    DrawList& NextList(const DrawView& view);
    void DrawCamera(Camera& camera);

    std::unique_ptr<Texture> _white;
    std::unique_ptr<Texture> _softDisc;
    std::vector<Ref<Camera>> _camerasByDepth;
    /// What that order was made from, so that it is made again only when a camera comes, goes or changes depth.
    std::vector<Ref<Camera>> _orderedCameras;
    std::vector<float> _orderedDepths;
    /// Kept from frame to frame for their memory.
    std::vector<DrawList> _lists;
    size_t _listsInUse = 0;
    /// Made when the first frame is drawn.
    std::unique_ptr<GpuPainter> _painter;
};

} // namespace engine
