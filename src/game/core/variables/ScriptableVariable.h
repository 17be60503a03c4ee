#pragma once

#include "game/core/Game.h"

namespace TVX {

/// A value shared by every component that names the same asset. What is set lasts until the game ends.
template <class T>
class ScriptableVariable : public Asset {
public:
    T Value() const { return m_value; }

    void SetValue(T value) {
        m_value = value;
        OnValueChanged.Invoke(value);
    }

    /// Raised by every SetValue, whether or not the value changes.
    Event<T> OnValueChanged;

protected:
    T m_value{};
};

} // namespace TVX
