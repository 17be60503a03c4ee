/*
 * Turns a pointer's place along a track into a value and draws that value by moving anchors.
 * RangeControl handles the pointer, the change check and the event, while Slider and Scrollbar
 * supply the range, the drawing and the meaning of a place. A press runs Grab and then DragTo,
 * which goes through SetValue, Constrain and ShowValue before listeners hear of it.
 */
#include "engine/ui/widgets/Slider.h"

#include <utility>

#include "engine/base/ScopeExit.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(RangeControl, Selectable);
REGISTER_TYPE(Slider, RangeControl);
REGISTER_TYPE(Scrollbar, RangeControl);

void RangeControl::Describe(Type<RangeControl>& type) {
    // While it is being loaded its range may not be known yet.
    const auto setValue = +[](RangeControl& control, float value) {
        if (control.IsActiveAndEnabled()) return control.SetValue(value);
        // Kept raw until OnEnable constrains it: clamping 50 while _maxValue is still at its
        // default of 1 would lose it.
        control._value = value;
    };
    type.Property("value", &RangeControl::_value, setValue)
        .Field("handle", &RangeControl::_handle)
        .Field("vertical", &RangeControl::_vertical)
        .Field("onValueChanged", &RangeControl::onValueChanged)
        .Method("SetValue", &RangeControl::SetValue);
}

void RangeControl::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // The comparison comes after constraining, so a push beyond the end of the range raises
    // nothing. A listener that sets the value again changes and redraws it, but gets no nested
    // event.
    if (_value == before || std::exchange(_notifying, true)) return;
    const ScopeExit finish([this] { _notifying = false; });
    onValueChanged.Invoke(_value);
}

void RangeControl::SetValueWithoutNotify(float value) {
    // NaN would pass through clamping unpredictably and never compare equal, so the old value
    // stays.
    if (!std::isnan(value)) _value = Constrain(value);
    ShowValue();
}

void RangeControl::OnPotentialDrag(PointerEvent& event) {
    if (!interactable) return;
    event.dragging = true;
    Grab(PlaceOf(event));
    // The press itself counts as the first drag, so the value can follow without the pointer
    // having moved.
    OnDrag(event);
}

void RangeControl::OnDrag(const PointerEvent& event) {
    if (interactable) DragTo(PlaceOf(event));
}

float RangeControl::PlaceOf(const PointerEvent& event) const {
    RectTransform& track = _handle ? *_handle->GetObject().Parent()->GetComponentInParent<RectTransform>() : GetRect();
    const Axis axis = Direction();
    return InverseLerp(track.Area().Min()[axis], track.Area().Max()[axis], track.ScreenToLocal(event.position)[axis]);
}

void RangeControl::Stretch(RectTransform& part, float from, float to) const {
    Vec2 min = part.AnchorMin();
    Vec2 max = part.AnchorMax();
    min[Direction()] = from;
    max[Direction()] = to;
    part.SetAnchorMin(min);
    part.SetAnchorMax(max);
}

void Slider::Describe(Type<Slider>& type) {
    type.Field("fill", &Slider::_fill)
        .Field("minValue", &Slider::_minValue)
        .Field("maxValue", &Slider::_maxValue)
        .Field("wholeNumbers", &Slider::_wholeNumbers);
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    // The old value goes through Constrain again with the new bounds, and the parts are redrawn
    // even if it stays the same.
    SetValueWithoutNotify(GetValue());
}

float Slider::Constrain(float value) const {
    const float inRange = Clamp(value, _minValue, _maxValue);
    return _wholeNumbers ? static_cast<float>(RoundToInt(inRange)) : inRange;
}

void Slider::ShowValue() {
    const float place = NormalizedValue();
    if (_fill) Stretch(*_fill, 0, place);
    if (_handle) Stretch(*_handle, place, place);
}

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Field("handleSize", &Scrollbar::_handleSize);
}

void Scrollbar::SetHandleSize(float share) {
    _handleSize = Clamp01(share);
    ShowValue();
}

void Scrollbar::ShowValue() {
    if (_handle) Stretch(*_handle, HandleStart(), HandleStart() + _handleSize);
}

void Scrollbar::Grab(float place) {
    _grip = place - HandleStart();
    // A press outside the handle centres it there. With size 0.2 and value 0.5 the handle starts
    // at 0.4, so a press at 0.9 gives a grip of 0.5, which becomes 0.1, and DragTo then sets (0.9
    // - 0.1) / 0.8 = 1.
    if (_grip < 0 || _grip > _handleSize) _grip = _handleSize / 2;
}

void Scrollbar::DragTo(float place) {
    // A handle that fills the track has nowhere to go, and the division would be by zero.
    if (_handleSize < 1) SetValue((place - _grip) / (1 - _handleSize));
}

} // namespace engine
