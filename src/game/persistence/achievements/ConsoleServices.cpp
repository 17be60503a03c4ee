/*
 * Registers the console service classes as engine types; their behaviour comes from the
 * ConsoleService template in the header.
 */
#include "game/persistence/achievements/ConsoleServices.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(PS4TrophyManager);
REGISTER_TYPE(XboxOneAchievements);
REGISTER_TYPE(XboxOneDataPlatform);
REGISTER_TYPE(XboxOnePLMManager);
REGISTER_TYPE(XboxOneRichPresence);
REGISTER_TYPE(XboxOneStats);
REGISTER_TYPE(XboxOneUserManager);

} // namespace TVX
