/*
 * Eases a shown value toward its target and leaves the drawing to the derived meters. SetValue
 * notes the start and resets the timer, then Update moves the value along the curve and calls
 * Show, which draws a slider or a row of bars. Once value and target are equal, Update neither
 * moves nor draws.
 */
#include "game/hud/player/UI_Meter.h"

#include "engine/base/Format.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"

namespace TVX {
namespace {

/// Below this the meter reads as empty.
constexpr float kEmpty = 1e-5f;

} // namespace

REGISTER_TYPE(UI_Meter);

void UI_Meter::Describe(Type<UI_Meter>& type) {
    type.Field("_value", &UI_Meter::_value)
        .Field("_lerpTime", &UI_Meter::_lerpTime)
        .Field("_maxValue", &UI_Meter::_maxValue)
        .Field("_lerpCurve", &UI_Meter::_lerpCurve);
}

void UI_Meter::SetValue(float newValue) {
    _targetValue = std::clamp(newValue, 0.0f, _maxValue);
    // Starts from what is shown and not from the old target, so a new value in mid-ease causes no
    // jump.
    _startValue = _value;
    _lerpTimer = 0;
}

void UI_Meter::InitValues(float current) {
    _maxValue = 1;
    SetValue(current);
}

void UI_Meter::Update() {
    if (_value == _targetValue) return;
    _lerpTimer += Time::UnscaledDeltaTime();
    const float share = _lerpTime > 0 ? _lerpTimer / _lerpTime : 1.0f;
    // The clamp keeps the value between start and target even if the curve overshoots. On the
    // straight curve, halfway from 0.2 to 0.8 is 0.5.
    _value = _startValue + (_targetValue - _startValue) * Clamp01(_lerpCurve.Evaluate(share));
    // Lands exactly on the target wherever the curve ends, which lets the equality test above stop
    // the updates.
    if (share >= 1) _value = _targetValue;
    Show();
}

REGISTER_TYPE(UI_Meter_Special, UI_Meter);

void UI_Meter_Special::Describe(Type<UI_Meter_Special>& type) {
    type.Field("_slider", &UI_Meter_Special::_slider);
}

void UI_Meter_Special::Show() {
    if (_slider) _slider->SetValueWithoutNotify(_maxValue > 0 ? _value / _maxValue : 0);
}

void UI_Meter_Special::SetSliderColor(Color color) {
    const Ref<RectTransform> fill = _slider ? _slider->FillRect() : nullptr;
    if (const Ref<Image> image = fill ? fill->GetComponent<Image>() : nullptr) image->SetColor(color);
}

REGISTER_TYPE(UI_Meter_CharacterStat, UI_Meter_Special);

void UI_Meter_CharacterStat::Describe(Type<UI_Meter_CharacterStat>& type) {
    type.Field("_statValue", &UI_Meter_CharacterStat::_statValue);
}

void UI_Meter_CharacterStat::SetStatValue(int value) {
    if (_statValue) _statValue->SetText(FormatText("{0:00}", value));
}

REGISTER_TYPE(UI_Meter_Stamina, UI_Meter);

void UI_Meter_Stamina::Describe(Type<UI_Meter_Stamina>& type) {
    type.Field("_barsParent", &UI_Meter_Stamina::_barsParent);
}

void UI_Meter_Stamina::Awake() {
    _bars.clear();
    if (!_barsParent) return;
    // A child without an image keeps its entry, so each index stays the child's place in the row.
    for (const Ref<SceneObject>& child : _barsParent->Children()) _bars.push_back(child->GetComponent<Image>());
}

int UI_Meter_Stamina::LitBars() const {
    int lit = 0;
    for (const Ref<Image>& bar : _bars) lit += bar && bar->GetObject().ActiveSelf() ? 1 : 0;
    return lit;
}

void UI_Meter_Stamina::Show() {
    const float bars = _maxValue > 0 ? _value / _maxValue * static_cast<float>(_bars.size()) : 0;
    // Tested apart because bar 0 would pass the comparison below even at zero. With 8 bars, 0.3
    // gives 2.4 and lights bars 0, 1 and 2.
    const bool empty = std::abs(bars) < kEmpty;
    for (size_t i = 0; i < _bars.size(); ++i) {
        if (_bars[i]) _bars[i]->GetObject().SetActive(!empty && bars >= static_cast<float>(i));
    }
}

} // namespace TVX
