#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/core/PlayerCharacters.h"
#include "game/core/boot/IAssetable.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/persistence/items/Data_InventoryItem.h"

namespace TVX {

class PersistentData;
template <class T>
class CharacterSpecificProperty;

enum class PlayerAttributeEnum { Stamina, Special, Agility, Weapons, Attack, Luck, Count };

inline constexpr int kMaxPlayerLevel = 30;
inline constexpr int kMaxStatLevel = 50;

struct UseableSpecialEffectHandle {
    UseableSpecialEffect effect = UseableSpecialEffect::None;
    /// Seconds left.
    float timer = 0;
};

/// One character level's row of the level table. Its stat values belong to the stat level that equals the row's
/// own stat level, so the same rows also map stat levels to values.
struct LoadedPlayerAttribute {
    static void Describe(Type<LoadedPlayerAttribute>& type);

    std::string LevelName;
    int Level = 1;
    int StaminaLevel = 1;
    int StaminaValue = 0;
    int SpecialLevel = 1;
    int SpecialValue = 0;
    int AgilityLevel = 1;
    float AgilityValue = 1;
    int WeaponsLevel = 1;
    float WeaponsValue = 1;
    int AttackLevel = 1;
    float AttackValue = 1;
    int LuckLevel = 1;
    float LuckValue = 1;
    int InventorySlots = 3;
    /// Experience needed to leave this level.
    int XPRequired = 100;
};

struct LoadedPlayerAttributes {
    static void Describe(Type<LoadedPlayerAttributes>& type);

    std::vector<LoadedPlayerAttribute> Stats;
};

/// The level table: row 0 is character level 1.
class PlayerData_Attributes : public Asset {
public:
    static void Describe(Type<PlayerData_Attributes>& type);

    int GetXPRequired(int level) const { return Row(level).XPRequired; }
    int GetPlayerLevelStatLevel(PlayerAttributeEnum stat, int level) const;
    /// From the first row whose stat level for that stat is `statLevel`; the last row's when none is.
    float GetStatValue(PlayerAttributeEnum stat, int statLevel) const;
    int GetInventorySlots(int level) const;

private:
    void Check() override;
    const LoadedPlayerAttribute& Row(int level) const;

    LoadedPlayerAttributes _playerAttributes;
    /// Where the table was imported from; not read by the game.
    std::string _playerAttributesDataPath;
};

/// Each character's level, experience and stat bonuses, kept whether or not the character is on a slot, with the
/// outfit the equipment effects read and the timed effects of used items.
class PlayerAttributes : public Component, public IAssetable {
public:
    struct Attributes {
        void AddAttributes(const Data_InventoryItem& item);
        int Added(PlayerAttributeEnum stat) const { return AddedStats.at(static_cast<size_t>(stat)); }
        /// Back to a fresh character; the outfit stays.
        void Clear();

        int Level = 1;
        /// AddedStamina to AddedLuck, in stat order.
        std::array<int, 6> AddedStats{};
        int CurrentXPAmount = 0;
        int TotalXPEarned = 0;
        std::array<Ref<Data_EquipItem>, 2> Equips;
        std::vector<UseableSpecialEffectHandle> SpecialEffects;
    };

    static void Describe(Type<PlayerAttributes>& type);
    static Ref<PlayerAttributes> Instance() { return _instance; }
    /// The save's keys of the stat bonuses, in stat order.
    static std::array<CharacterSpecificProperty<int>*, 6> AddedStatKeys(PersistentData& save);

    void GainXP(PlayerCharacters character, int exp, bool recordTotal);
    /// To the two first characters until the game has been beaten, to all four afterwards.
    void GainXPAll(int exp);
    void GainXPAllternate(int exp, int count);
    void LevelUp(PlayerCharacters character);
    void SetLevel(PlayerCharacters character, int level);

    int GetStatLevel(PlayerAttributeEnum stat, PlayerCharacters character) const;
    float GetStatValue(PlayerAttributeEnum stat, PlayerCharacters character) const;
    int GetPlayerLevelStatLevel(PlayerAttributeEnum stat, PlayerCharacters character) const;
    int GetMaxStatLevel(PlayerAttributeEnum stat, PlayerCharacters character) const;
    int GetInventorySlots(PlayerCharacters character) const;
    int RequiredXPToLevel(PlayerCharacters character) const;
    int NextXPAmount(PlayerCharacters character) const { return RequiredXPToLevel(character); }
    int XPLeftToLevel(PlayerCharacters character) const;
    int CurrentXPAmount(PlayerCharacters character) const { return Of(character).CurrentXPAmount; }
    int CurrentLevel(PlayerCharacters character) const { return Of(character).Level; }

    /// Reads the character's record from the save.
    void InitPlayerCharacter(int slot, PlayerCharacters character);
    void SaveAllStats() const;

    /// Restarts the timer of an effect that already runs.
    void AddUseableSpecialEffect(PlayerCharacters character, UseableSpecialEffect effect, float duration);

    // Developer buttons
    void ClearPlayerStats();
    void DebugGainEXP();
    void DebugGainEXPAll();
    void DebugPrintPlayerStats() const;

    Attributes& Of(PlayerCharacters character) { return Players.at(static_cast<size_t>(character)); }
    const Attributes& Of(PlayerCharacters character) const { return Players.at(static_cast<size_t>(character)); }

    Ref<PlayerData_Attributes> AttributeData;
    std::array<Attributes, kAllCharacters.size()> Players;
    PlayerCharacters DEBUG_Character_XPGain = PlayerCharacters::Ridoze;
    int DEBUG_XPGain = 100;
    /// After a level change that is saved.
    Event<PlayerCharacters, int> OnLevelChange;

private:
    void OnEnable() override;
    void Update() override;

    /// The slot that plays this character, or -1.
    static int SlotOf(PlayerCharacters character);
    /// A character on no slot reaches the save only through here, or a drop-in would load older values.
    void WriteProgressToSave(PlayerCharacters character) const;

    static inline Ref<PlayerAttributes> _instance;
    std::array<int, 7> _maxLevels{39, 25, 20, 20, 25, 15, 8};
};

} // namespace TVX
