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

    /// The store that the next showing presents.
    Ref<Data_Store> StoreDisplayData; // UNBUILT
    void ShowStore(int /*slot*/) {}   // UNBUILT
};

} // namespace TVX
