#include "game/core/boot/GameOptions.h"

#include "game/core/boot/LoadRequiredAssets.h"

namespace TVX {

EngineOptions GameOptions() {
    EngineOptions options;
    options.dataFolders = {EngineOptions::ShippedData()};
    options.firstScene = "Boot";
    options.boot = LoadRequiredAssets::OnRuntimeMethodLoad;
    return options;
}

} // namespace TVX
