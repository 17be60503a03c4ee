/*
 * Lets objects share a switch through a BoolVariable: one component writes it on enabling, another
 * shows or hides its object to match.
 */
#include "game/core/variables/BoolVariable.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(BoolVariable);

void BoolVariable::Describe(Type<BoolVariable>& type) {
    type.Field("m_value", &BoolVariable::m_value).Method("SetValue", &BoolVariable::SetValue);
}

REGISTER_TYPE(EnableViaBoolVariable);

void EnableViaBoolVariable::Describe(Type<EnableViaBoolVariable>& type) {
    type.Field("m_variable", &EnableViaBoolVariable::m_variable).Field("m_negate", &EnableViaBoolVariable::m_negate);
}

void EnableViaBoolVariable::Awake() {
    // Not in OnEnable: a hidden object has to hear the switch turn back.
    m_variable->OnValueChanged.Add(this, &EnableViaBoolVariable::OnValueChanged);
    // Applies the present value at once, without waiting for a change to be announced.
    Refresh();
}

void EnableViaBoolVariable::Refresh() {
    // With m_negate set, a true value hides the object and a false one shows it.
    GetObject().SetActive(m_variable->Value() != m_negate);
}

REGISTER_TYPE(SetBoolVariableOnEnable);

void SetBoolVariableOnEnable::Describe(Type<SetBoolVariableOnEnable>& type) {
    type.Field("m_boolVariable", &SetBoolVariableOnEnable::m_boolVariable)
        .Field("m_value", &SetBoolVariableOnEnable::m_value);
}

void SetBoolVariableOnEnable::OnEnable() {
    // Written at every enabling; disabling does not restore the earlier value.
    m_boolVariable->SetValue(m_value);
}

} // namespace TVX
