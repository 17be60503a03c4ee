#pragma once

#include "game/combat/weapons/PickupObject.h"
#include "game/world/DropMotion.h"

namespace TVX {

class Data_QuestItemRequirement;

/// A heavy thing that a player lifts and carries; lifting it also hands over what it holds, often a quest's item.
/// It hops on the spot as it appears.
class InteractEntity_HeavyDrop : public PickupObject, public DropHop {
public:
    static void Describe(Type<InteractEntity_HeavyDrop>& type);

    /// Gives its item to the lifting player, then is lifted as any carriable thing. Fails when the item was refused,
    /// even if the thing was lifted.
    void Interact(CombatEntity& fighter, bool& successfulInteract) override;
    void Interact(int player, bool& successfulInteract) override;

    void InitMonies(float amount);
    void InitItem(const Ref<Data_Item>& item);
    /// The quest's item that it holds, if that is what it holds.
    Ref<Data_QuestItemRequirement> QuestItem() const;
    /// Thrown out of the hands: as if it had never been found. Its events are forgotten, the quest no longer counts
    /// its item, and the next lift gives the item again.
    void UndoPickup();

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool Give(int player);

    bool _canPickup = false;
};

} // namespace TVX
