#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/boot/IAssetable.h"
#include "game/persistence/inventory/PlayerFullInventory.h"

namespace TVX {

class Data_AllInventoryDatabases;
class Data_MovesItem;
class Data_QuestItemRequirement;
class QuestManager;
enum class QuestSuperTypes;

/// What the four characters own, have seen and have tasted. Changes go into the save state at once, but never into
/// the file: that is for SaveAll.
class PlayerGlobalInventory : public Component, public IAssetable {
public:
    static void Describe(Type<PlayerGlobalInventory>& type);
    static Ref<PlayerGlobalInventory> instance() { return _instance; }

    PlayerFullInventory& Of(PlayerCharacters character) { return PlayerInventories.at(static_cast<size_t>(character)); }
    const PlayerFullInventory& Of(PlayerCharacters character) const {
        return PlayerInventories.at(static_cast<size_t>(character));
    }
    Ref<Data_AllInventoryDatabases> AllItems() const { return _allItems; }
    void InventoryChanged() const { OnInventoryChanged.Invoke(); }

    // Items. Giving returns false when there is no room or no use for the item.

    /// The usual way to give anything, quest items included.
    bool ReceiveItem(PlayerCharacters _player, Ref<Data_Item> _item);
    void ReceiveItemAll(Ref<Data_Item> _item) { ReceiveItemAllternate(_item, Count(PlayerInventories)); }
    /// To the first `_count` characters.
    void ReceiveItemAllternate(Ref<Data_Item> _item, int _count);
    /// Refuses quest items, and does not record acquired moves.
    bool AddItem(PlayerCharacters _player, Ref<Data_Item> _item);
    /// A useable takes with it the quest progress that it stood for.
    void RemoveItem(PlayerCharacters _player, Ref<Data_Item> _item);
    /// Hands an item of the fighter in that player slot to a quest giver: a useable leaves its progress behind.
    void RemoveQuestItem(int _player, Ref<Data_Item> _item);
    bool InventoryContains(PlayerCharacters _player, Ref<Data_Item> _item) const { return Of(_player).Contains(_item); }
    bool InventoryContains(std::string_view _player, Ref<Data_Item> _item) const;

    // What has been met

    bool HaveYouSeenThis(Ref<Data_Item> _item) const { return Contains(SeenItems, _item); }
    void AddToSeenItems(Ref<Data_Item> _item);
    bool HaveYouSeenScene(std::string_view _sceneName) const;
    void AddSeenScene(std::string_view _sceneName);
    bool HaveYouConsumedThis(Ref<Data_Item> _item, PlayerCharacters _player) const;
    bool HaveYouConsumedThis(Ref<Data_Item> _item, std::string_view _player) const;
    bool HasAnyoneConsumedThis(Ref<Data_Item> _item) const;
    void AddToConsumedItems(Ref<Data_Item> _item, PlayerCharacters _player);
    void AddToConsumedItems(Ref<Data_Item> _item, std::string_view _player);

    // Moves

    /// Acts once for each character in a run of the program.
    void InitMovesInventory(PlayerCharacters _player);
    /// Returns the moves that this has newly taught.
    std::vector<Ref<Data_MovesItem>> UnlockLevelMoves(PlayerCharacters _player, int _level);
    void DEBUGUnlockStoreMoves(PlayerCharacters _player, int _level);
    bool HasSpecialMoveAcquired(PlayerCharacters _player) const;
    void LoadAcquiredMoves(PlayerCharacters _savePlayerID);
    void SaveAcquiredMoves() const;
    void SaveAcquiredMoves(PlayerCharacters _savePlayerID, PlayerCharacters _player) const;

    // Money

    void ReceiveMonies(PlayerCharacters _player, float _amount);
    /// A quest's reward, for the first two characters or, once the game is beaten, for all.
    void ReceiveMoniesAll(QuestSuperTypes _type, float _amount);
    /// A quest's reward, for the first `_count` characters.
    void ReceiveMoniesAllternate(QuestSuperTypes _type, float _amount, int _count);
    void TakeMonies(PlayerCharacters _player, float _amount);
    void SinglePlayerRemoveMoniesOnDeath(PlayerCharacters _player);
    void HalfMonies(PlayerCharacters _player);

    // Loading

    /// Takes the chosen slot's seen items, quests and seen scenes.
    void InitFileSpecificData();
    /// Takes one character's belongings from the chosen slot, which is done 0.2 s later.
    void InitSelectedPlayerInventory(PlayerCharacters _savePlayerID);
    void InitConsumedItemsForPlayer(PlayerCharacters _savePlayerID);
    void InitEquipsForPlayer(PlayerCharacters _savePlayerID) const;
    /// An empty id takes off what is worn in that slot.
    void EquipItem(std::string_view _itemID, PlayerCharacters _player, int _slot) const;
    /// As many slots as the character's saved level allows.
    void SetUseableSlotCount(PlayerCharacters _playerNumber);
    /// Forgets the slot, all but its money.
    void ResetToDefaults();

    /// In the order of PlayerCharacters.
    std::array<PlayerFullInventory, kAllCharacters.size()> PlayerInventories;
    std::vector<Ref<Data_Item>> SeenItems;
    /// In lower case.
    std::vector<std::string> SeenScenes;
    /// After an item is given, and after any change of money.
    Event<> OnInventoryChanged;

private:
    void Awake() override;
    void OnEnable() override;
    void Check() override;

    bool Store(PlayerCharacters character, Data_Item& item);
    void AnnounceGain(Data_Item& item);
    bool ReceiveQuestItem(PlayerCharacters character, Data_QuestItemRequirement& questItem);
    bool Discard(PlayerCharacters character, Data_Item& item);

    std::vector<Ref<Data_MovesItem>> MovesOf(PlayerCharacters character) const;
    bool AcquireMove(PlayerCharacters character, const Data_Item& move);

    void PayDeathPenalty(PlayerCharacters character, float shareKept, std::string_view logLabel);

    Routine CoWaitToLoadAllItems(PlayerCharacters _savePlayerID);
    Routine CoSetUseableSlotCount(PlayerCharacters _playerNumber);
    void OnLoadingSceneFinished();
    void InitInventories();
    void RestoreQuests();
    void UpdateInventoryAddRemoveQuestItem(const std::string& name, InventoryItemTypes type, bool isAdd) const;

    static inline Ref<PlayerGlobalInventory> _instance;

    std::map<PlayerCharacters, std::vector<Ref<Data_Item>>> _consumedItems;
    Ref<Data_AllInventoryDatabases> _allItems;
    Ref<QuestManager> _questManager;
    /// Whose move list is built.
    std::array<bool, kAllCharacters.size()> alreadyInitializedDontDoItAgainPlease{};
    bool _restoringQuests = false;
};

} // namespace TVX
