#include "game/combat/hits/DamageText.h"

#include "engine/types/Type.h"
#include "engine/ui/text/TextField.h"

namespace TVX {

REGISTER_TYPE(DamageText);

void DamageText::Describe(Type<DamageText>& type) {
    type.Field("_textMesh", &DamageText::_textMesh);
}

void DamageText::SetText(std::string_view text) const {
    _textMesh->SetText(std::string(text));
}

} // namespace TVX
