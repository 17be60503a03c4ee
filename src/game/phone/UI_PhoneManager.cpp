#include "game/phone/UI_PhoneManager.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(UI_PhoneManager);

} // namespace TVX
