#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

namespace engine {

/// The usual anchors, each with the pivot that suits it. An edge, a row and a column stretch along their length.
enum class AnchorPreset {
    BottomLeft,
    Bottom,
    BottomRight,
    Left,
    Center,
    Right,
    TopLeft,
    Top,
    TopRight,
    BottomEdge,
    Row,
    TopEdge,
    LeftEdge,
    Column,
    RightEdge,
    Fill,
};

/// A rectangle that is anchored to the nearest one above it. It keeps its object's local position at its pivot, and
/// moving the object moves it too. Rotation and scale are the object's.
class RectTransform : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// The object's rectangle. One that has none is given one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    void Awake() override { Refresh(); }

    /// The anchors are shares of the parent's rectangle, and the pivot of this one, from (0, 0) at the lower left.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    void SetAnchorMin(Vec2 anchor) { Change(_anchorMin, anchor); }
    void SetAnchorMax(Vec2 anchor) { Change(_anchorMax, anchor); }
    void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }
    void SetAnchors(AnchorPreset preset);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position) { Change(_anchoredPosition, position); }
    /// How much larger it is than the space between its anchors: its size, unless it stretches.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size) { Change(_sizeDelta, size); }

    /// From the lower left anchor to that corner, and likewise at the upper right.
    Vec2 OffsetMin() { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() { return OffsetMin() + _sizeDelta; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// The offsets counted inward: left, bottom, right, top.
    Vec4 Margins() { return {OffsetMin(), -OffsetMax()}; }
    void SetMargins(Vec4 margins) { SetOffsets({margins.x, margins.y}, {-margins.z, -margins.w}); }

    /// In the object's own coordinates, in which the pivot is the origin.
    const Rect& Area();
    Vec2 Size() { return Area().Size(); }
    /// Whatever the anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchoredSpan()); }
    void SetLength(Axis axis, float length);
    /// Turns the object about z so that its y axis points that way. Zero turns it upright.
    void SetUp(Vec2 direction);

    /// Between screen pixels and the object's own coordinates, through the canvas that it lies in.
    Vec2 ScreenToLocal(Vec2 screenPoint);
    Vec2 LocalToScreen(Vec2 localPoint);
    bool ContainsScreenPoint(Vec2 screenPoint) { return Area().Contains(ScreenToLocal(screenPoint)); }

    /// Layout groups and fitters around it run again at the end of the frame.
    void MarkLayoutDirty();
    /// Runs those at and below it at once.
    void RebuildLayout();

private:
    friend class Canvas;
    friend class Graphic;

    void Change(Vec2& member, Vec2 value);
    Vec2 AnchoredSpan();
    RectTransform* ParentRect();
    /// Catches up with the ancestors, and with moves of the object.
    void Refresh();
    void Follow(const Rect& parentArea);
    Vec2 AnchorPoint() const;
    void Place();
    static void FollowBelow(SceneObject& object, const Rect& area);
    /// Passes over the parts of the tree in which nothing has changed.
    static void LayOut(SceneObject& object, Axis axis);

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta;

    Rect _area;
    Rect _parentArea;
    /// The local position that it last gave its object.
    std::optional<Vec2> _placedAt;
    uint32_t _laidOutStructure = 0;
    bool _layoutDirty = true;
};

} // namespace engine
