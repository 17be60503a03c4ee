/*
 * Drives two kinds of menu slider. The first is set by its callers: its range is fixed at
 * creation, and selection recolours its graphics and switches its shadows. The second takes its
 * value from a scrollbar late in the frame, so whatever else sets that slider is overwritten while
 * both are assigned.
 */
#include "game/menus/widgets/UI_AudioSlider.h"

#include "engine/types/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/widgets/Slider.h"

namespace TVX {

REGISTER_TYPE(UI_AudioSlider);

void UI_AudioSlider::Describe(Type<UI_AudioSlider>& type) {
    type.Field("_selectedBarColor", &UI_AudioSlider::_selectedBarColor)
        .Field("_selectedColor", &UI_AudioSlider::_selectedColor)
        .Field("_deselectedColor", &UI_AudioSlider::_deselectedColor)
        .Field("_barGraphic", &UI_AudioSlider::_barGraphic)
        .Field("_plainGraphics", &UI_AudioSlider::_plainGraphics)
        .Field("_shadows", &UI_AudioSlider::_shadows)
        .Field("_slider", &UI_AudioSlider::_slider)
        .Method("ToggleSelected", &UI_AudioSlider::ToggleSelected)
        .Method("ToggleDeselected", &UI_AudioSlider::ToggleDeselected);
}

void UI_AudioSlider::Awake() {
    // Set in code, so 50 stands at the middle whatever range the slider had before.
    if (_slider) _slider->SetRange(0, 100);
}

void UI_AudioSlider::SetSliderValue(float value) {
    if (_slider) _slider->SetValue(value);
}

void UI_AudioSlider::ToggleSelect(bool selected) {
    for (const Ref<Graphic>& graphic : _plainGraphics) {
        if (graphic) graphic->SetColor(selected ? _selectedColor : _deselectedColor);
        if (_barGraphic) _barGraphic->SetColor(selected ? _selectedBarColor : _deselectedColor);
    }
    for (const Ref<Shadow>& shadow : _shadows) {
        // Shadows are switched, not recoloured.
        if (shadow) shadow->SetEnabled(selected);
    }
}

REGISTER_TYPE(UI_SliderValueSet);

void UI_SliderValueSet::Describe(Type<UI_SliderValueSet>& type) {
    // After the scroll views, which move their lists and bars late in the frame, so that the knob is never a frame
    // behind a list that coasts.
    type.Order(-kEngineOrder + 1)
        .Field("_scrollbar", &UI_SliderValueSet::_scrollbar)
        .Field("_slider", &UI_SliderValueSet::_slider);
}

void UI_SliderValueSet::LateUpdate() {
    // The copy goes one way and unscaled: a scrollbar at 0.25 puts 0.25 on the slider, so the two
    // must share a range.
    if (_scrollbar && _slider) _slider->SetValue(_scrollbar->GetValue());
}

} // namespace TVX
