#include "game/core/localization/Localizer.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(Localizer);

} // namespace TVX
