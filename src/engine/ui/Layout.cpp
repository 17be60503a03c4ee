/*
 * Sizes and places rectangles along one axis at a time. ApplyLayout lets an object's fitter set
 * its own length, then its group arrange the children within that. Preferred lengths are found by
 * recursion: a group asks its members, which may hold groups, fitters or graphics of their own.
 * Measuring changes no rectangle here; only the fitter's step and PlaceMember write to them.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/types/Type.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

template <class T>
Ref<T> Enabled(const SceneObject& object) {
    const Ref<T> component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

float ContentLength(RectTransform& rect, Axis axis) {
    if (const Ref<LayoutGroup> group = rect.GetComponent<LayoutGroup>()) {
        // A group outranks a graphic on the same object even while disabled, and then the present
        // size stands.
        return group->IsEnabled() ? group->PreferredLength(axis) : rect.Size()[axis];
    }
    const Ref<Graphic> graphic = Enabled<Graphic>(rect.GetObject());
    return graphic ? graphic->PreferredLength(axis) : rect.Size()[axis];
}

} // namespace

REGISTER_TYPE(LayoutGroup, UiComponent);
REGISTER_TYPE(HorizontalLayoutGroup, LayoutGroup);
REGISTER_TYPE(VerticalLayoutGroup, LayoutGroup);
REGISTER_TYPE(ContentSizeFitter, UiComponent);

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Property("padding", &LayoutGroup::_padding, &LayoutGroup::SetPadding)
        .Property("spacing", &LayoutGroup::_spacing, &LayoutGroup::SetSpacing)
        .Field("alignment", &LayoutGroup::_alignment)
        .Field("fitChildren", &LayoutGroup::_fitChildren)
        .Field("stretchChildren", &LayoutGroup::_stretchChildren);
}

void LayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    MarkLayoutDirty();
}

void LayoutGroup::SetPadding(Vec4 padding) {
    _padding = padding;
    MarkLayoutDirty();
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const Ref<SceneObject>& child : GetObject().Children()) {
        // Inactive children take up neither length nor spacing.
        if (!child->ActiveSelf()) continue;
        if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>()) members.push_back(rect);
    }
    return members;
}

float LayoutGroup::WantedLength(RectTransform& member, Axis axis) const {
    const Ref<ContentSizeFitter> fitter = member.GetComponent<ContentSizeFitter>();
    // Asks the fitter rather than reading the member's size, so the result does not depend on
    // whether that fitter has run yet.
    if (fitter && fitter->Fits(axis)) return fitter->WantedLength(axis);
    const bool isSizedHere = axis == _direction ? _fitChildren : _stretchChildren;
    return isSizedHere ? ContentLength(member, axis) : member.Size()[axis];
}

float LayoutGroup::PreferredLength(Axis axis) const {
    float length = 0;
    float gap = 0;
    for (RectTransform* member : Members()) {
        const float wanted = WantedLength(*member, axis);
        // Lengths add up along the line, and the longest counts across it. The gap is 0 before the
        // first member, so three of 100 with spacing 10 make 320.
        length = axis == _direction ? length + gap + wanted : std::max(length, wanted);
        gap = _spacing;
    }
    return length + PaddingAlong(axis);
}

void LayoutGroup::Arrange(Axis axis) {
    const float room = GetRect().Size()[axis] - PaddingAlong(axis);
    const float share = PointOf(_alignment)[axis];
    std::vector<RectTransform*> members = Members();
    if (axis != _direction) {
        for (RectTransform* member : members) {
            const float length = _stretchChildren ? room : WantedLength(*member, axis);
            PlaceMember(*member, axis, _padding[axis] + (room - length) * share, length);
        }
        return;
    }
    // Positions count upward, and a column reads downward.
    if (axis == kVertical) std::ranges::reverse(members);
    float start = _padding[axis] + (GetRect().Size()[axis] - PreferredLength(axis)) * share;
    for (RectTransform* member : members) {
        const float length = WantedLength(*member, axis);
        PlaceMember(*member, axis, start, length);
        start += length + _spacing;
    }
}

void LayoutGroup::PlaceMember(RectTransform& member, Axis axis, float start, float length) const {
    const Vec2 topLeft = PointOf(Alignment::TopLeft);
    // Read before the anchors move, since the size may depend on them. With both anchors at one
    // point, the size delta is the full size.
    Vec2 size = member.Size();
    size[axis] = length;
    member.SetAnchorMin(topLeft);
    member.SetAnchorMax(topLeft);
    member.SetSizeDelta(size);
    Vec2 position = member.AnchoredPosition();
    // Turns a start measured from the lower left into a pivot position relative to the top left
    // anchor. In a group 300 high, a member 100 high that starts at 200 with a centred pivot gets
    // 250 - 300 = -50.
    position[axis] = start + length * member.Pivot()[axis] - GetRect().Size()[axis] * topLeft[axis];
    member.SetAnchoredPosition(position);
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Field("fitWidth", &ContentSizeFitter::_fitWidth)
        .Field("fitHeight", &ContentSizeFitter::_fitHeight)
        .Field("minSize", &ContentSizeFitter::_minSize)
        .Field("maxWidth", &ContentSizeFitter::_maxWidth);
}

float ContentSizeFitter::WantedLength(Axis axis) const {
    // Only widths have an upper limit; heights grow with their content.
    return Clamp(ContentLength(GetRect(), axis), _minSize[axis], axis == kHorizontal ? _maxWidth : INFINITY);
}

void ApplyLayout(SceneObject& object, Axis axis) {
    const Ref<ContentSizeFitter> fitter = object.GetComponent<ContentSizeFitter>();
    // Must precede the group, which reads this rectangle's size to share out its room.
    if (fitter && fitter->Fits(axis)) fitter->GetRect().SetLength(axis, fitter->WantedLength(axis));
    if (const Ref<LayoutGroup> group = Enabled<LayoutGroup>(object)) group->Arrange(axis);
}

} // namespace engine
