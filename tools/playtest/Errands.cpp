#include "playtest/Errands.h"

#include <algorithm>
#include <optional>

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
#include "game/enemies/spawning/EnemyDataRoomSpawns.h"
#include "game/enemies/spawning/EnemyDataRoomSpawns_Manager.h"
#include "game/enemies/spawning/EnemyData_RoomSpawns.h"
#include "game/menus/UI_Confirm.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/menus/screens/Data_FileSelect.h"
#include "game/persistence/flags/ActTracker.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/inventory/PlayerFullInventory.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/inventory/PlayerInventory.h"
#include "game/persistence/items/Data_InventoryItem.h"
#include "game/persistence/items/Data_Item.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/quests/QuestGivers.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/persistence/save/PersistentData.h"
#include "game/phone/Data_Store.h"
#include "game/phone/UI_PhoneDisplayManager.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/phone/UI_PhoneScreen_OutfitsV2.h"
#include "game/phone/UI_StoreItemDisplay.h"
#include "game/phone/UI_StoreItemDisplayV2.h"
#include "game/phone/UI_StoreScreen.h"
#include "game/phone/UI_StoreScreenOpener.h"
#include "game/phone/UI_StoreScreenV2.h"
#include "game/player/Player.h"
#include "game/player/states/PlayerLocomotionStates.h"
#include "game/world/InteractEntity_LightDrop.h"
#include "game/world/InteractEntity_QuestNPC.h"
#include "game/world/InteractEntity_Store.h"
#include "game/world/ScaredyCatEntity.h"
#include "playtest/Completion.h"
#include "playtest/Footing.h"
#include "playtest/Situation.h"

namespace playtest {

struct Counter {
    Ref<TVX::InteractEntity> entity;
    Ref<TVX::Data_Store> store;
    Vec3 spot;
};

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
constexpr float kInFrontOfAStall = -0.45f;
/// Near enough to the spot in front of it: a player who walks on towards the very spot may leave its reach.
constexpr float kAtTheCounter = 0.6f;
constexpr int kFramesToSettle = 10;
/// Nearer than this, a walk to a place is there.
constexpr float kOnTheSpot = 0.05f;
constexpr float kAtAWalk = 0.5f;
/// Near enough to a begging foe to take hold of it, and the frames that it tries before it lets the foe be.
constexpr float kHoldReach = 0.9f;
constexpr float kSameLane = 0.15f;
constexpr int kFramesToRecruit = 8 * 60;
constexpr float kRecruitReachX = 6;
/// How long it waits in all, in rooms that bring in a kind that nobody has recruited, for one of it to beg.
constexpr int kMostFramesWaitingForRecruits = 10 * kFramesPerMinute;
/// The phone takes a press this often; presses on it end after this many, worn or not.
constexpr int kFramesBetweenPhonePresses = 30;
constexpr int kMostPhonePresses = 40;
/// Detention, where the regular sits and the projector's cable trails along the front of the room.
constexpr const char* kDetention = "World_1_Detention";
/// Beside the regular for a jab; a step in front of the cable, and the frames of each walk into it.
constexpr float kBesideTheRegular = 1;
constexpr float kBeforeTheCable = 1.2f;
constexpr int kFramesBetweenMischief = 40;
constexpr int kMostFramesOfMischief = 5 * kFramesPerMinute;
/// Where the player stands to talk to a quest giver, and where it steps out to; how long it tries, in tries that each
/// end with a step out and back.
constexpr float kBesideAGiver = 0.6f;
constexpr float kSteppedOut = 4;
constexpr int kFramesOfATalkingTry = 8 * 60;
constexpr int kFramesBeforeSteppingOut = 5 * 60;
constexpr int kFramesToTalk = 5 * kFramesOfATalkingTry;

bool DetentionAwardsLacking() {
    return AwardLacking(AchievementList::DetentionNpcHit) || AwardLacking(AchievementList::DetentionGameOver);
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

/// A quest that the players have taken, and have not yet gathered everything for.
bool HeldAndShort(const Ref<Data_QuestItem>& quest) {
    const Ref<QuestManager> quests = QuestManager::instance();
    return quest && quests && quests->GetQuestActual(quest) && !quests->CheckQuestDone(quest);
}

/// A quest that the players have taken asks for more of it, or of the quest item that it stands for.
bool AQuestAsksFor(const Data_Item& item) {
    const Ref<QuestManager> quests = QuestManager::instance();
    if (!quests || !quests->QuestDatabase) return false;
    return std::ranges::any_of(quests->QuestDatabase->ItemList(), [&](const Ref<Data_Item>& asset) {
        const Ref<Data_QuestItem> held = quests->GetQuestActual(asset.As<Data_QuestItem>());
        return held && std::ranges::any_of(held->QuestRequirements(), [&](const QuestRequirement& requirement) {
                   const Ref<Data_QuestItemRequirement> piece =
                       requirement.WhatToCollect.As<Data_QuestItemRequirement>();
                   const bool standsFor =
                       piece && piece->AssociatedUseable && piece->AssociatedUseable->Name() == item.Name();
                   return (requirement.AsksFor(item) || standsFor) && !requirement.IsMet();
               });
    });
}

/// The file screen counts it, and the slot lacks it; or a quest that the players hold waits for it.
bool Wanted(PlayerCharacters shopper, const Ref<Data_Item>& item, const Ref<Data_QuestItem>& boughtFor = nullptr) {
    if (!item) return false;
    // What a quest counts when it is bought waits for that quest to be taken.
    if (boughtFor) return HeldAndShort(boughtFor) && !UI_StoreScreenV2::CheckAlreadyOwnItem(shopper, item);
    switch (item->ItemType()) {
        case InventoryItemTypes::Useable:
            if (AQuestAsksFor(*item)) return true;
            [[fallthrough]];
        case InventoryItemTypes::Equip:
            return !SlotHasSeen(*item) && !UI_StoreScreenV2::CheckAlreadyOwnItem(shopper, item);
        // A quest's thing, such as the snack for Divuz, is worth buying only while a quest that the players hold
        // asks for more of it.
        case InventoryItemTypes::QuestItem: return AQuestAsksFor(*item);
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

std::vector<Counter> CountersHere() {
    std::vector<Counter> counters;
    for (const Ref<InteractEntity_Store>& counter : Scenes::FindAll<InteractEntity_Store>()) {
        // The middle of the counter's reach, in front of it, where a blow's lunge does not carry the player out.
        counters.push_back(
            {counter, counter->StoreToDisplay(), counter->GetObject().Position() + Vec3(0, 0, kInFrontOfTheCounter)});
    }
    for (const Ref<UI_StoreScreenOpener>& stall : Scenes::FindAll<UI_StoreScreenOpener>()) {
        counters.push_back(
            {stall, stall->StoreToDisplay(), stall->GetObject().Position() + Vec3(0, 0, kInFrontOfAStall)});
    }
    return counters;
}

std::vector<Ref<Data_Item>> StockOf(const Counter& counter) {
    std::vector<Ref<Data_Item>> stock;
    const Ref<Data_Store>& store = counter.store;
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

bool StallScreenOpen() {
    const Ref<UI_StoreScreen> stall = UI_StoreScreen::Instance();
    return stall && stall->IsShowing();
}

/// What the rows of a shop's screen offer, from the top; none for an empty row.
template <class Rows>
std::vector<Ref<Data_Item>> ItemsOf(const Rows& rows) {
    std::vector<Ref<Data_Item>> items;
    for (const auto& row : rows) items.push_back(row ? row->Item() : nullptr);
    return items;
}

/// The first row that offers it, or the end of the list.
template <class Rows>
std::ptrdiff_t RowOf(const Rows& rows, const Ref<Data_Item>& item) {
    return std::ranges::find_if(rows, [&](const auto& row) { return row && row->Item() == item; }) - rows.begin();
}

/// The tilt that takes the cursor a row on from the row `from` towards the one that offers `item`: down the list is
/// down the stick.
template <class Rows>
Vec2 TiltTowards(const Rows& rows, const Ref<Data_Item>& item, std::ptrdiff_t from) {
    return {0, RowOf(rows, item) > from ? -1.0f : 1.0f};
}

/// The quest's own flag has fired: it is finished for good.
bool Finished(const Data_QuestItem& quest) {
    const Ref<Data_FileSelect> data = Assets::Load<Data_FileSelect>("menus/FileSelectData");
    const Ref<EventManager> events = EventManager::instance();
    return data && events && std::ranges::any_of(data->QuestGameEvents, [&](const Ref<TVX_Event>& flag) {
               const Ref<TVX_Event_Quest> finished = flag.As<TVX_Event_Quest>();
               return finished && EqualsIgnoringCase(finished->QuestName, quest.Name()) &&
                      events->GetEventTimesFired(flag) > 0;
           });
}

/// The giver has something to say that moves its quest on: it has not been taken, or all it asks for is gathered.
bool WorthTalkingTo(const Ref<Data_QuestItem>& quest) {
    const Ref<QuestManager> quests = QuestManager::instance();
    if (!quest || !quests || Finished(*quest)) return false;
    return !quests->GetQuestActual(quest) || quests->CheckQuestDone(quest);
}

/// A purchase of this at the stall fires a quest's event, which it does only when the thing goes into the bag.
bool BoughtForAQuest(const UI_StoreScreen& stall, const Data_Item& item) {
    const Ref<Data_Store>& store = stall.StoreDisplayData;
    return store && std::ranges::any_of(store->Items(), [&](const Data_Store::StoreDataItem& entry) {
               return entry.Item.Get() == &item && entry.EventOnPurchase;
           });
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
    for (const Counter& counter : CountersHere()) {
        const std::vector<Ref<Data_Item>> stock = StockOf(counter);
        _shops[scene].insert(_shops[scene].end(), stock.begin(), stock.end());
        if (!counter.store) continue;
        for (const Data_Store::StoreDataItem& entry : counter.store->Items()) {
            const Ref<TVX_Event_Quest> event = entry.EventOnPurchase.As<TVX_Event_Quest>();
            if (entry.Item && event) _boughtFor[entry.Item->Name()] = event->LoadAssociatedQuest();
        }
    }
    // A giver hidden until the players come near is known all the same.
    for (const Ref<InteractEntity_QuestNPC>& giver : Scenes::FindAll<InteractEntity_QuestNPC>(Inactive::Include)) {
        if (giver->Quest()) _givers[scene].insert(giver->Quest()->Name());
    }
}

void Errands::GiveUpOn(const std::set<std::string>& rooms) {
    _unreachable.insert(rooms.begin(), rooms.end());
}

std::set<std::string> Errands::Goals() const {
    // First the rooms that the slot has never seen, which count themselves; then detention while its awards lack,
    // the rooms where something lies to take, the quest givers with something to say and the shops with something
    // to sell; then, to find more shops, every room that this visit has not been in; last, a round of the city.
    std::set<std::string> goals = Reachable(RoomsNeverSeen());
    if (goals.empty() && DetentionAwardsLacking()) goals = Reachable({kDetention});
    if (goals.empty()) goals = Reachable(_thingsLie);
    if (goals.empty()) goals = Reachable(RoomsOfGiversWorthTalkingTo());
    if (goals.empty()) goals = Reachable(ShopsWithSomethingToBuy());
    if (goals.empty()) goals = Reachable(RoomsNotEntered());
    if (goals.empty() && PlayerInSlot(0)) goals = RoundTheCity();
    return goals;
}

std::set<std::string> Errands::Reachable(std::set<std::string> rooms) const {
    std::erase_if(rooms, [&](const std::string& room) { return _unreachable.contains(room); });
    return rooms;
}

std::set<std::string> Errands::RoomsNeverSeen() {
    std::set<std::string> unseen;
    for (const Json& room : SlotShortfall().value("rooms", Json::array())) unseen.insert(room.get<std::string>());
    return unseen;
}

std::set<std::string> Errands::RoomsOfGiversWorthTalkingTo() const {
    std::set<std::string> givers;
    const Ref<QuestManager> quests = QuestManager::instance();
    for (const auto& [room, names] : _givers) {
        const bool worth = quests && std::ranges::any_of(names, [&](const std::string& name) {
                               return !_leftAlone.contains(name) && WorthTalkingTo(quests->GetQuestItemByName(name));
                           });
        if (worth) givers.insert(room);
    }
    return givers;
}

std::set<std::string> Errands::ShopsWithSomethingToBuy() const {
    const Ref<Player> one = PlayerInSlot(0);
    std::set<std::string> shops;
    for (const auto& [room, stock] : _shops) {
        const auto left = _leftWithMoney.find(room);
        const bool richerSince =
            left == _leftWithMoney.end() || (one && MoneyOf(one->PlayerCharacter()) > left->second);
        if (NextBuy(stock) && richerSince) shops.insert(room);
    }
    return shops;
}

std::set<std::string> Errands::RoomsNotEntered() const {
    std::set<std::string> unvisited;
    for (const std::string& room : RoomsOfTheCity()) {
        if (!_entered.contains(room)) unvisited.insert(room);
    }
    return unvisited;
}

std::set<std::string> Errands::RoundTheCity() const {
    // What is left costs more than player one has, or is a kind of foe that nobody has recruited yet: on round the
    // city, fighting what is on the way for the money and for a foe of that kind to beg, for a while.
    const PlayerCharacters shopper = PlayerInSlot(0)->PlayerCharacter();
    const bool more = std::ranges::any_of(_shops, [&](const auto& shop) {
        return std::ranges::any_of(shop.second, [&](const Ref<Data_Item>& item) {
            return Wanted(shopper, item) && static_cast<float>(item->ItemPrice()) > MoneyOf(shopper);
        });
    });
    const bool recruitsLacking = !SlotShortfall().value("recruits", Json::array()).empty();
    // A kind that nobody has recruited yet is looked for where it comes in, for a while.
    if (recruitsLacking && _framesWaitedForRecruits < kMostFramesWaitingForRecruits) {
        const std::set<std::string> bringing = Reachable(RoomsBringingRecruits());
        if (!bringing.empty()) return bringing;
    }
    if ((!more && !recruitsLacking) || _roomsWalked > kMostRoomsWalked) return {};
    std::set<std::string> elsewhere;
    for (const std::string& room : RoomsOfTheCity()) {
        if (room != _room && !Contains(room, "Boss")) elsewhere.insert(room);
    }
    return Reachable(std::move(elsewhere));
}

Ref<Data_QuestItem> Errands::BoughtFor(const Ref<Data_Item>& item) const {
    const auto found = item ? _boughtFor.find(item->Name()) : _boughtFor.end();
    return found == _boughtFor.end() ? nullptr : found->second;
}

Ref<Data_Item> Errands::NextBuy(const std::vector<Ref<Data_Item>>& stock) const {
    const Ref<Player> one = PlayerInSlot(0);
    if (!one) return nullptr;
    const PlayerCharacters shopper = one->PlayerCharacter();
    const float money = MoneyOf(shopper);
    Ref<Data_Item> cheapest;
    for (const Ref<Data_Item>& item : stock) {
        if (!Wanted(shopper, item, BoughtFor(item)) || static_cast<float>(item->ItemPrice()) > money) continue;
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
    const Ref<Player> one = PlayerInSlot(0);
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
    NoteStillness(here);
    StepTowards(here, Vec2(nearest.x - here.x, nearest.z - here.z));
}

void Errands::NoteStillness(Vec3 here) {
    const bool still = glm::distance(here, _lastPosition) < 0.001f;
    _lastPosition = here;
    _stillFrames = still ? _stillFrames + 1 : 0;
}

void Errands::StepTowards(Vec3 here, Vec2 apart) {
    VirtualPad& pad = _game.Pad(0);
    // A player who has come in by a door walks once the stick has been let go: now and then it is.
    if (_stillFrames % kFramesStillBeforeLettingGo == kFramesStillBeforeLettingGo - 1) return pad.Move({});
    pad.Move(glm::length(apart) > kOnTheSpot ? StickTowards(here, apart) : Vec2());
}

std::optional<Counter> Errands::CounterToUse(const std::string& scene) const {
    const Ref<Player> one = PlayerInSlot(0);
    const auto left = _leftWithMoney.find(scene);
    if (!one || (left != _leftWithMoney.end() && MoneyOf(one->PlayerCharacter()) <= left->second)) return {};
    for (const Counter& counter : CountersHere()) {
        if (counter.entity->CanInteract() && NextBuy(StockOf(counter))) return counter;
    }
    return {};
}

bool Errands::ShoppingHere(const std::string& scene) {
    if (StoreScreenOpen() || StallScreenOpen()) {
        _shoppingIn = scene;
        return true;
    }
    if (!_shoppingIn.empty()) {
        // Back from a shop's screen: what it could not buy there waits until player one has more money.
        const Ref<Player> one = PlayerInSlot(0);
        if (one) _leftWithMoney[_shoppingIn] = MoneyOf(one->PlayerCharacter());
        _shoppingIn.clear();
    }
    return CounterToUse(scene).has_value();
}

void Errands::Shop(const std::string& scene) {
    if (StoreScreenOpen() || StallScreenOpen()) _shoppingIn = scene;
    if (StoreScreenOpen()) return WorkTheStoreScreen();
    if (StallScreenOpen()) return WorkTheStallScreen();
    if (const std::optional<Counter> counter = CounterToUse(scene))
        GoUpTo(counter->spot, counter->entity->InteractType());
}

void Errands::GoUpTo(const Vec3& there, InteractEntityType type) {
    const Ref<Player> one = PlayerInSlot(0);
    VirtualPad& pad = _game.Pad(0);
    const Ref<PlayerInput> input = one->Input();
    const Vec3 here = one->Position();
    const Vec2 apart(there.x - here.x, there.z - here.z);
    const bool inReach = input && input->InInteractRange && input->InteractType == type;
    NoteStillness(here);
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
    StepTowards(here, apart);
}

void Errands::WorkTheStoreScreen() {
    UI_StoreScreenV2& store = *UI_StoreScreenV2::Instance();
    const int shopper = std::max(store.CurrentShopper(), 0);
    VirtualPad& pad = _game.Pad(shopper);
    if (!AnswerDue(pad) || !store.InStore()) return;
    const auto& rows = store.SpawnedItems();
    // A question is open: yes to buying it, and to eating it now, which needs no room.
    const auto asking = std::ranges::find_if(
        rows, [](const Ref<UI_StoreItemDisplayV2>& row) { return row && (row->BuyItOpen() || row->UseNowOpen()); });
    // What a quest waits for is kept for later: back answers no to eating it.
    if (asking != rows.end() && (*asking)->UseNowOpen() && (*asking)->Item() && AQuestAsksFor(*(*asking)->Item()))
        return pad.Press("FaceBack");
    if (asking != rows.end()) return pad.Press("Jump");
    // The second player's turn, or a visit that has gone on too long, is ended.
    const Ref<Data_Item> next = shopper == 0 && PlayerInSlot(0) ? NextBuy(ItemsOf(rows)) : nullptr;
    if (!next || ++_storePresses > kMostStorePresses) return pad.Press("FaceBack");
    const Ref<UI_StoreItemDisplayV2> current = store.CurrentStoreItem();
    if (current && current->Item() == next) {
        _bought.push_back(next->Name());
        return pad.Press("Jump");
    }
    pad.Move(TiltTowards(rows, next, current ? RowOf(rows, current->Item()) : 0));
}

Ref<InteractEntity_QuestNPC> Errands::GiverToTalkTo() const {
    for (const Ref<InteractEntity_QuestNPC>& giver : Scenes::FindAll<InteractEntity_QuestNPC>(Inactive::Include)) {
        const Ref<Data_QuestItem> quest = giver->Quest();
        if (quest && giver->CanInteract() && !_leftAlone.contains(quest->Name()) && WorthTalkingTo(quest)) return giver;
    }
    return nullptr;
}

bool Errands::TalkingHere() {
    if (!GiverToTalkTo()) {
        _talkFrames = 0;
        return false;
    }
    return true;
}

void Errands::Talk() {
    const Ref<InteractEntity_QuestNPC> giver = GiverToTalkTo();
    if (!giver || !PlayerInSlot(0)) return;
    // One that does not answer in a while, however the player stands, is left alone.
    if (++_talkFrames > kFramesToTalk) {
        Log::Info("campaign: {} does not answer", giver->GetObject().Name());
        _leftAlone.insert(giver->Quest()->Name());
        _talkFrames = 0;
        _holdFrames = 0;
        _game.Pad(0).ReleaseAll();
        return;
    }
    // Beside it, in its lane. A giver that comes out only once a player is near, as Divuz from his bin, is not in reach
    // of one who already stands where it appears: now and then the player steps out along the lane and back in.
    const Vec3 at = giver->GetObject().Position();
    const bool stepOut = _talkFrames % kFramesOfATalkingTry > kFramesBeforeSteppingOut && _holdFrames == 0;
    GoUpTo(at + Vec3(stepOut ? kSteppedOut : kBesideAGiver, 0, 0), InteractEntityType::NPC);
}

void Errands::WorkTheStallScreen() {
    UI_StoreScreen& stall = *UI_StoreScreen::Instance();
    const int shopper = std::max(stall.CurrentPlayerInput, 0);
    VirtualPad& pad = _game.Pad(shopper);
    // Nobody's turn: the stall is still coming in, or going.
    if (!AnswerDue(pad) || stall.CurrentPlayerInput < 0) return;
    const auto& rows = stall.SpawnedItems();
    const Ref<Data_Item> next = shopper == 0 && PlayerInSlot(0) ? NextBuy(ItemsOf(rows)) : nullptr;
    if (!next || ++_storePresses > kMostStorePresses) return pad.Press("FaceBack");
    // The hovered row's question is the open one.
    const auto current =
        std::ranges::find_if(rows, [](const Ref<UI_StoreItemDisplay>& row) { return row && row->Opened(); });
    if (current != rows.end() && (*current)->Item() == next) {
        // Food is eaten on the spot, which needs no room in the bag, unless a quest waits for it; anything else is
        // taken by the first answer.
        const bool eatNow =
            next->ItemType() == InventoryItemTypes::Useable && !BoughtForAQuest(stall, *next) && !AQuestAsksFor(*next);
        const OnOff answer = next->ItemType() != InventoryItemTypes::Useable || eatNow ? OnOff::On : OnOff::Off;
        if ((*current)->CheckDialogSelection() != answer) return pad.Move({answer == OnOff::On ? -1.0f : 1.0f, 0});
        _bought.push_back(next->Name());
        return pad.Press("Jump");
    }
    pad.Move(TiltTowards(rows, next, current != rows.end() ? RowOf(rows, (*current)->Item()) : 0));
}

bool Errands::AnswerDue(VirtualPad& pad) {
    // A tilt of the stick is one step of the cursor: it is let go again at once.
    if (--_wait == kFramesBetweenAnswers - kFramesOfATilt) pad.Move({});
    if (_wait > 0) return false;
    _wait = kFramesBetweenAnswers;
    pad.ReleaseAll();
    return true;
}

bool Errands::DressingUp() const {
    const Ref<Player> one = PlayerInSlot(0);
    const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance();
    const Ref<UI_PhoneManager> phones = UI_PhoneManager::instance();
    if (!one || !inventory || !phones || _dressPresses >= kMostPhonePresses) return false;
    // Once worn, the phone is put away again.
    if (!AwardLacking(AchievementList::OutfitEquipped)) return phones->Open();
    const Ref<PlayerInventory> equips = inventory->Of(one->PlayerCharacter()).EquipInventory;
    return equips && std::ranges::any_of(equips->Items(), [](const auto& item) { return item != nullptr; });
}

void Errands::DressUp() {
    VirtualPad& pad = _game.Pad(0);
    pad.Move({});
    if (++_dressFrames % kFramesBetweenPhonePresses != 0) return;
    ++_dressPresses;
    const Ref<UI_PhoneManager> phones = UI_PhoneManager::instance();
    if (phones->CurrentlyAnimatingPhone()) return;
    if (!phones->Open() || !AwardLacking(AchievementList::OutfitEquipped)) return pad.Press("Start");
    const Ref<UI_PhoneDisplayManager> phone = phones->Phone(0);
    const Ref<UI_MenuScreen> page = phone && phone->ScreenManager ? phone->ScreenManager->CurrentScreen() : nullptr;
    // The bumper pages on, to the outfits; there the first press picks up the first accessory, the second puts it on.
    if (!page.As<UI_PhoneScreen_OutfitsV2>()) return pad.Press("Block");
    pad.Press("Jump");
}

bool Errands::MischiefHere(const std::string& scene) const {
    return scene == kDetention && DetentionAwardsLacking() && _mischiefTotal < kMostFramesOfMischief &&
           Scenes::FindObject("DetentionRegular") && Scenes::FindObject("FrayedCable") && PlayerInSlot(0);
}

void Errands::Mischief() {
    const Ref<Player> one = PlayerInSlot(0);
    VirtualPad& pad = _game.Pad(0);
    const Vec3 here = one->Position();
    const bool jab = AwardLacking(AchievementList::DetentionNpcHit);
    const Vec3 thing = Scenes::FindObject(jab ? "DetentionRegular" : "FrayedCable")->Position();
    // To the regular's left in his lane, facing him; or behind the cable, from where a walk towards the front of the
    // room crosses it.
    const Vec3 spot = jab ? thing - Vec3(kBesideTheRegular, 0, 0) : thing + Vec3(0, 0, kBeforeTheCable);
    const Vec2 apart(spot.x - here.x, spot.z - here.z);
    if (_mischiefFrames == 0 && glm::length(apart) > kSameLane) return pad.Move(StickTowards(here, apart));
    ++_mischiefFrames;
    if (++_mischiefTotal == kMostFramesOfMischief) {
        Log::Info("campaign: no award came of detention in {} game minutes", kMostFramesOfMischief / kFramesPerMinute);
        _unreachable.insert(kDetention);
    }
    if (jab) {
        if (one->Facing.FacingSign() < 0) return pad.Move({1, 0});
        pad.Move({});
        if (_mischiefFrames % kFramesBetweenMischief == 0) pad.Press("QuickAttack");
    } else {
        pad.Move(_mischiefFrames < kFramesBetweenMischief ? Vec2(0, -1) : Vec2());
    }
    // Then back to the spot for the next try.
    if (_mischiefFrames >= 2 * kFramesBetweenMischief) _mischiefFrames = 0;
}

bool Errands::RecruitInReach(int player) {
    const Ref<Player> self = PlayerInSlot(player);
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
    for (const Ref<CombatEntity>& enemy : Enemies()) {
        const Ref<EnemyEnitity> foe = enemy.As<EnemyEnitity>();
        if (!foe || !foe->_CanBeRecruted || foe->IsBoss() || Contains(_passedOver, foe) ||
            std::abs(foe->Position().x - self->Position().x) > kRecruitReachX)
            continue;
        if (!Contains(KindsNotRecruited(), foe->ClassType)) continue;
        _recruiting = foe;
        return true;
    }
    return false;
}

void Errands::Recruit(int player) {
    const Ref<Player> self = PlayerInSlot(player);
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
    // Full hands take no hold: what they carry is thrown away from the foe first.
    if (self->IsCarryingPickupObject()) {
        const float away = here.x > foe.x ? 1.0f : -1.0f;
        if (static_cast<float>(self->Facing.FacingSign()) != away) return pad.Move({away, 0});
        pad.Move({});
        return pad.Press("HeavyAttack");
    }
    // A run carries the player through the foe, where a walk takes hold: a runner lets go of the stick, and the last
    // stretch is walked.
    if (self->Fsm && self->Fsm->IsCurrentState<PlayerRun>()) return pad.Move({});
    const Vec3 front = foe + Vec3(side * kHoldReach, 0, 0);
    const bool inFront = (here.x - foe.x) * side > 0 && std::abs(here.z - foe.z) < kSameLane;
    const Vec3 to = inFront ? foe : front;
    const Vec2 apart(to.x - here.x, to.z - here.z);
    pad.Move(glm::length(apart) > kOnTheSpot ? StickTowards(here, apart) : Vec2(-side * kAtAWalk, 0));
}

std::set<std::string> Errands::RoomsBringingRecruits() const {
    std::set<std::string> rooms;
    const Ref<EnemyDataRoomSpawns_Manager> manager = EnemyDataRoomSpawns_Manager::Instance();
    const Ref<EnemyData_RoomSpawns> tables = manager ? manager->GetMainEnemyDataRoomSpawn() : nullptr;
    const Ref<ActTracker> acts = ActTracker::instance();
    const std::vector<EnemyClassType> lacking = KindsNotRecruited();
    if (!tables || !acts || lacking.empty()) return rooms;
    const std::vector<std::string> city = RoomsOfTheCity();
    for (const Ref<EnemyDataRoomSpawns>& table : tables->_loadedRoomSpawns) {
        if (!table || table->ActSpawns().empty() || !Contains(city, table->RoomName)) continue;
        // The room's waves as its spawner takes them: by the acts complete, the last entry for any later act.
        const auto act = std::min<size_t>(static_cast<size_t>(acts->LastActCompleted()), table->ActSpawns().size() - 1);
        const auto& kinds = table->ActSpawns()[act].EnemySpawns;
        if (std::ranges::any_of(kinds, [&](const EnemyDataRoomSpawns::EnemySpawnData& kind) {
                return Contains(lacking, CombatEnitityMainManager::GetClassTypeByString(kind.EnemyName));
            }))
            rooms.insert(table->RoomName);
    }
    return rooms;
}

bool Errands::WaitingForRecruits(const std::string& scene) const {
    return _framesWaitedForRecruits < kMostFramesWaitingForRecruits && PlayerInSlot(0) &&
           RoomsBringingRecruits().contains(scene);
}

void Errands::WaitForRecruits() {
    if (++_framesWaitedForRecruits == kMostFramesWaitingForRecruits)
        Log::Info("campaign: no recruit begged in {} game minutes of waiting",
                  kMostFramesWaitingForRecruits / kFramesPerMinute);
    _game.Pad(0).Move({});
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
