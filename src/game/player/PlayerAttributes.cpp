#include "game/player/PlayerAttributes.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(PlayerData_Attributes);
REGISTER_TYPE(PlayerAttributes);

void PlayerAttributes::Describe(Type<PlayerAttributes>& type) {
    type.Field("AttributeData", &PlayerAttributes::AttributeData);
}

} // namespace TVX
