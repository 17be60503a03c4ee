#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "game/core/Game.h"

namespace engine {
class Graphic;
class Scrollbar;
class Shadow;
class Slider;
} // namespace engine

namespace TVX {

/// A volume slider from 0 to 100 with a selected look.
class UI_AudioSlider : public Component {
public:
    static void Describe(Type<UI_AudioSlider>& type);

    void SetSliderValue(float value);
    void ToggleSelect(bool selected);
    void ToggleSelected() { ToggleSelect(true); }
    void ToggleDeselected() { ToggleSelect(false); }

private:
    void Awake() override;

    Color _selectedBarColor{1, 1, 1, 1};
    Color _selectedColor{1, 1, 1, 1};
    Color _deselectedColor{0, 0, 0, 1};
    Ref<Graphic> _barGraphic;
    std::vector<Ref<Graphic>> _plainGraphics;
    std::vector<Ref<Shadow>> _shadows;
    Ref<Slider> _slider;
};

/// Keeps a slider on its scrollbar's value.
class UI_SliderValueSet : public Component {
public:
    static void Describe(Type<UI_SliderValueSet>& type);

private:
    void LateUpdate() override;

    Ref<Scrollbar> _scrollbar;
    Ref<Slider> _slider;
};

} // namespace TVX
