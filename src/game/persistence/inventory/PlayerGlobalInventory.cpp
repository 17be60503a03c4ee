/*
 * Gives items to characters, takes them away, and records which items were seen or consumed and
 * which scenes were seen. ReceiveItem sends quest requirements to ReceiveQuestItem and other items
 * to AddItem; both use Store, which picks the list by item type and tells whether the item was
 * accepted. Progress on quests goes through the QuestManager on the same object, which Awake looks
 * up. The records exist both in this object's members and in PersistentData, and the methods that
 * add to them look after both.
 */
#include "game/persistence/inventory/PlayerGlobalInventory.h"

#include "engine/base/Strings.h"
#include "engine/types/Type.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/persistence/items/Data_InventoryItem.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

using enum InventoryItemTypes;

bool IsPresent(Ref<Data_Item> item) {
    if (!item) Log::Error("Item is null! Are you sure you're sending in the right data?");
    return item != nullptr;
}

// An unknown name gives an index outside kAllCharacters and so no character. The overloads that
// take a name then answer false or do nothing.
std::optional<PlayerCharacters> CharacterNamed(std::string_view name) {
    const int index = ConvertNameToCharacterSlot(name);
    return HasIndex(kAllCharacters, index) ? std::optional(kAllCharacters[index]) : std::nullopt;
}

// The result matters to callers: a refused item must not advance quests or be announced.
bool TryAdd(PlayerInventory& list, Data_Item& item) {
    if (!list.CheckCanAddItem(item)) return false;
    list.AddItem(item, true);
    return true;
}

/// A list that is too short refuses items in silence.
void CheckRoom(const PlayerInventory& list, int needed) {
    // A list that has entries is measured by their number, an empty one by its MaxItemCount. If 12
    // slots are needed, an empty list with a MaxItemCount of 10 fails the check.
    if ((list.Items().empty() ? list.MaxItemCount() : Count(list.Items())) >= needed) return;
    list.GetObject().Source().Fail(fmt::format("the {} list needs {} slots", EnumName(list.InventoryType()), needed));
}

} // namespace

REGISTER_TYPE(PlayerGlobalInventory);

void PlayerGlobalInventory::Describe(Type<PlayerGlobalInventory>& type) {
    type.Field("PlayerInventories", &PlayerGlobalInventory::PlayerInventories)
        .Field("_allItems", &PlayerGlobalInventory::_allItems);
}

void PlayerGlobalInventory::Awake() {
    _questManager = GetComponent<QuestManager>();
    _questManager->QuestInventory->OnInventoryUpdatedAddRemove.Add(
        this, &PlayerGlobalInventory::UpdateInventoryAddRemoveQuestItem);
}

void PlayerGlobalInventory::OnEnable() {
    // Being enabled again ends here, so OnLoadingSceneFinished is not subscribed twice. A second
    // object destroys itself instead of replacing the first.
    if (_instance == this) return;
    if (_instance) return GetObject().Destroy();
    _instance = this;
    SceneLoader::instance()->OnLoadingSceneFinished.Add(this, &PlayerGlobalInventory::OnLoadingSceneFinished);
    GetObject().KeepAcrossSceneLoads();
}

void PlayerGlobalInventory::Check() {
    const Ref<QuestManager> quests = GetComponent<QuestManager>();
    if (!quests) GetObject().Source().Fail("the QuestManager must be on the same object");
    CheckRoom(*quests->QuestInventory, Count(_allItems->Quests()->ItemList()));
    for (const PlayerCharacters character : kAllCharacters) {
        if (Of(character).BelongsTo != character) GetObject().Source().Fail("PlayerInventories is out of order");
        // A move belongs to the character whose name appears in the move's own name, so renaming a
        // move can change how many slots this check asks for.
        const auto isOwn = [&](const Ref<Data_Item>& move) { return Contains(move->Name(), EnumName(character)); };
        CheckRoom(*Of(character).MoveInventory,
                  static_cast<int>(std::ranges::count_if(_allItems->Moves()->ItemList(), isOwn)));
        CheckRoom(*Of(character).EquipInventory, Count(_allItems->Equips()->ItemList()));
    }
}

bool PlayerGlobalInventory::ReceiveItem(PlayerCharacters _player, Ref<Data_Item> _item) {
    const auto questItem = _item.As<Data_QuestItemRequirement>();
    if (!(questItem ? ReceiveQuestItem(_player, *questItem) : AddItem(_player, _item))) return false;
    // Reached only if the item was accepted, so a refused one saves nothing.
    SaveAcquiredMoves(_player, _player);
    return true;
}

void PlayerGlobalInventory::ReceiveItemAllternate(Ref<Data_Item> _item, int _count) {
    // Gives one item to each of the first _count characters, so 2 serves the first two. A _count
    // above the number of characters makes at() throw, after the earlier ones were served.
    for (int index = 0; index < _count; ++index) ReceiveItem(kAllCharacters.at(index), _item);
}

bool PlayerGlobalInventory::ReceiveQuestItem(PlayerCharacters character, Data_QuestItemRequirement& questItem) {
    // If the quests do not take the item, the useable that comes with it is not stored either.
    if (!_questManager->UpdateQuests(questItem)) return false;
    const Ref<Data_Item> useable = questItem.AssociatedUseable;
    // Not through AddItem, which would count the same pick-up again.
    if (useable && Store(character, *useable)) AnnounceGain(*useable);
    if (!HaveYouSeenThis(questItem) && !HaveYouSeenThis(useable)) {
        AddToSeenItems(questItem);
        if (useable) AddToSeenItems(useable);
    }
    // The pick-up counts once the quests have taken it, even when the character had no room for
    // the useable.
    return true;
}

bool PlayerGlobalInventory::AddItem(PlayerCharacters _player, Ref<Data_Item> _item) {
    if (!IsPresent(_item) || !Store(_player, *_item)) return false;
    // Runs after Store, so that a useable turned away by a full list does not count towards a
    // quest.
    if (_item->ItemType() == Useable) _questManager->UpdateQuests(*_item);
    AnnounceGain(*_item);
    return true;
}

// QuestItem has no case and is refused, which is why quest requirements have to come in through
// ReceiveItem.
bool PlayerGlobalInventory::Store(PlayerCharacters character, Data_Item& item) {
    switch (item.ItemType()) {
        case Useable: return TryAdd(*Of(character).UseablesInventory, item);
        case Equip: return TryAdd(*Of(character).EquipInventory, item);
        case Move: return AcquireMove(character, item);
        case Quest:
            // Room is checked beforehand because AddQuestToInventory gives no result that is
            // looked at here.
            if (!_questManager->QuestInventory->CheckCanAddItem(item)) return false;
            _questManager->AddQuestToInventory(item);
            return true;
        default: return false;
    }
}

void PlayerGlobalInventory::AnnounceGain(Data_Item& item) {
    AddToSeenItems(item);
    InventoryChanged();
}

void PlayerGlobalInventory::RemoveItem(PlayerCharacters _player, Ref<Data_Item> _item) {
    // A useable that the character did not hold stops here and never reaches the QuestManager.
    if (!IsPresent(_item) || !Discard(_player, *_item)) return;
    if (_item->ItemType() == Useable) _questManager->RemoveQuantumItem(*_item, QuestManager::Useables::Leave);
}

void PlayerGlobalInventory::RemoveQuestItem(int _player, Ref<Data_Item> _item) {
    if (!IsPresent(_item)) return;
    Log::Info("{}", _item->ItemName());
    // Here _player is a position in m_players, not a PlayerCharacters value. It must be in range,
    // or at() throws, and the slot must hold a player.
    Discard(PlayerManager::Instance()->m_players.at(_player)->ClassNameToPlayerCharacter(), *_item);
}

// False means that the list did not hold the item or that its type cannot be removed, as with
// moves and quests. For a QuestItem the answer is true whatever the QuestManager found.
bool PlayerGlobalInventory::Discard(PlayerCharacters character, Data_Item& item) {
    switch (item.ItemType()) {
        case Useable: return Of(character).UseablesInventory->RemoveItem(item) != nullptr;
        case Equip: return Of(character).EquipInventory->RemoveItem(item) != nullptr;
        case QuestItem:
            // Casting to a reference throws if an item reports the type QuestItem without being a
            // Data_QuestItemRequirement.
            _questManager->RemoveQuestItemRequirement(dynamic_cast<Data_QuestItemRequirement&>(item));
            return true;
        default:
            Log::Error("Item cannot be removed! Are you sure you're trying to remove the right type of item?");
            Log::Error("Removeables: {} {} {}", EnumName(Useable), EnumName(Equip), EnumName(QuestItem));
            Log::Error("Sent Item Type: {}", EnumName(item.ItemType()));
            return false;
    }
}

bool PlayerGlobalInventory::InventoryContains(std::string_view _player, Ref<Data_Item> _item) const {
    const auto character = CharacterNamed(_player);
    return character && InventoryContains(*character, _item);
}

void PlayerGlobalInventory::AddToSeenItems(Ref<Data_Item> _item) {
    if (HaveYouSeenThis(_item)) return;
    // The save keeps the name and type, while SeenItems keeps the reference itself. The check
    // above guards both lists against duplicates.
    PersistentData::Instance()->SeenItems()->push_back({_item->Name(), _item->ItemType()});
    SeenItems.push_back(_item);
}

bool PlayerGlobalInventory::HaveYouSeenScene(std::string_view _sceneName) const {
    return std::ranges::any_of(SeenScenes,
                               [&](const std::string& seen) { return EqualsIgnoringCase(seen, _sceneName); });
}

void PlayerGlobalInventory::AddSeenScene(std::string_view _sceneName) {
    if (HaveYouSeenScene(_sceneName)) return;
    // Stored in lower case, so "Town" and "TOWN" become one entry, "town", and the exact
    // comparison with the saved list below is enough.
    const std::string& name = SeenScenes.emplace_back(ToLowerAscii(_sceneName));
    // After a quit this list is empty while the saved one is not.
    auto& saved = *PersistentData::Instance()->SeenScenes();
    if (!Contains(saved, name)) saved.push_back(name);
}

bool PlayerGlobalInventory::HaveYouConsumedThis(Ref<Data_Item> _item, PlayerCharacters _player) const {
    // Uses find because operator[] would insert an empty list for a character who has eaten
    // nothing, which a const method cannot do.
    const auto consumed = _consumedItems.find(_player);
    return consumed != _consumedItems.end() && Contains(consumed->second, _item);
}

bool PlayerGlobalInventory::HaveYouConsumedThis(Ref<Data_Item> _item, std::string_view _player) const {
    const auto character = CharacterNamed(_player);
    return character && HaveYouConsumedThis(_item, *character);
}

bool PlayerGlobalInventory::HasAnyoneConsumedThis(Ref<Data_Item> _item) const {
    return std::ranges::any_of(kAllCharacters,
                               [&](PlayerCharacters eater) { return HaveYouConsumedThis(_item, eater); });
}

// ApplyItemToPlayer relies on this record to grant an item's permanent bonuses once per character.
void PlayerGlobalInventory::AddToConsumedItems(Ref<Data_Item> _item, PlayerCharacters _player) {
    if (HaveYouConsumedThis(_item, _player)) return;
    PersistentData::Instance()->PlayerConsumedItems.Get(_player)->push_back({_item->Name(), _item->ItemType()});
    // Creates the character's list on the first item consumed.
    _consumedItems[_player].push_back(_item);
}

void PlayerGlobalInventory::AddToConsumedItems(Ref<Data_Item> _item, std::string_view _player) {
    if (const auto character = CharacterNamed(_player)) AddToConsumedItems(_item, *character);
}

} // namespace TVX
