#pragma once

#include <string>

#include "game/combat/InteractEntity.h"

namespace engine {
class Sprite;
} // namespace engine

namespace TVX {

class Data_InventoryDatabase;
class Data_Item;

/// A prop used once with a short hold, such as a vending machine or a poster: it hands over a quest's item, or
/// completes the quest it stands for once that quest is ready, and then shows its spent picture.
class InteractEntity_Environment : public InteractEntity {
public:
    enum class EnvironmentInteractTypes { VendingMachine, Poster, Ball, Box };

    static void Describe(Type<InteractEntity_Environment>& type);

    InteractEntityType InteractType() const override { return InteractEntityType::Pickup; }
    /// Until a wired call resets it, the prop holds nothing to take.
    void ResetInteract() override;
    void Interact(int player, bool& successfulInteract) override;

    /// Spent: the other picture, and no more uses. A room wires it for a prop that was spent in an earlier visit.
    void UseUp();

    /// An item was handed over, with the prop's kind.
    Event<EnvironmentInteractTypes> OnEnvironmentInteractedWith;

protected:
    void Start() override;
    void Update() override;

    EnvironmentInteractTypes _interactType = EnvironmentInteractTypes::VendingMachine;
    Ref<Sprite> _replacementSprite;
    Ref<Data_InventoryDatabase> _itemDatabase;
    std::string _objectToGiveName;
    bool _useItemPickupUI = false;
    bool _canPickup = false;
    Ref<Data_Item> _objectToGive;

private:
    bool GiveRequirement(int player);
    void CompleteQuest(bool& successfulInteract);
};

/// A prop that stands for a finished quest: using it succeeds and does nothing more.
class InteractEntity_EnvironmentQuestComplete : public InteractEntity_Environment {
public:
    static void Describe(Type<InteractEntity_EnvironmentQuestComplete>& type);

    void Interact(int /*player*/, bool& successfulInteract) override { successfulInteract = true; }
};

} // namespace TVX
