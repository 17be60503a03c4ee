#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "game/core/Game.h"

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

namespace TVX {

/// A shown value that eases toward its target in real time.
class UI_Meter : public Component {
public:
    static void Describe(Type<UI_Meter>& type);

    float Value() const { return _value; }
    float MaxValue() const { return _maxValue; }
    /// Eases to the value, kept within 0 and the maximum.
    void SetValue(float newValue);
    /// Makes the meter a share, and eases to it.
    void InitValues(float current);

protected:
    /// Draws the shown value.
    virtual void Show() {}

    float _value = 0;
    float _lerpTime = 0.3f;
    float _maxValue = 1;

private:
    void Update() override;

    Curve _lerpCurve = Curve::Linear(0, 0, 1, 1);
    float _targetValue = 0;
    float _startValue = 0;
    float _lerpTimer = 0;
};

/// A meter drawn as a slider.
class UI_Meter_Special : public UI_Meter {
public:
    static void Describe(Type<UI_Meter_Special>& type);

    void SetSliderColor(Color color);

protected:
    void Show() override;

    Ref<Slider> _slider;
};

/// A stat bar with its two-digit number.
class UI_Meter_CharacterStat : public UI_Meter_Special {
public:
    static void Describe(Type<UI_Meter_CharacterStat>& type);

    void SetStatValue(int value);

private:
    Ref<Text> _statValue;
};

/// Stamina as a row of bars: a sliver lights the first, and only nothing lights none.
class UI_Meter_Stamina : public UI_Meter {
public:
    static void Describe(Type<UI_Meter_Stamina>& type);

    int LitBars() const;

protected:
    void Show() override;

private:
    void Awake() override;

    Ref<SceneObject> _barsParent;
    std::vector<Ref<Image>> _bars;
};

} // namespace TVX
