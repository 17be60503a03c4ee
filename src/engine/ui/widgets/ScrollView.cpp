/*
 * Scrolls a content rect inside its parent by one number, the offset from the top or left end.
 * Drags, flings and position requests all change it through SetOffset, which clamps it. Drags move
 * the content at once, while positions set by code or by the scroll bar wait for LateUpdate. That
 * serves the request after a layout rebuild, moves the fling on, and then updates the bar without
 * raising its event, so the two do not drive each other in a circle.
 */
#include "engine/ui/widgets/ScrollView.h"

#include <algorithm>
#include <utility>

#include "engine/base/Time.h"
#include "engine/types/Type.h"
#include "engine/ui/widgets/Slider.h"

namespace engine {
namespace {

/// The share of a fling's speed that is left after a frame.
constexpr float kCoasting = 0.95f;
/// In units a second.
constexpr float kSlowestFling = 10;
/// How much the latest frame of a drag counts in the speed of the fling.
constexpr float kFlingResponse = 0.4f;
// A share of the track, below which the handle of a very long list does not shrink.
constexpr float kSmallestHandle = 0.08f;

} // namespace

REGISTER_TYPE(ScrollView, UiComponent);

void ScrollView::Describe(Type<ScrollView>& type) {
    // After the game's own LateUpdate, which may still add rows.
    type.Order(-kEngineOrder)
        .Field("content", &ScrollView::_content)
        .Field("scrollbar", &ScrollView::_scrollbar)
        .Field("horizontal", &ScrollView::_horizontal);
}

void ScrollView::Check() {
    if (!_content || _content == GetComponent<RectTransform>() || !_content->GetObject().IsInside(&GetObject())) {
        GetObject().Source().Fail("a scroll view needs a 'content' below it");
    }
}

void ScrollView::Awake() {
    UiComponent::Awake();
    if (_scrollbar) _scrollbar->onValueChanged.Add(this, &ScrollView::SetNormalizedPosition);
}

void ScrollView::OnDisable() {
    // A list may be sent back to its top and locked there in one frame.
    if (_content && _requestedPosition && GetObject().ActiveInHierarchy()) ServeRequest();
    _holder.reset();
    _velocity = 0;
}

void ScrollView::ServeRequest() {
    _content->RebuildLayout();
    // Overhang() needs the sizes from the rebuild above. With an overhang of 300, position 0.25
    // means offset 75 sideways but 225 upright, where 1 is the top.
    if (const std::optional<float> position = std::exchange(_requestedPosition, std::nullopt)) {
        SetOffset((_horizontal ? *position : 1 - *position) * Overhang());
    }
}

void ScrollView::LateUpdate() {
    ServeRequest();
    Coast();
    if (!_scrollbar) return;
    const float inView = Viewport().Size()[Direction()];
    // A view of 200 over content of 800 gives 200 / (200 + 600) = 0.25. Content that fits fills
    // the whole track.
    _scrollbar->SetHandleSize(Overhang() > 0 ? std::max(inView / (inView + Overhang()), kSmallestHandle) : 1);
    // A value that differs only by rounding is left alone: code that eases the bar waits for it to arrive exactly.
    constexpr float kRounding = 0.01f;
    const float position = NormalizedPosition();
    // The overhang turns the difference in value into units of travel, which is what the rounding
    // limit is given in.
    if (std::abs(_scrollbar->GetValue() - position) * Overhang() > kRounding)
        _scrollbar->SetValueWithoutNotify(position);
}

void ScrollView::Coast() {
    if (_holder) {
        // With a speed of 100 so far and 600 in the latest frame, this gives 300, so one jerky
        // frame does not decide the fling.
        _velocity = Lerp(_velocity, (Offset() - _lastOffset) / Time::UnscaledDeltaTime(), kFlingResponse);
    } else {
        _velocity = std::abs(_velocity) < kSlowestFling ? 0 : _velocity * kCoasting;
        // This runs at rest too, so a list whose content has shrunk is brought back into range.
        SetOffset(Offset() + _velocity * Time::UnscaledDeltaTime());
    }
    _lastOffset = Offset();
}

void ScrollView::OnPotentialDrag(PointerEvent& /*event*/) {
    _velocity = 0;
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    // A second pointer takes the list over from the first, whose later drags and release are then
    // ignored.
    _holder = event.id;
    // Offset 50 at place 20 gives a grip of 30, so moving to place 60 sets offset 90.
    _grip = Offset() - PointerPlace(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_holder == event.id) SetOffset(_grip + PointerPlace(event));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_holder == event.id) _holder.reset();
}

void ScrollView::TakeOverDrag(PointerEvent& event) {
    if (!IsActiveAndEnabled()) return;
    event.dragTarget = GetObject();
    OnPotentialDrag(event);
    OnBeginDrag(event);
}

float ScrollView::NormalizedPosition() const {
    // A waiting request is reported as if it were already served, so a caller reads back what it
    // has just set.
    if (_requestedPosition) return *_requestedPosition;
    const float travelled = InverseLerp(0, Overhang(), Offset());
    return _horizontal ? travelled : 1 - travelled;
}

void ScrollView::SetNormalizedPosition(float position) {
    _requestedPosition = Clamp01(position);
    _velocity = 0;
}

RectTransform& ScrollView::Viewport() const {
    return *_content->GetObject().Parent()->GetComponentInParent<RectTransform>(Inactive::Include);
}

float ScrollView::Overhang() const {
    return std::max((_content->Size() - Viewport().Size())[Direction()], 0.0f);
}

float ScrollView::Offset() const {
    const Rect area = _content->Area();
    const Vec2 origin = _content->GetObject().LocalPosition();
    const Rect view = Viewport().Area();
    return _horizontal ? view.x - (origin.x + area.x) : origin.y + area.Max().y - view.Max().y;
}

void ScrollView::SetOffset(float offset) {
    const float step = Clamp(offset, 0, Overhang()) - Offset();
    // The content is moved by the difference, so its anchors need not be known. A growing offset
    // shifts it left or up.
    _content->SetAnchoredPosition(_content->AnchoredPosition() + (_horizontal ? Vec2(-step, 0) : Vec2(0, step)));
}

float ScrollView::PointerPlace(const PointerEvent& event) const {
    const Vec2 point = Viewport().ScreenToLocal(event.position);
    // The sign makes the place grow in the direction in which a drag raises the offset: leftward
    // or upward.
    return _horizontal ? -point.x : point.y;
}

} // namespace engine
