#pragma once

#include <vector>

#include "game/core/Game.h"

namespace engine {
class Collider;
} // namespace engine

namespace TVX {

class Data_Store;
class Player;
class UI_StoreScreen;

/// A stall's shop front: a player who steps up to it opens its store, and the game pauses as it does for any store.
/// Stepping away and back opens it again.
class UI_StoreScreenOpener : public Component {
public:
    static void Describe(Type<UI_StoreScreenOpener>& type);

    /// Opens the store for the player in that slot and pauses the game; nothing while it is open or the game is not
    /// being played.
    void Open(int _slot);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Check() override;

    Ref<UI_StoreScreen> _storeScreen;
    Ref<Data_Store> _store;
    /// Those inside, who have had their visit.
    std::vector<Ref<Player>> _players;
};

} // namespace TVX
