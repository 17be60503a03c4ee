#pragma once

#include "game/core/variables/ScriptableVariable.h"

namespace TVX {

/// A shared switch, such as "a gamepad is in use".
class BoolVariable : public ScriptableVariable<bool> {
public:
    static void Describe(Type<BoolVariable>& type);
};

/// Shows its object exactly while a shared switch is on, or while it is off.
class EnableViaBoolVariable : public Component {
public:
    static void Describe(Type<EnableViaBoolVariable>& type);

    void Refresh();

private:
    void Awake() override;
    void OnValueChanged(bool /*value*/) { Refresh(); }

    Ref<BoolVariable> m_variable;
    bool m_negate = false;
};

/// Sets a shared switch each time it is enabled.
class SetBoolVariableOnEnable : public Component {
public:
    static void Describe(Type<SetBoolVariableOnEnable>& type);

private:
    void OnEnable() override;

    Ref<BoolVariable> m_boolVariable;
    bool m_value = false;
};

} // namespace TVX
