#include "game/world/TutorialTrigger.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(TutorialTrigger);

} // namespace TVX
