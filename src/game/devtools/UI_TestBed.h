#pragma once

#include "game/core/Game.h"

namespace TVX {

/// The developers' overlay of play statistics.
class UI_TestBed : public Component {
public:
    static Ref<UI_TestBed> Instance();

    void AddDeath(std::string_view /*className*/) {}    // UNBUILT
    void AddMoney(int /*playerId*/, float /*money*/) {} // UNBUILT
};

} // namespace TVX
