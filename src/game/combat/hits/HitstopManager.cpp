/*
 * Registers the freeze settings as fields that data can set, and keeps their object alive across
 * scene loads so that one set of values serves the whole game.
 */
#include "game/combat/hits/HitstopManager.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(HitstopManager);

void HitstopManager::Describe(Type<HitstopManager>& type) {
    DescribeDebugging(type);
    type.Field("PauseTime", &HitstopManager::PauseTime)
        .Field("CanComboDuringPause", &HitstopManager::CanComboDuringPause)
        .Field("ShouldPauseVictim", &HitstopManager::ShouldPauseVictim);
}

void HitstopManager::Awake() {
    GetObject().KeepAcrossSceneLoads();
    GetObject().SetName("HitstopManager");
}

} // namespace TVX
