/*
 * Builds the engine's start-up options, with a boot hook that initialises the Sorter before the
 * persistent services are created.
 */
#include "game/core/boot/GameOptions.h"

#include "game/core/boot/LoadRequiredAssets.h"
#include "game/space/sorting/Sorter.h"

namespace TVX {

EngineOptions GameOptions() {
    EngineOptions options;
    options.dataFolders = {EngineOptions::ShippedData()};
    options.firstScene = "Boot";
    options.boot = [] {
        TwoP5::Sorter::Init();
        LoadRequiredAssets::OnRuntimeMethodLoad();
    };
    return options;
}

} // namespace TVX
