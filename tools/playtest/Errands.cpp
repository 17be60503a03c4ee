#include "playtest/Errands.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/fsm/Fsm.h"
#include "game/core/input/PlayerInput.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/menus/UI_Confirm.h"
#include "game/menus/screens/Data_FileSelect.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_Item.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/quests/QuestGivers.h"
#include "game/persistence/save/PersistentData.h"
#include "game/phone/Data_Store.h"
#include "game/phone/UI_StoreItemDisplayV2.h"
#include "game/phone/UI_StoreScreenV2.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/world/InteractEntity_LightDrop.h"
#include "game/world/InteractEntity_Store.h"
#include "game/world/SceneProps.h"
#include "playtest/Completion.h"
#include "playtest/Footing.h"
#include "playtest/Situation.h"

namespace playtest {
namespace {

using namespace TVX;

/// A counter is used by holding the button; a hold this long that has not opened it starts again.
constexpr int kFramesToHold = 240;
/// The stick is let go this soon after a tilt, so that each tilt is one step of the cursor.
constexpr int kFramesOfATilt = 2;
/// A visit to a shop that has not ended after this many presses is given up.
constexpr int kMostStorePresses = 200;
constexpr int kFramesStillBeforeLettingGo = 10;
constexpr int kFramesToTake = 10 * 60;
/// Doors that it goes through for its errands, at most: the money to be had on the way is little.
constexpr int kMostRoomsWalked = 80;
constexpr float kInFrontOfTheCounter = -1;
constexpr float kAtTheCounter = 0.3f;
constexpr int kFramesToSettle = 10;
constexpr float kSlowDown = 1;
constexpr float kAtAWalk = 0.5f;
/// Near enough to a begging foe to take hold of it, and the frames that it tries before it lets the foe be.
constexpr float kHoldReach = 0.9f;
constexpr float kSameLane = 0.15f;
constexpr int kFramesToRecruit = 8 * 60;
constexpr float kRecruitReachX = 6;

Ref<Player> PlayerNumber(int player) {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    return players ? players->Players().at(static_cast<size_t>(player)) : nullptr;
}

float MoneyOf(PlayerCharacters character) {
    const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance();
    return inventory ? inventory->Of(character).Money : 0;
}

bool SlotHasSeen(const Data_Item& item) {
    const SharedList<SaveDataInventoryItem>& seen = PersistentData::Instance()->SeenItems();
    return seen && std::ranges::any_of(*seen, [&](const SaveDataInventoryItem& record) {
               return record.ItemID == item.Name() && record.ItemType == item.ItemType();
           });
}

bool AnyoneKnows(const Data_Item& move) {
    const PersistentData& slot = *PersistentData::Instance();
    return std::ranges::any_of(kAllCharacters, [&](PlayerCharacters character) {
        const SharedList<std::string> moves = slot.AcquiredMoves.Get(character);
        return moves && Contains(*moves, move.Name());
    });
}

/// The file screen counts it, and the slot lacks it.
bool Wanted(PlayerCharacters shopper, const Ref<Data_Item>& item) {
    if (!item) return false;
    switch (item->ItemType()) {
        case InventoryItemTypes::Useable:
        case InventoryItemTypes::Equip:
            return !SlotHasSeen(*item) && !UI_StoreScreenV2::CheckAlreadyOwnItem(shopper, item);
        case InventoryItemTypes::Move:
            // The dojo teaches each friend their own moves.
            return Contains(item->Name(), EnumName(shopper)) && !AnyoneKnows(*item) &&
                   !UI_StoreScreenV2::CheckAlreadyOwnItem(shopper, item);
        default: return false;
    }
}

std::vector<std::string> RoomsOfTheCity() {
    std::vector<std::string> rooms;
    if (const Ref<Data_FileSelect> data = Assets::Load<Data_FileSelect>("menus/FileSelectData")) {
        for (const Data_FileSelect::SceneInfo& room : data->Scenes) rooms.push_back(room.AreaLoc);
    }
    return rooms;
}

std::vector<Ref<Data_Item>> StockOf(const InteractEntity_Store& counter) {
    std::vector<Ref<Data_Item>> stock;
    const Ref<Data_Store>& store = counter.StoreToDisplay();
    const auto items = Assets::Load<Data_AllInventoryDatabases>("items/databases/All");
    if (!store || !items) return stock;
    // The names on the shop's list, as its screen shows them; a name that no database holds gets no row.
    for (const std::string& name : store->ItemNames()) {
        for (const Ref<Data_InventoryDatabase>& database : items->Databases) {
            if (!database) continue;
            const auto found = std::ranges::find_if(
                database->ItemList(), [&](const Ref<Data_Item>& item) { return item && item->Name() == name; });
            if (found != database->ItemList().end()) stock.push_back(*found);
        }
    }
    return stock;
}

/// The things lying in the room that a player takes by walking over them: lost cats, pieces of the statue, items
/// found where they lie.
std::vector<Vec3> ThingsToTouch() {
    std::vector<Vec3> things;
    const auto add = [&](const auto& found) {
        for (const auto& thing : found) {
            if (thing->IsActiveAndEnabled()) things.push_back(thing->GetObject().Position());
        }
    };
    add(Scenes::FindAll<ScaredyCatEntity>());
    // A giver of quest items that is no trigger hands them over some other way.
    std::vector<Ref<Quest_GivePlayerQuestItem>> pieces;
    for (const Ref<Quest_GivePlayerQuestItem>& piece : Scenes::FindAll<Quest_GivePlayerQuestItem>()) {
        const Ref<Collider> trigger = piece->GetComponent<Collider>();
        if (trigger && trigger->IsTrigger()) pieces.push_back(piece);
    }
    add(pieces);
    std::vector<Ref<InteractEntity_LightDrop>> items;
    for (const Ref<InteractEntity_LightDrop>& drop : Scenes::FindAll<InteractEntity_LightDrop>()) {
        if (drop->DropType() == DropTypes::Item) items.push_back(drop);
    }
    add(items);
    return things;
}

/// The player holds a grabbed foe and may act on it.
bool Holding(const Player& player) {
    return player.Fsm && player.Fsm->GetCurrentState().ends_with("PlayerMasterIdle");
}

bool StoreScreenOpen() {
    const Ref<UI_StoreScreenV2> store = UI_StoreScreenV2::Instance();
    return store && store->IsShowing();
}

} // namespace

void Errands::Look(const std::string& scene) {
    if (!InPlay()) return;
    if (scene != _room) ++_roomsWalked;
    _room = scene;
    if (ThingsWithinReach().empty()) {
        _thingsLie.erase(scene);
    } else {
        _thingsLie.insert(scene);
    }
    if (!_entered.insert(scene).second) return;
    for (const Ref<InteractEntity_Store>& counter : Scenes::FindAll<InteractEntity_Store>()) {
        const std::vector<Ref<Data_Item>> stock = StockOf(*counter);
        _shops[scene].insert(_shops[scene].end(), stock.begin(), stock.end());
    }
}

void Errands::GiveUpOn(const std::set<std::string>& rooms) {
    _unreachable.insert(rooms.begin(), rooms.end());
}

std::set<std::string> Errands::Goals() const {
    // First the rooms that the slot has never seen, which count themselves; then the shops that have something to
    // sell; then, to find more shops, every room that this visit has not been in.
    const Json missing = SlotShortfall();
    std::set<std::string> unseen;
    for (const Json& room : missing.value("rooms", Json::array())) {
        if (!_unreachable.contains(room.get<std::string>())) unseen.insert(room.get<std::string>());
    }
    if (!unseen.empty()) return unseen;
    std::set<std::string> lying;
    for (const std::string& room : _thingsLie) {
        if (!_unreachable.contains(room)) lying.insert(room);
    }
    if (!lying.empty()) return lying;
    const Ref<Player> one = PlayerNumber(0);
    std::set<std::string> shops;
    for (const auto& [room, stock] : _shops) {
        const auto left = _leftWithMoney.find(room);
        const bool richerSince =
            left == _leftWithMoney.end() || (one && MoneyOf(one->PlayerCharacter()) > left->second);
        if (NextBuy(stock) && richerSince && !_unreachable.contains(room)) shops.insert(room);
    }
    if (!shops.empty()) return shops;
    std::set<std::string> unvisited;
    for (const std::string& room : RoomsOfTheCity()) {
        if (!_entered.contains(room) && !_unreachable.contains(room)) unvisited.insert(room);
    }
    if (!unvisited.empty() || !one) return unvisited;
    // What is left costs more than player one has: on round the city, fighting what is on the way for the money,
    // for a while.
    const bool more = std::ranges::any_of(_shops, [&](const auto& shop) {
        return std::ranges::any_of(shop.second, [&](const Ref<Data_Item>& item) {
            return Wanted(one->PlayerCharacter(), item) &&
                   static_cast<float>(item->ItemPrice()) > MoneyOf(one->PlayerCharacter());
        });
    });
    if (!more || _roomsWalked > kMostRoomsWalked) return {};
    std::set<std::string> elsewhere;
    for (const std::string& room : RoomsOfTheCity()) {
        if (room != _room && !_unreachable.contains(room) && !Contains(room, "Boss")) elsewhere.insert(room);
    }
    return elsewhere;
}

Ref<Data_Item> Errands::NextBuy(const std::vector<Ref<Data_Item>>& stock) const {
    const Ref<Player> one = PlayerNumber(0);
    if (!one) return nullptr;
    const PlayerCharacters shopper = one->PlayerCharacter();
    const float money = MoneyOf(shopper);
    Ref<Data_Item> cheapest;
    for (const Ref<Data_Item>& item : stock) {
        if (!Wanted(shopper, item) || static_cast<float>(item->ItemPrice()) > money) continue;
        if (!cheapest || item->ItemPrice() < cheapest->ItemPrice()) cheapest = item;
    }
    return cheapest;
}

std::vector<Vec3> Errands::ThingsWithinReach() const {
    std::vector<Vec3> things = ThingsToTouch();
    std::erase_if(things, [&](const Vec3& thing) {
        return std::ranges::any_of(_outOfReach, [&](const Vec3& far) { return glm::distance(far, thing) < 0.5f; });
    });
    return things;
}

bool Errands::SomethingToTake() const {
    return !ThingsWithinReach().empty();
}

void Errands::Take() {
    const Ref<Player> one = PlayerNumber(0);
    const std::vector<Vec3> things = ThingsWithinReach();
    if (!one || things.empty()) return;
    const Vec3 here = one->Position();
    const Vec3 nearest = *std::ranges::min_element(
        things, [&](const Vec3& a, const Vec3& b) { return glm::distance(a, here) < glm::distance(b, here); });
    // What it has not reached in a while lies where no one walks.
    _takeFrames = glm::distance(nearest, _taking) < 0.5f ? _takeFrames + 1 : 0;
    _taking = nearest;
    if (_takeFrames > kFramesToTake) {
        Log::Info("campaign: nothing reaches what lies at {:.2f}, {:.2f}", nearest.x, nearest.z);
        _outOfReach.push_back(nearest);
    }
    const Vec2 apart(nearest.x - here.x, nearest.z - here.z);
    const bool still = glm::distance(here, _lastPosition) < 0.001f;
    _lastPosition = here;
    _stillFrames = still ? _stillFrames + 1 : 0;
    VirtualPad& pad = _game.Pad(0);
    if (_stillFrames % kFramesStillBeforeLettingGo == kFramesStillBeforeLettingGo - 1) return pad.Move({});
    const float pace = glm::length(apart) < kSlowDown ? kAtAWalk : 1.0f;
    pad.Move(glm::length(apart) > 0.05f ? KeepOutOfPits(here, glm::normalize(apart) * pace) : Vec2());
}

Ref<InteractEntity_Store> Errands::CounterToUse(const std::string& scene) const {
    const Ref<Player> one = PlayerNumber(0);
    const auto left = _leftWithMoney.find(scene);
    if (!one || (left != _leftWithMoney.end() && MoneyOf(one->PlayerCharacter()) <= left->second)) return nullptr;
    for (const Ref<InteractEntity_Store>& counter : Scenes::FindAll<InteractEntity_Store>()) {
        if (counter->CanInteract() && NextBuy(StockOf(*counter))) return counter;
    }
    return nullptr;
}

bool Errands::ShoppingHere(const std::string& scene) {
    if (StoreScreenOpen()) {
        _shoppingIn = scene;
        return true;
    }
    if (!_shoppingIn.empty()) {
        // Back from a shop's screen: what it could not buy there waits until player one has more money.
        const Ref<Player> one = PlayerNumber(0);
        if (one) _leftWithMoney[_shoppingIn] = MoneyOf(one->PlayerCharacter());
        _shoppingIn.clear();
    }
    return CounterToUse(scene) != nullptr;
}

void Errands::Shop(const std::string& scene) {
    if (StoreScreenOpen()) return WorkTheStoreScreen();
    if (const Ref<InteractEntity_Store> counter = CounterToUse(scene)) GoToCounter(*counter);
}

void Errands::GoToCounter(const InteractEntity_Store& counter) {
    const Ref<Player> one = PlayerNumber(0);
    VirtualPad& pad = _game.Pad(0);
    const Ref<PlayerInput> input = one->Input();
    const Vec3 here = one->Position();
    // The middle of the counter's reach, in front of it, where a blow's lunge does not carry the player out of it.
    const Vec3 there = counter.GetObject().Position() + Vec3(0, 0, kInFrontOfTheCounter);
    const Vec2 apart(there.x - here.x, there.z - here.z);
    const bool inReach = input && input->InInteractRange && input->InteractType == InteractEntityType::Shop;
    const bool still = glm::distance(here, _lastPosition) < 0.001f;
    _lastPosition = here;
    _stillFrames = still ? _stillFrames + 1 : 0;
    if (inReach && (_holdFrames > 0 || glm::length(apart) < kAtTheCounter)) {
        // Stands still first, then holds the button until the screen opens; a hold that has not opened it starts
        // again. A press while on the move would be a running blow.
        pad.Move({});
        if (_holdFrames > 0 || _stillFrames > kFramesToSettle) ++_holdFrames;
        pad.Hold("QuickAttack", _holdFrames > 0 && _holdFrames % kFramesToHold != 0);
        _storePresses = 0;
        return;
    }
    _holdFrames = 0;
    pad.Hold("QuickAttack", false);
    // A player who has come in by a door walks once the stick has been let go: now and then it is.
    if (_stillFrames % kFramesStillBeforeLettingGo == kFramesStillBeforeLettingGo - 1) return pad.Move({});
    // At a walk over the last stretch, so as not to overshoot and turn back, which would be a dash.
    const float pace = glm::length(apart) < kSlowDown ? kAtAWalk : 1.0f;
    pad.Move(glm::length(apart) > 0.05f ? KeepOutOfPits(here, glm::normalize(apart) * pace) : Vec2());
}

void Errands::WorkTheStoreScreen() {
    UI_StoreScreenV2& store = *UI_StoreScreenV2::Instance();
    const int shopper = std::max(store.CurrentShopper(), 0);
    VirtualPad& pad = _game.Pad(shopper);
    if (--_wait == kFramesBetweenAnswers - kFramesOfATilt) pad.Move({});
    if (_wait > 0) return;
    _wait = kFramesBetweenAnswers;
    pad.ReleaseAll();
    if (!store.InStore()) return;
    const Ref<Player> self = PlayerNumber(shopper);
    const auto& rows = store.SpawnedItems();
    // A question is open: yes to buying it, and to eating it now, which needs no room.
    const auto asking = std::ranges::find_if(
        rows, [](const Ref<UI_StoreItemDisplayV2>& row) { return row && (row->BuyItOpen() || row->UseNowOpen()); });
    if (asking != rows.end()) return pad.Press("Jump");
    // The second player's turn, or a visit that has gone on too long, is ended.
    std::vector<Ref<Data_Item>> stock;
    for (const Ref<UI_StoreItemDisplayV2>& row : rows) stock.push_back(row ? row->Item() : nullptr);
    const Ref<Data_Item> next = shopper == 0 && self ? NextBuy(stock) : nullptr;
    if (!next || ++_storePresses > kMostStorePresses) return pad.Press("FaceBack");
    const Ref<UI_StoreItemDisplayV2> current = store.CurrentStoreItem();
    if (current && current->Item() == next) {
        _bought.push_back(next->Name());
        return pad.Press("Jump");
    }
    const auto at = [&](const Ref<Data_Item>& item) {
        return std::ranges::find_if(rows, [&](const auto& row) { return row && row->Item() == item; }) - rows.begin();
    };
    const auto from = current ? at(current->Item()) : 0;
    pad.Move({0, at(next) > from ? -1.0f : 1.0f});
}

bool Errands::RecruitInReach(int player) {
    const Ref<Player> self = PlayerNumber(player);
    if (!self) return false;
    // Holding it: the recruit button is all that is left to press.
    if (_recruiting && Holding(*self)) return true;
    if (_recruiting && ++_recruitFrames > kFramesToRecruit) {
        // One that it cannot get hold of in a while is fought as any other.
        _passedOver.push_back(_recruiting);
        _recruiting = nullptr;
    }
    if (_recruiting && !_recruiting->_CanBeRecruted) _recruiting = nullptr;
    if (_recruiting) return true;
    _recruitFrames = 0;
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    if (!registry) return false;
    const Json lacking = SlotShortfall().value("recruits", Json::array());
    for (const Ref<CombatEntity>& enemy : registry->GetListOfCombatEntity(TeamType::Enemy)) {
        const Ref<EnemyEnitity> foe = enemy.As<EnemyEnitity>();
        if (!foe || !foe->_CanBeRecruted || foe->IsBoss() || Contains(_passedOver, foe) ||
            std::abs(foe->Position().x - self->Position().x) > kRecruitReachX)
            continue;
        if (std::ranges::find(lacking, Json(EnumName(foe->ClassType))) == lacking.end()) continue;
        _recruiting = foe;
        return true;
    }
    return false;
}

void Errands::Recruit(int player) {
    const Ref<Player> self = PlayerNumber(player);
    if (!self || !_recruiting) return;
    VirtualPad& pad = _game.Pad(player);
    if (Holding(*self)) {
        // The press is seen over a frame or two of the hold: it is one recruit.
        const Json kind = EnumName(_recruiting->ClassType);
        if (_recruited.empty() || _recruited.back() != kind) _recruited.push_back(kind);
        _recruiting = nullptr;
        pad.ReleaseAll();
        return pad.Press("Recruit");
    }
    // Up to it from the side that it faces, then into it: the hold takes a foe that begs face to face.
    const Vec3 here = self->Position();
    const Vec3 foe = _recruiting->Position();
    const float side = static_cast<float>(_recruiting->Facing.FacingSign());
    const Vec3 front = foe + Vec3(side * kHoldReach, 0, 0);
    const bool inFront = (here.x - foe.x) * side > 0 && std::abs(here.z - foe.z) < kSameLane;
    const Vec3 to = inFront ? foe : front;
    const Vec2 apart(to.x - here.x, to.z - here.z);
    pad.Move(glm::length(apart) > 0.05f ? KeepOutOfPits(here, glm::normalize(apart)) : Vec2(-side, 0));
}

Json Errands::Report() const {
    return {{"bought", _bought}, {"recruited", _recruited}, {"shops", [&] {
                                                                 Json shops = Json::array();
                                                                 for (const auto& [room, stock] : _shops)
                                                                     shops.push_back(room);
                                                                 return shops;
                                                             }()}};
}

} // namespace playtest
