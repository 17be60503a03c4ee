#pragma once

#include "game/combat/InteractEntity.h"

namespace TVX {

class Data_Store;
class UI_StoreScreen;

/// A stall's shop front: a short hold of the button there opens its store for that player, and the game pauses as it
/// does for any store.
class UI_StoreScreenOpener : public InteractEntity {
public:
    static void Describe(Type<UI_StoreScreenOpener>& type);

    void Interact(int player, bool& successfulInteract) override;
    /// Opens the store for the player in that slot and pauses the game; nothing while it is open or the game is not
    /// being played.
    void Open(int _slot);
    const Ref<Data_Store>& StoreToDisplay() const { return _store; }

private:
    void Start() override;
    void Update() override;
    void Check() override;
    Routine RearmAfterClosing();

    Ref<UI_StoreScreen> _storeScreen;
    Ref<Data_Store> _store;
};

} // namespace TVX
