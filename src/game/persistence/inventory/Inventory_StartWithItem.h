#pragma once

#include "game/core/Game.h"

namespace TVX {

class Data_EquipItem;

/// Gives the first two characters the accessories that they start with.
class Inventory_StartWithItem : public Component {
public:
    static void Describe(Type<Inventory_StartWithItem>& type);

private:
    void Awake() override;
    Routine GiveOnceLoaded();

    Ref<Data_EquipItem> _zodirEquip;
    Ref<Data_EquipItem> _ridozeEquip;
};

} // namespace TVX
