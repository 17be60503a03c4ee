/*
 * Fits a canvas to its camera or the screen, then draws and hit-tests the objects below it. The
 * tree is flattened, parents before children, into `_items`, and an item's `end` is the index just
 * past its subtree, so a hidden or masked branch is skipped in one step. Drawing and hit-testing
 * walk the same order, which makes the last hit the topmost. Prepare, Draw and HitTest refresh the
 * list first, and it is rebuilt when the structure version has changed.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/types/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/internal/UiSystem.h"

namespace engine {
namespace {

/// How far in front of its camera a canvas stands.
constexpr float kPlaneDistance = 1;

// Two opposite corners are enough only while the sides stay level and upright, so IsTilted is
// asked first. Taking the minimum and maximum allows for mirrored objects.
Rect WorldBounds(const SceneObject& object, const Rect& area) {
    const Vec2 a = object.TransformPoint({area.Min(), 0});
    const Vec2 b = object.TransformPoint({area.Max(), 0});
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

// The product is zero when the axis lies along x or y, so a quarter turn is not a tilt. Comparing
// with the squared length makes the test independent of scale.
bool IsTilted(const SceneObject& object) {
    constexpr float kRounding = 1e-4f;
    const Vec2 right = object.Basis()[0];
    return std::abs(right.x * right.y) > kRounding * glm::dot(right, right);
}

void DrawRectangle(DrawList& list, const SceneObject& object, const Rect& area) {
    const auto corner = [&](float x, float y) { return Vertex{Vec2(object.TransformPoint({x, y, 0})), {}, kWhite}; };
    const Vec2 max = area.Max();
    list.AddQuads(
        {}, std::array{corner(area.x, area.y), corner(area.x, max.y), corner(max.x, max.y), corner(max.x, area.y)});
}

bool Covers(const SceneObject& object, const Rect& area, Vec2 world) {
    // An object flattened to nothing has no inverse transform, and nothing can lie under the
    // pointer.
    if (object.Scale().x * object.Scale().y == 0) return false;
    return area.Contains(object.InverseTransformPoint({world, object.Position().z}));
}

} // namespace

REGISTER_TYPE(Canvas, UiComponent);

void Canvas::Describe(Type<Canvas>& type) {
    // One below kEngineOrder, so a canvas gets its hooks before components of that order.
    type.Order(kEngineOrder - 1)
        .Field("mode", &Canvas::mode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("scaled", &Canvas::scaled)
        .Field("sortingLayer", &Canvas::sortingLayer)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

// Climbs to the very top instead of stopping at the first canvas, so the outermost one wins. Null
// if there is none.
Ref<Canvas> Canvas::RootOf(SceneObject& object) {
    Ref<Canvas> root;
    for (Ref<SceneObject> above = object; above; above = above->Parent()) {
        if (const Ref<Canvas> canvas = above->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

bool Canvas::IsRoot() const {
    return RootOf(GetObject()) == this;
}

void Canvas::OnEnable() {
    UiSystem::Get().canvases.Add(*this);
    // Fitting spreads a canvas over the whole view, which would pull a nested one out of its
    // parent.
    if (IsRoot()) FitToScreen();
}

void Canvas::OnDisable() {
    UiSystem::Get().canvases.Remove(*this);
    ForgetItems();
}

Ref<Camera> Canvas::GetCamera() const {
    if (mode == CanvasMode::Overlay) return nullptr;
    return worldCamera && worldCamera->IsActiveAndEnabled() ? worldCamera : Camera::Main();
}

Rect Canvas::PixelArea() const {
    const Ref<Camera> camera = GetCamera();
    // At least one pixel a side, so that the scale factor, by which FitToScreen divides, does not
    // become zero.
    return camera ? camera->PixelRect() : Rect::FromCorners({}, glm::max(Screen::Size(), 1));
}

// The smaller ratio keeps the whole reference size visible. An area 2 times as wide and 1.5 times
// as high gives 1.5, and the canvas then has width to spare.
float Canvas::ScaleFactor() const {
    const Vec2 fit = PixelArea().Size() / kReferenceSize;
    return scaled ? std::min(fit.x, fit.y) : 1;
}

Placement2D Canvas::ScreenPlacement() const {
    const Ref<Camera> camera = GetCamera();
    if (!camera) return {};
    const DrawView view = camera->View();
    const float scale = view.pixelsPerUnit;
    // With the viewport's centre at (400, 300), the view's at (10, 5) and 20 pixels per unit, the
    // origin is (200, 200), and (10, 5) lands on (400, 300) again.
    return {view.viewport.Center() - view.center * scale, {scale, 0}, {0, scale}};
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
    return ScreenPlacement().Apply(world);
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
    const Placement2D placement = ScreenPlacement();
    // The placement has one scale for both axes and no rotation, so `right.x` undoes it.
    return (screen - placement.origin) / placement.right.x;
}

void Canvas::FitToScreen() {
    if (mode == CanvasMode::World) return;
    const Ref<Camera> camera = GetCamera();
    const Rect pixels = PixelArea();
    const float factor = ScaleFactor();
    GetRect().SetPivot(PointOf(Alignment::Center));
    // For 800 by 600 pixels, a factor of 2 and 20 pixels per unit, the size is 400 by 300 and the
    // scale 0.1. That makes 40 by 30 world units, which fill the 800 by 600 pixels.
    GetRect().SetSize(pixels.Size() / factor);
    GetObject().SetLocalScale(Vec3(factor / ScreenPlacement().right.x));
    SetPosition(camera ? camera->Position() + kForward * kPlaneDistance : Vec3(pixels.Center(), 0));
}

void Canvas::Prepare() {
    // The size must be set before the layout is rebuilt within it.
    FitToScreen();
    GetRect().RebuildLayout();
    RefreshItems();
}

void Canvas::ForgetItems() {
    for (const Item& item : _items) {
        // A renderer that has left for a place without a canvas loses the flag; one that is still
        // below some canvas keeps it.
        if (item.renderer) item.renderer->drawnByCanvas = RootOf(item.renderer->GetObject()) != nullptr;
    }
    _items.clear();
}

void Canvas::RefreshItems() {
    if (!_items.empty() && _listedStructure == GetObject().StructureVersion()) return;
    // ListItems appends and counts its indices from the start of the list, so the old items must
    // go first.
    ForgetItems();
    ListItems(GetObject());
    _listedStructure = GetObject().StructureVersion();
}

void Canvas::ListItems(SceneObject& object) {
    Item item;
    for (const auto& owned : object.Components()) {
        Component* component = owned.get();
        // Taken before the enabled checks, so the rect is known whatever its state.
        if (auto* rect = dynamic_cast<RectTransform*>(component)) item.rect = rect;
        // A disabled canvas leaves out its object and everything below it.
        if (!component->IsEnabled() && dynamic_cast<Canvas*>(component)) return;
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component)) item.graphic = graphic;
        if (auto* group = dynamic_cast<CanvasGroup*>(component)) item.group = group;
        if (auto* mask = dynamic_cast<Mask*>(component)) item.mask = mask;
        if (auto* renderer = dynamic_cast<Renderer*>(component)) item.renderer = renderer;
        item.handlesPointers |= dynamic_cast<PointerHandler*>(component) || dynamic_cast<DragHandler*>(component);
    }
    if (item.renderer) item.renderer->drawnByCanvas = true;
    const size_t index = _items.size();
    _items.push_back(item);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i)->ActiveInHierarchy()) ListItems(*object.Child(i));
    }
    // Set by index, because the recursion grows the list and may move its items. A root with
    // children A and B, where A has a child C, is listed as root, A, C, B with ends 4, 3, 3, 4.
    _items[index].end = _items.size();
}

void Canvas::Draw(DrawList& list) {
    // Pre-cull handlers may have moved the camera, or switched objects.
    if (mode == CanvasMode::Camera) FitToScreen();
    RefreshItems();
    const Placement2D placement = ScreenPlacement();
    list.BeginScreen(Key(), placement.origin, placement.right.x);
    // Item 0 is the canvas's own object, which is listed only while the canvas is enabled.
    DrawItem(list, 0, 1);
}

void Canvas::DrawItem(DrawList& list, size_t index, float opacity) {
    const Item& item = _items[index];
    // Opacity multiplies on the way down: a group at 0.5 inside another at 0.5 draws at 0.25. At
    // zero the whole subtree is left out.
    if (item.group) opacity *= item.group->Alpha();
    if (opacity <= 0) return;
    if (item.renderer) item.renderer->Guard("Draw", [&] { item.renderer->Draw(list); });
    if (item.graphic && (!item.mask || item.mask->showGraphic)) {
        item.graphic->Guard("Draw", [&] { item.graphic->Draw(list, opacity); });
    }
    if (item.mask) return DrawMasked(list, index, opacity);
    DrawChildren(list, index, opacity);
}

void Canvas::DrawMasked(DrawList& list, size_t index, float opacity) {
    const Item& item = _items[index];
    const SceneObject& object = item.mask->GetObject();
    const Rect& area = item.mask->GetRect()._area;
    // An upright rectangle can be clipped directly; a graphic's shape or a tilted area has to be
    // drawn as a mask.
    if (!item.graphic && !IsTilted(object)) {
        list.PushClip(WorldBounds(object, area));
        DrawChildren(list, index, opacity);
        return list.PopClip();
    }
    list.BeginMaskShape();
    if (item.graphic) {
        // Drawn at full opacity, so that a fading group fades the contents without altering the
        // mask's shape.
        item.graphic->Guard("Draw", [&] { item.graphic->Draw(list, 1); });
    } else {
        DrawRectangle(list, object, area);
    }
    list.BeginMasked();
    DrawChildren(list, index, opacity);
    list.EndMask();
}

void Canvas::DrawChildren(DrawList& list, size_t index, float opacity) {
    // Jumping from one child's end to the next visits direct children only; DrawItem takes care of
    // those further down.
    for (size_t child = index + 1; child < _items[index].end; child = _items[child].end) DrawItem(list, child, opacity);
}

Ref<SceneObject> Canvas::HitTest(Vec2 screenPoint) {
    RefreshItems();
    const Vec2 world = ScreenToWorld(screenPoint);
    const auto isUnder = [&](RectTransform* rect) { return rect && Covers(rect->GetObject(), rect->_area, world); };
    Ref<SceneObject> topmost;
    for (size_t index = 0; index < _items.size();) {
        const Item& item = _items[index];
        const bool isGone = item.group && (item.group->Alpha() <= 0 || !item.group->blocksRaycasts);
        // Outside a mask its contents cannot be hit either, so the whole subtree is skipped.
        if (isGone || (item.mask && !isUnder(item.rect))) {
            index = item.end;
            continue;
        }
        // A graphic's explicit setting decides; if it has none, the object is a target when it
        // handles pointers or drags.
        const bool isTarget =
            item.graphic ? item.graphic->RaycastTarget().value_or(item.handlesPointers) : item.handlesPointers;
        if (isTarget && isUnder(item.rect)) topmost = item.rect->GetObject();
        ++index;
    }
    return topmost;
}

} // namespace engine
