/*
 * Keeps the analytics object alive when the game changes scenes.
 */
#include "game/devtools/TVXAnalytics.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(TVXAnalytics);

void TVXAnalytics::Awake() {
    GetObject().KeepAcrossSceneLoads();
}

} // namespace TVX
