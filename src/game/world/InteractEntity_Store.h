#pragma once

#include <string>

#include "game/combat/InteractEntity.h"

namespace TVX {

class Data_Store;
class UI_StoreScreenV2;

/// The counter of a shop or a dojo: a short hold opens the store screen for that player with the counter's stock, and
/// stops the game meanwhile. While an arena battle holds the screen it cannot be reached.
class InteractEntity_Store : public InteractEntity {
public:
    static void Describe(Type<InteractEntity_Store>& type);

    /// Only while no arena holds the screen; the prompt's re-arming cannot lift that.
    bool CanInteract() const override;
    InteractEntityType InteractType() const override { return InteractEntityType::Shop; }
    /// What the counter sells.
    const Ref<Data_Store>& StoreToDisplay() const { return _storeToDisplay; }
    void ToggleInteractSymbol(int player, bool enabled) override;
    void Interact(int player, bool& successfulInteract) override;

private:
    void Start() override;
    void Update() override;
    Routine RearmAfterClosing();

    std::string _storeName;
    Ref<Data_Store> _storeToDisplay;
    Ref<Collider> _interactCollider;
    Ref<UI_StoreScreenV2> _storeScreen;
};

} // namespace TVX
