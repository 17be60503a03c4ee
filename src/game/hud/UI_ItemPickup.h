#pragma once

#include <vector>

#include "engine/scene/Scenes.h"
#include "game/persistence/items/Data_QuestItem.h"

namespace TVX {

/// The pop-up that shows rewards, and grants them as it closes.
class UI_ItemPickup : public Component {
public:
    enum class ItemPickupDisplayType { XP, Money, Image };

    struct ItemPickupDisplay {
        Ref<Data_Item> DisplayDataItem;
        int DisplayDataAmount = 0;
        ItemPickupDisplayType DisplayType = ItemPickupDisplayType::Image;
        /// The row is only shown: closing must not give its item again.
        bool AlreadyGiven = false;
    };

    static Ref<UI_ItemPickup> Instance() { return Scenes::Find<UI_ItemPickup>(); } // UNBUILT

    void ShowItemPickupMenu(Ref<Data_QuestItem> questItem, const std::vector<ItemPickupDisplay>& additions) { // UNBUILT
        _sentQuest = questItem;
        _currentDisplay = additions;
    }

    Ref<Data_QuestItem> _sentQuest;
    std::vector<ItemPickupDisplay> _currentDisplay;
};

} // namespace TVX
