/*
 * Checks that what a slot's completion counts can be obtained in the game, and that some items
 * lying in rooms behave as found items should. The first fixture collects a map from item name to
 * its sources: ReadRooms reads the stores, drops and gifts out of built scenes, ReadRewards adds
 * quest and ending rewards, and Unsourced holds the map against the three databases. Both readers
 * must therefore run before Unsourced is asked. The second fixture plays in an entered slot
 * instead, moving the player onto items and firing the story flag that reveals them.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/DataFolder.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/internal/ObjectBuilder.h"
#include "engine/types/TypeInfo.h"
#include "game/GameTest.h"
#include "game/hud/UI_ItemPickup.h"
#include "game/menus/screens/Data_FileSelect.h"
#include "game/menus/screens/UI_ScreenCredits.h"
#include "game/persistence/ItemsFixture.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/inventory/Inventory_StartWithItem.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/phone/Data_Store.h"
#include "game/phone/UI_StoreScreenOpener.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/world/InteractEntity_HeavyDrop.h"
#include "game/world/InteractEntity_LightDrop.h"
#include "game/world/InteractEntity_Store.h"

namespace TVX {
namespace {

// Moves that unlock by themselves at this level or below count as obtainable without a source.
constexpr int kLevelCap = 30;
/// A dojo row at this level is never for sale.
constexpr int kUnsold = 99;

/// Where the game hands over each item that a slot's completion counts: a store that stands in a room, something
/// lying in a room, a start gift, a quest that the game completes, the credits, or a level reached.
class CompletionSourcesTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        fileSelect = Assets::Load<Data_FileSelect>("menus/FileSelectData");
        ASSERT_TRUE(fileSelect);
        // These names are the filter for ReadRooms: a scene file whose name is not among them adds
        // no sources.
        for (const auto& room : fileSelect->Scenes) rooms.insert(room.AreaLoc);
    }

    // Reads a component's field by its name through the type information and returns a copy. An
    // unknown name or a value of another type gives a default V, such as a null Ref or an empty
    // string. A renamed field therefore raises no error here; it shows up later as items without a
    // source.
    template <class V, class C>
    static V FieldOf(C& component, std::string_view name) {
        const Field* field = component.GetType().FindField(name);
        if (!field) return V{};
        const Value value = field->Get(component);
        const V* typed = value.template As<V>();
        return typed ? *typed : V{};
    }

    // A null item is passed over, so a quest without a reward adds nothing. Sources are appended,
    // and one item can have several.
    void Give(const Ref<Data_Item>& item, const std::string& source) {
        if (item) sources[item->Name()].push_back(source);
    }

    void GiveStock(const Ref<Data_Store>& store, const std::string& room) {
        if (!store) return;
        // The wording matters: the expected list in the test below compares these source strings
        // whole.
        for (const std::string& name : store->ItemNames()) sources[name].push_back(room + " sells it");
    }

    /// Everything the rooms of the city hand over, read from each room as it is built, before anything runs.
    void ReadRooms() {
        for (const std::string_view path : DataFolder::Get().List("scenes/")) {
            // The extension goes first, then the folders: "scenes/World_1_Corridor.yaml" becomes
            // "scenes/World_1_Corridor" for building the scene and "World_1_Corridor" for the
            // room's name.
            const std::string file(path.substr(0, path.rfind('.')));
            const std::string room = file.substr(file.rfind('/') + 1);
            if (!rooms.contains(room)) continue;
            const std::unique_ptr<SceneObject> scene = ObjectBuilder::BuildScene(file);
            for (const auto& counter : scene->GetComponentsInChildren<InteractEntity_Store>(Inactive::Include)) {
                GiveStock(FieldOf<Ref<Data_Store>>(*counter, "_storeToDisplay"), room);
            }
            for (const auto& opener : scene->GetComponentsInChildren<UI_StoreScreenOpener>(Inactive::Include)) {
                GiveStock(FieldOf<Ref<Data_Store>>(*opener, "_store"), room);
            }
            // Generic, so that light and heavy drops, which are separate types, go through the
            // same steps. Drops that hold something other than an item are left out.
            const auto lying = [&](auto& drop) {
                if (drop.DropType() != DropTypes::Item) return;
                std::string name = FieldOf<std::string>(drop, "_itemName");
                const auto item = FieldOf<Ref<Data_Item>>(drop, "_item");
                // A name written on the drop takes precedence; the item it refers to is asked for
                // a name just when that field is empty.
                if (name.empty() && item) name = item->Name();
                sources[name].push_back("lies in " + room);
            };
            // Inactive objects have to be included: the charms in World_2_BossTwins stay hidden
            // until the twins are down, yet they count as lying there.
            for (const auto& drop : scene->GetComponentsInChildren<InteractEntity_LightDrop>(Inactive::Include)) {
                lying(*drop);
            }
            for (const auto& drop : scene->GetComponentsInChildren<InteractEntity_HeavyDrop>(Inactive::Include)) {
                lying(*drop);
            }
            for (const auto& gifts : scene->GetComponentsInChildren<Inventory_StartWithItem>(Inactive::Include)) {
                Give(FieldOf<Ref<Data_EquipItem>>(*gifts, "_ridozeEquip"), "a start gift");
                Give(FieldOf<Ref<Data_EquipItem>>(*gifts, "_zodirEquip"), "a start gift");
            }
        }
    }

    /// The quests whose completion the slot counts, and the two that the credits hand over.
    void ReadRewards() {
        for (const Ref<TVX_Event>& flag : fileSelect->QuestGameEvents) {
            const Ref<TVX_Event_Quest> questFlag = flag.As<TVX_Event_Quest>();
            // A failed assertion ends this helper but not the test, so the rewards after it are
            // not recorded and may be reported as missing too.
            ASSERT_TRUE(questFlag) << flag->Name();
            const Ref<Data_QuestItem> quest = questFlag->LoadAssociatedQuest();
            ASSERT_TRUE(quest) << questFlag->QuestName;
            Give(quest->RewardItem(), quest->Name() + "'s reward");
        }
        const Ref<Data_Credits> credits = Assets::Load<Data_Credits>("menus/Credits");
        ASSERT_TRUE(credits);
        ASSERT_TRUE(credits->BossReward && credits->BonusBossReward);
        Give(credits->BossReward->RewardItem(), "the ending's reward");
        Give(credits->BonusBossReward->RewardItem(), "the bonus ending's reward");
    }

    /// A counted item that nothing in the game gives.
    std::vector<std::string> Unsourced() const {
        std::vector<std::string> missing;
        // The braced list needs its three databases to be of one type, which is why moves are told
        // apart item by item below.
        for (const auto& database :
             {fileSelect->ItemsDatabase, fileSelect->EquipsDatabase, fileSelect->MovesDatabase}) {
            for (const Ref<Data_Item>& item : database->ItemList()) {
                if (const auto move = item.As<Data_MovesItem>()) {
                    // A move unlocked at level 30 or below needs no source. One at 31 must be on
                    // sale below dojo level 99 and also be named in the map; with a store level of
                    // 99 it is reported even if a store lists it.
                    if (move->AutoUnlockLevel() <= kLevelCap) continue;
                    const bool taught = move->AvailableInStoreLevel() < kUnsold && sources.contains(item->Name());
                    if (!taught) missing.push_back(item->Name());
                } else if (!sources.contains(item->Name())) {
                    missing.push_back(item->Name());
                }
            }
        }
        return missing;
    }

    Ref<Data_FileSelect> fileSelect;
    std::set<std::string> rooms;
    std::map<std::string, std::vector<std::string>> sources;
};

TEST_F(CompletionSourcesTest, EveryItemThatCompletionCountsCanBeHadInTheGame) {
    ReadRooms();
    ReadRewards();
    // This has to come before the lookups in the loop below. Reading sources[item] adds an empty
    // entry for an unknown name, and Unsourced asks just whether the key is there.
    EXPECT_THAT(Unsourced(), testing::IsEmpty());

    // The late districts' shops and the story's ends give what was missing, and each shop's list fits its screen.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"LoyaltyCard", "World_4_Boutiques sells it"},   {"VictorySweatband", "World_5_Boardwalk sells it"},
        {"FirecrackerBadge", "World_6_Lobby sells it"},  {"GrannysSoup", "World_1_Canteen sells it"},
        {"HallMonitorSash", "lies in World_1_Corridor"}, {"VozeviCharm", "lies in World_2_BossTwins"},
        {"DuzaCharm", "lies in World_2_BossTwins"},      {"ToyGlue", "MayorsStatue's reward"},
        {"CheckedNapkin", "BurgerForDivuz's reward"},    {"BellClapper", "the ending's reward"},
        {"RocketSkates", "the bonus ending's reward"},
    };
    for (const auto& [item, source] : expected) {
        EXPECT_THAT(sources[item], testing::Contains(source)) << item;
    }

    // Without its source an item is reported, and so is a move that only a dojo teaches.
    sources.erase("RocketSkates");
    // This move goes through the other branch of Unsourced. It is reported because its unlock
    // level lies above the cap; a move learned by levelling would be skipped even with its source
    // erased.
    sources.erase("ZodirFinalRound");
    EXPECT_THAT(Unsourced(), testing::UnorderedElementsAre("RocketSkates", "ZodirFinalRound"));
}

/// What lies in a room to be found once.
class FoundItemsTest : public ItemsFixture {
protected:
    void SetUp() override {
        Boot();
        EnterSlot(0);
        SkipOpeningConversation();
    }

    static Player& One() { return *PlayerManager::Instance()->Players().at(0); }
    // False both when no object is found and when the object or one of its parents is inactive, so
    // a taken item counts as gone either way.
    static bool Shown(std::string_view path) {
        const Ref<SceneObject> found = Scenes::FindObject(path);
        return found && found->ActiveInHierarchy();
    }
};

TEST_F(FoundItemsTest, TheSashIsTakenByTouchOnceAndTheCharmsWaitUntilTheTwinsAreDown) {
    EnterScene("World_1_Corridor");
    RunSeconds(1);
    ASSERT_TRUE(Shown("HallMonitorSash"));
    // The player is placed on the item, and nothing is pressed: contact alone must pick it up.
    One().SetPosition(Scenes::FindObject("HallMonitorSash")->Position());
    ASSERT_TRUE(RunUntil([] { return !Shown("HallMonitorSash"); }, 3)) << "a touch takes it";
    EXPECT_TRUE(Inventory().InventoryContains(Ridoze, Item("HallMonitorSash")));
    EnterScene("World_1_Corridor");
    RunSeconds(1);
    EXPECT_FALSE(Shown("HallMonitorSash")) << "it is found only once";

    EnterScene("World_2_BossTwins");
    RunSeconds(0.5f);
    EXPECT_FALSE(Shown("AfterFight/VozeviCharm")) << "not before the fight";
    // The flag stands in for winning the fight, and the charms must appear without entering the
    // room again.
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/TwinsDefeated"));
    RunSeconds(0.5f);
    EXPECT_TRUE(Shown("AfterFight/VozeviCharm")) << "as the twins fall";
    EXPECT_TRUE(Shown("AfterFight/DuzaCharm"));
    // The act's bell piece is handed over first.
    const Ref<UI_ItemPickup> popUp = UI_ItemPickup::Instance();
    // Taps the pop-up on while it has a current row. The wait ends when it has closed and time
    // runs at full scale again, because the charms below are picked up by touch while the game
    // runs.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (popUp->CurrentRow() >= 0) popUp->OnPlayerTapped();
            return !popUp->IsShowing() && Time::Scale() == 1;
        },
        30));
    for (const char* charm : {"VozeviCharm", "DuzaCharm"}) {
        One().SetPosition(Scenes::FindObject(std::string("AfterFight/") + charm)->Position());
        ASSERT_TRUE(RunUntil([&] { return !Shown(std::string("AfterFight/") + charm); }, 3)) << charm;
        EXPECT_TRUE(Inventory().InventoryContains(Ridoze, Item(charm))) << charm;
    }
}

} // namespace
} // namespace TVX
