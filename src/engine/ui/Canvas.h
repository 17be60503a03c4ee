#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Camera;
class CanvasGroup;
class Graphic;
class Mask;
class Renderer;

enum class CanvasMode {
    /// Over all cameras. World positions in it are screen pixels.
    Overlay,
    /// Fills a camera's view, and is sorted with what that sees. Without a camera it is an overlay.
    Camera,
    /// Stays where its object is, at its object's scale.
    World,
};

/// The root of an interface: it draws the graphics and renderers below it in hierarchy order, at the window's own
/// resolution. A canvas inside another only serves to hide its part by being disabled.
class Canvas : public UiComponent {
public:
    static constexpr Vec2 kReferenceSize{1920, 1080};

    static void Describe(Type<Canvas>& type);

    /// The outermost canvas at or above an object.
    static Ref<Canvas> RootOf(SceneObject& object);

    void OnEnable() override;
    void OnDisable() override;

    /// The camera that draws it: its own, or else the main one. Empty for an overlay.
    Ref<Camera> GetCamera() const;
    /// Screen pixels to one of its units.
    float ScaleFactor() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;

    // For the interface system.

    bool IsRoot() const;
    SortKey Key() const { return {sortingLayer, sortingOrder, -Position().z}; }
    /// Fits it to the screen and runs what layout is due.
    void Prepare();
    void Draw(DrawList& list);
    /// The topmost object that a pointer there would hit.
    Ref<SceneObject> HitTest(Vec2 screenPoint);

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> worldCamera;
    /// A scaled canvas is kReferenceSize, and wider or taller if the screen is. Otherwise a unit is a pixel.
    bool scaled = true;
    SortingLayer sortingLayer = SortingLayer::Interface;
    int sortingOrder = 0;

private:
    /// An active object of the tree with what is enabled on it. Its descendants follow it, up to `end`.
    struct Item {
        RectTransform* rect = nullptr;
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        Mask* mask = nullptr;
        Ref<Renderer> renderer;
        bool handlesPointers = false;
        size_t end = 0;
    };

    Rect PixelArea() const;
    Placement2D ScreenPlacement() const;
    void FitToScreen();
    /// Hands renderers that have left back to the cameras.
    void ForgetItems();
    void RefreshItems();
    void ListItems(SceneObject& object);
    void DrawItem(DrawList& list, size_t index, float opacity);
    void DrawMasked(DrawList& list, size_t index, float opacity);
    void DrawChildren(DrawList& list, size_t index, float opacity);

    std::vector<Item> _items;
    uint32_t _listedStructure = 0;
};

} // namespace engine
