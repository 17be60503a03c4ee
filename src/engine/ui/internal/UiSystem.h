#pragma once

#include "engine/base/Service.h"
#include "engine/scene/ComponentList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/internal/PointerRouter.h"

namespace engine {

/// Lays out and draws the enabled canvases, and hands them the pointers.
class UiSystem : public Service<UiSystem> {
public:
    UiSystem();

    void RoutePointers() { _pointers.Update(); }
    void LayOut();
    /// The topmost object of all canvases that a pointer there would hit.
    Ref<SceneObject> HitTest(Vec2 screenPoint);

    ComponentList<Canvas> canvases;

private:
    /// With no camera, the overlays.
    void Draw(const Camera* camera, DrawList& list);

    PointerRouter _pointers;
};

} // namespace engine
