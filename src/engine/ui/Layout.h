#pragma once

#include <vector>

#include "engine/ui/UiComponent.h"

namespace engine {

/// Lines up its active children that have a rectangle. Disabling it leaves them where they are.
class LayoutGroup : public UiComponent {
public:
    static void Describe(Type<LayoutGroup>& type);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    /// Left, bottom, right, top.
    Vec4 Padding() const { return _padding; }
    void SetPadding(Vec4 padding);

    /// What its children and its padding take up.
    float PreferredLength(Axis axis) const;
    void Arrange(Axis axis);

protected:
    explicit LayoutGroup(Axis direction) : _direction(direction) {}

private:
    std::vector<RectTransform*> Members() const;
    float WantedLength(RectTransform& member, Axis axis) const;
    float PaddingAlong(Axis axis) const { return _padding[axis] + _padding[axis + 2]; }
    void PlaceMember(RectTransform& member, Axis axis, float start, float length) const;

    Axis _direction;
    Vec4 _padding;
    float _spacing = 0;
    Alignment _alignment = Alignment::TopLeft;
    /// Along the line, children take the length that their text, picture or own group prefers.
    bool _fitChildren = false;
    /// Across the line, children are as broad as the group.
    bool _stretchChildren = false;
};

/// A line from left to right.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(kHorizontal) {}
};

/// A line from the top down.
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(kVertical) {}
};

/// Sizes its rectangle, about the pivot, to what its layout group, text or picture prefers.
class ContentSizeFitter : public UiComponent {
public:
    static void Describe(Type<ContentSizeFitter>& type);

    bool Fits(Axis axis) const { return IsEnabled() && (axis == kHorizontal ? _fitWidth : _fitHeight); }
    float WantedLength(Axis axis) const;

private:
    bool _fitWidth = false;
    bool _fitHeight = false;
    Vec2 _minSize;
    /// Text that is wider wraps.
    float _maxWidth = INFINITY;
};

/// Runs the object's own fitter and group. Widths come first, since the heights of texts depend on them.
void ApplyLayout(SceneObject& object, Axis axis);

} // namespace engine
