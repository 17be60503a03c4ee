#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace engine {

/// What sliders and scroll bars share: a value that is dragged along a track, rising to the right or upward.
class RangeControl : public Selectable, public PointerHandler, public DragHandler {
public:
    static void Describe(Type<RangeControl>& type);

    void OnEnable() override { SetValueWithoutNotify(_value); }
    void OnPotentialDrag(PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float GetValue() const { return _value; }
    /// Raises onValueChanged if the value changes, though not again from inside that event.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    SceneEventOf<float> onValueChanged;

protected:
    virtual float Constrain(float value) const = 0;
    virtual void ShowValue() = 0;
    /// `place` is where the pointer is along the track, from 0 to 1.
    virtual void Grab(float /*place*/) {}
    virtual void DragTo(float place) = 0;

    /// Anchors a part between two places of its parent.
    void Stretch(RectTransform& part, float from, float to) const;

    /// Its parent is the track.
    Ref<RectTransform> _handle;

private:
    Axis Direction() const { return _vertical ? kVertical : kHorizontal; }
    float PlaceOf(const PointerEvent& event) const;

    float _value = 0;
    bool _vertical = false;
    bool _notifying = false;
};

/// A value within a range, shown by a fill and a handle. Either may be left out.
class Slider : public RangeControl {
public:
    static void Describe(Type<Slider>& type);

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    /// Brings the value into the range, with no event.
    void SetRange(float min, float max);
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, GetValue()); }
    /// It is stretched over its parent as far as the value goes.
    Ref<RectTransform> FillRect() const { return _fill; }

private:
    float Constrain(float value) const override;
    void ShowValue() override;
    void DragTo(float place) override { SetValue(Lerp(_minValue, _maxValue, place)); }

    Ref<RectTransform> _fill;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
};

/// A value from 0 to 1, shown by a handle as long as the share of a list that is in view. Upright, 1 is the top.
class Scrollbar : public RangeControl {
public:
    static void Describe(Type<Scrollbar>& type);

    float HandleSize() const { return _handleSize; }
    void SetHandleSize(float share);

private:
    float Constrain(float value) const override { return Clamp01(value); }
    void ShowValue() override;
    void Grab(float place) override;
    void DragTo(float place) override;
    float HandleStart() const { return GetValue() * (1 - _handleSize); }

    float _handleSize = 0.2f;
    /// From the handle's start to where it is held.
    float _grip = 0;
};

} // namespace engine
