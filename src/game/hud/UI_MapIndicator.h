#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"

namespace TVX {

/// The map notification: a scene trigger's list of rooms that the next pause shows on the world map.
class UI_MapIndicator : public Component {
public:
    static Ref<UI_MapIndicator> Instance() { return nullptr; } // UNBUILT

    void CloseIndicator() {}                                          // UNBUILT
    void ShowIndicator(const std::vector<std::string>& /*scenes*/) {} // UNBUILT

    std::vector<std::string> MapScenesToIndicate; // UNBUILT
};

} // namespace TVX
