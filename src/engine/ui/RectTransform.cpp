/*
 * Works out where a rectangle lies in its parent's from anchors, pivot, anchored position and
 * size, and writes the result to its object's local position. The setters go through Change, which
 * catches up with the ancestors by Refresh before it stores a value and calls Place. Place hands a
 * changed area down the tree through FollowBelow and Follow, and marks the layout dirty.
 * RebuildLayout later walks the dirty part of the tree, one axis after the other.
 */
#include "engine/ui/RectTransform.h"

#include <utility>

#include "engine/types/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

/// Spans from the lower left anchor to the upper right one.
Rect AnchorsOf(AnchorPreset preset) {
    switch (preset) {
        case AnchorPreset::BottomEdge: return {0, 0, 1, 0};
        case AnchorPreset::Row: return {0, 0.5f, 1, 0};
        case AnchorPreset::TopEdge: return {0, 1, 1, 0};
        case AnchorPreset::LeftEdge: return {0, 0, 0, 1};
        case AnchorPreset::Column: return {0.5f, 0, 0, 1};
        case AnchorPreset::RightEdge: return {1, 0, 0, 1};
        case AnchorPreset::Fill: return {0, 0, 1, 1};
        default: break;
    }
    // The presets that do not stretch are cast by value, so the first nine must keep the same
    // order as Alignment. Both anchors then meet in one point.
    const Vec2 point = PointOf(static_cast<Alignment>(preset));
    return Rect::FromCorners(point, point);
}

/// A preset is only written: what it stands for is copied by the fields that are described after it.
AnchorPreset NoPreset(RectTransform& /*rect*/) {
    return AnchorPreset::Center;
}

} // namespace

REGISTER_TYPE(RectTransform);

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Order(kEngineOrder - 2)
        .Property("anchor", &NoPreset, &RectTransform::SetAnchors)
        .Property("margins", &RectTransform::Margins, &RectTransform::SetMargins)
        .Property("anchorMin", &RectTransform::_anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::_anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::_pivot, &RectTransform::SetPivot)
        .Property("at", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("size", &RectTransform::_sizeDelta, &RectTransform::SetSizeDelta);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>()) return *rect;
    // Read before the rectangle exists, because its first Place moves the object to the anchor
    // point and this position would be lost.
    const Vec2 position = object.LocalPosition();
    RectTransform& added = *object.AddComponent<RectTransform>();
    added.SetAnchors(AnchorPreset::Fill);
    added.SetAnchoredPosition(position);
    return added;
}

// The pivot goes to the middle of the anchors: TopEdge gives (0, 1), (1, 1) and the pivot (0.5,
// 1). Position and size delta keep their values.
void RectTransform::SetAnchors(AnchorPreset preset) {
    const Rect anchors = AnchorsOf(preset);
    SetAnchorMin(anchors.Min());
    SetAnchorMax(anchors.Max());
    SetPivot(anchors.Center());
}

Vec2 RectTransform::AnchoredPosition() {
    Refresh();
    return _anchoredPosition;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first, since the next line reads it. Offsets of 10 and -10 give a size delta
    // of -20, and with a pivot of 0.5 a position of 10 - 10 = 0.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

const Rect& RectTransform::Area() {
    Refresh();
    return _area;
}

void RectTransform::SetLength(Axis axis, float length) {
    Vec2 delta = _sizeDelta;
    // Place adds the anchored span again: for a length of 300 between anchors 800 apart, the delta
    // is -500.
    delta[axis] = length - AnchoredSpan()[axis];
    SetSizeDelta(delta);
}

void RectTransform::SetUp(Vec2 direction) {
    // A direction of (1, 0) gives -90 degrees, a quarter turn clockwise. Any turn about x or y is
    // reset to 0.
    GetObject().SetRotation(
        {0, 0, direction == Vec2() ? 0 : std::atan2(-direction.x, direction.y) * kRadiansToDegrees});
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) {
    Refresh();
    const Ref<Canvas> canvas = Canvas::RootOf(GetObject());
    const Vec2 world = canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint;
    return GetObject().InverseTransformPoint({world, Position().z});
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) {
    Refresh();
    const Ref<Canvas> canvas = Canvas::RootOf(GetObject());
    const Vec2 world = GetObject().TransformPoint({localPoint, 0});
    return canvas ? canvas->WorldToScreen(world) : world;
}

void RectTransform::Change(Vec2& member, Vec2 value) {
    // Comes before the new value is stored. If the object had been moved, a later Refresh would
    // derive _anchoredPosition from that move and overwrite the value just set.
    Refresh();
    if (std::exchange(member, value) != value) Place();
}

Vec2 RectTransform::AnchoredSpan() {
    Refresh();
    return _parentArea.Size() * (_anchorMax - _anchorMin);
}

RectTransform* RectTransform::ParentRect() {
    const Ref<SceneObject> parent = GetObject().Parent();
    return parent ? parent->GetComponentInParent<RectTransform>(Inactive::Include).Get() : nullptr;
}

void RectTransform::Refresh() {
    // Area() refreshes the parent in turn, so the whole chain is brought up to date from the top
    // down. A rectangle with none above it follows an empty one.
    RectTransform* parent = ParentRect();
    Follow(parent ? parent->Area() : Rect{});
}

void RectTransform::Follow(const Rect& parentArea) {
    const Vec2 position = GetObject().LocalPosition();
    // The exchange stands first so that the new parent area is stored in either case. Until the
    // first Place, _placedAt is empty and equals no position, so this never returns early then.
    if (std::exchange(_parentArea, parentArea) == parentArea && _placedAt == position) return;
    // Something else has moved the object, so the move is taken over: with the anchor point at 100
    // and the object now at 130, the anchored position becomes 30. Before the first Place the
    // anchored position wins instead.
    if (_placedAt && _placedAt != position) _anchoredPosition = position - AnchorPoint();
    Place();
}

Vec2 RectTransform::AnchorPoint() const {
    // The pivot's share of the way between the anchors. In a parent that starts at -400 and is 800
    // wide, anchors 0.25 and 0.75 with a pivot of 0.5 give 0.
    return _parentArea.Min() + _parentArea.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Place() {
    SceneObject& object = GetObject();
    _placedAt = AnchorPoint() + _anchoredPosition;
    object.SetLocalPosition({*_placedAt, object.LocalPosition().z});

    const Vec2 size = _parentArea.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const Rect area{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // A rectangle that only moved stops here: those below are placed in local coordinates and move
    // along with it.
    if (std::exchange(_area, area) == area) return;
    MarkLayoutDirty();
    FollowBelow(object, area);
}

void RectTransform::FollowBelow(SceneObject& object, const Rect& area) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = *object.Child(i);
        if (const Ref<RectTransform> rect = child.GetComponent<RectTransform>()) {
            rect->Follow(area);
        } else {
            // An object without a rectangle is passed through, and those below it get the same
            // area. Where there is one, its own Place carries on the descent.
            FollowBelow(child, area);
        }
    }
}

void RectTransform::MarkLayoutDirty() {
    // LayOut turns back at a clean rectangle, so all those above must be dirty too for it to reach
    // this one.
    for (RectTransform* rect = this; rect; rect = rect->ParentRect()) rect->_layoutDirty = true;
}

void RectTransform::RebuildLayout() {
    // The whole tree is done horizontally first, so heights can be worked out from final widths.
    for (const Axis axis : {kHorizontal, kVertical}) LayOut(GetObject(), axis);
}

void RectTransform::LayOut(SceneObject& object, Axis axis) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    if (rect && !rect->_layoutDirty && rect->_laidOutStructure == object.StructureVersion()) return;
    if (rect) rect->Refresh();
    ApplyLayout(object, axis);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i)->ActiveSelf()) LayOut(*object.Child(i), axis);
    }
    // Cleared only after the vertical pass, which would otherwise be skipped, and after the
    // children, whose changes of size mark this rectangle dirty again.
    if (!rect || axis != kVertical) return;
    rect->_layoutDirty = false;
    rect->_laidOutStructure = object.StructureVersion();
}

} // namespace engine
