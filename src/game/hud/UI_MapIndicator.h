#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"

namespace TVX {

/// The marks on the phone's map that point the way to the next rooms.
class UI_MapIndicator : public Component {
public:
    static Ref<UI_MapIndicator> Instance() { return nullptr; }        // UNBUILT
    void ShowIndicator(const std::vector<std::string>& /*scenes*/) {} // UNBUILT
};

} // namespace TVX
