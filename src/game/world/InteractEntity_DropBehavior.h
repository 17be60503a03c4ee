#pragma once

#include <string>

#include "game/core/Game.h"

namespace TVX {

class Data_Item;
class Player;
class Quest_GivePlayerReward;
class TVX_Event;

/// What picking up a bounce drop does to the player who collects it. The base does nothing.
class InteractEntity_DropBehavior : public Component {
public:
    static void Describe(Type<InteractEntity_DropBehavior>& type);

    /// Whether that player may collect it now; a refusal may make its sound.
    virtual bool CanApply(int /*playerID*/, bool /*makeSound*/) { return true; }
    /// False when nothing was given, so that the drop stays to be collected.
    virtual bool Apply(int /*playerID*/) { return true; }
};

/// Food: heals a share of the player's starting stamina, and is refused at full stamina.
class InteractEntity_DropHealth : public InteractEntity_DropBehavior {
public:
    static void Describe(Type<InteractEntity_DropHealth>& type);

    bool CanApply(int playerID, bool makeSound) override;
    bool Apply(int playerID) override;
    void ApplyHeal(Player& player) const;

private:
    /// Of the starting stamina, 0 to 1.
    float m_healPercentage = 0.25f;
    std::string m_noPickupSFX;
};

/// A quest's item: goes to a living player, raises its flag and may then hand out the quest's reward.
class InteractEntity_DropQuestItem : public InteractEntity_DropBehavior {
public:
    static void Describe(Type<InteractEntity_DropQuestItem>& type);

    bool Apply(int playerID) override;

private:
    void OnEnable() override;
    Routine FindItem();
    static Routine GiveReward(Ref<Quest_GivePlayerReward> giver, float wait);

    std::string _itemName;
    Ref<Data_Item> _item;
    Ref<TVX_Event> _eventOnPickup;
    bool _2SecondWait = true;
    bool _tryGiveReward = false;
    Ref<Quest_GivePlayerReward> _rewardGiver;
};

} // namespace TVX
