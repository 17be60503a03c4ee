#pragma once

#include "game/core/Game.h"

namespace TVX {

class Data_Store;

/// The store and dojo screen of the phone.
class UI_StoreScreenV2 : public Component {
public:
    static Ref<UI_StoreScreenV2> instance() { return nullptr; } // UNBUILT

    /// The slot of the player who is shopping, -1 for none.
    int CurrentShopper = -1; // UNBUILT
    /// The shop that the screen shows when it opens.
    Ref<Data_Store> StoreDisplayData; // UNBUILT
    /// Opens the store for that player; ignored while it is open.
    void ShowStore(int /*player*/) {} // UNBUILT
};

} // namespace TVX
