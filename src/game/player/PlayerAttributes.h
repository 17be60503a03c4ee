#pragma once

#include <array>
#include <vector>

#include "game/core/PlayerCharacters.h"
#include "game/core/boot/IAssetable.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/persistence/items/Data_InventoryItem.h"

namespace TVX {

enum class PlayerAttributeEnum { Stamina, Special, Agility, Weapons, Attack, Luck, Count };

struct UseableSpecialEffectHandle {
    UseableSpecialEffect effect = UseableSpecialEffect::None;
    float timer = 0;
};

/// The level table.
class PlayerData_Attributes : public Asset {
public:
    int GetInventorySlots(int /*level*/) const { return 3; } // UNBUILT
};

/// Each character's level, bonuses, outfit and running effects.
class PlayerAttributes : public Component, public IAssetable {
public:
    struct Attributes {
        void AddAttributes(const Data_InventoryItem& /*item*/) {} // UNBUILT

        std::array<Ref<Data_EquipItem>, 2> Equips;
        std::vector<UseableSpecialEffectHandle> SpecialEffects;
    };

    static void Describe(Type<PlayerAttributes>& type);
    static Ref<PlayerAttributes> Instance() { return _instance; }

    float GetStatValue(PlayerAttributeEnum /*stat*/, PlayerCharacters /*character*/) const { return 120; } // UNBUILT
    void AddUseableSpecialEffect(PlayerCharacters character, UseableSpecialEffect effect, float seconds) {
        Players.at(static_cast<size_t>(character)).SpecialEffects.push_back({effect, seconds});
    } // UNBUILT

    // What the HUD reads.
    int CurrentLevel(PlayerCharacters /*character*/) const { return 1; } // UNBUILT
    Event<PlayerCharacters, int> OnLevelChange;                          // UNBUILT
    /// Each of the first `count` characters gains all of it.
    void GainXPAllternate(int /*xp*/, int /*count*/) {} // UNBUILT
    void GainXPAll(int /*xp*/) {}                       // UNBUILT
    void SaveAllStats() {}                              // UNBUILT

    Ref<PlayerData_Attributes> AttributeData;
    std::array<Attributes, kAllCharacters.size()> Players;

private:
    void OnEnable() override { _instance = this; }

    static inline Ref<PlayerAttributes> _instance;
};

} // namespace TVX
