#include "playtest/gallery/PhonePictures.h"

#include <array>

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/scene/Scenes.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_MenuScreen.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/persistence/save/PersistentData.h"
#include "game/phone/UI_PhoneDisplayManager.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/phone/UI_PhoneScreen_ExtendedMap.h"
#include "game/phone/UI_PhoneScreen_MapV2.h"
#include "game/phone/UI_QuestItemDisplayV2.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace TVX;

constexpr float kSettleSeconds = 0.8f;
constexpr int kDistricts = 6;

/// The first quest of the log opened as a tap opens it, with its description and what it asks for.
void ShootQuestDetails(Gallery& gallery, UI_PhoneScreen_MapV2& log, const std::string& suffix) {
    if (log.SpawnedQuests().empty()) return;
    log.OnQuestTapped(log.SpawnedQuests().front()->InputSelectable);
    gallery.game.RunUntil(
        "the quest's details", [&] { return log.QuestOpen(); }, 5);
    gallery.ShootInEachShape("phone-quest-" + suffix);
    // A second tap closes them.
    log.OnQuestTapped(log.SpawnedQuests().front()->InputSelectable);
    gallery.game.RunSeconds(kSettleSeconds);
}

void ShootPages(Gallery& gallery, const std::string& suffix) {
    UI_PhoneManager& phones = *UI_PhoneManager::instance();
    GameState::CurrentState = GameStates::Paused;
    phones.OpenPhones();
    gallery.game.RunSeconds(kSettleSeconds);
    UI_ScreenManager& pages = *phones.Phone(0)->ScreenManager;
    for (int page = 0; page < static_cast<int>(pages.Screens().size()); ++page) {
        pages.GotoScreenNoRecord(page, -1);
        // The cursor stands on the page's first item, as paging to it leaves it.
        if (const Ref<UI_InputSystem> router = pages.InputSystem())
            router->SetPlayerSelectable(0, pages.CurrentScreen()->StartSelectable(), false);
        gallery.game.RunSeconds(kSettleSeconds);
        gallery.ShootInEachShape(fmt::format("phone-{}-{}", pages.CurrentScreen()->ScreenName(), suffix));
        if (const Ref<UI_PhoneScreen_MapV2> log = pages.CurrentScreen().As<UI_PhoneScreen_MapV2>())
            ShootQuestDetails(gallery, *log, suffix);
    }
    phones.OpenExtendedMap(true);
    gallery.game.RunSeconds(1.5f);
    gallery.ShootInEachShape("phone-worldmap-" + suffix);
    // Each district's board in turn, as the shoulder buttons page them.
    UI_PhoneScreen_ExtendedMap& map = *phones.Phone(0)->ExtendedMap();
    for (int district = 1; district < kDistricts; ++district) {
        map.OnTriggerToggleMap(district);
        gallery.game.RunSeconds(kSettleSeconds);
        gallery.ShootInEachShape(fmt::format("phone-worldmap-{}-{}", district, suffix));
    }
    map.OnTriggerToggleMap(0);
    phones.CloseExtendedMap();
    gallery.game.RunSeconds(kSettleSeconds);
    phones.ClosePhones();
    gallery.game.RunUntil(
        "the phones to close", [&] { return !phones.CurrentlyAnimatingPhone(); }, 5);
}

} // namespace

void ShootPhones(Gallery& gallery) {
    // As a pad player sees them; touch play lights every item at once.
    Assets::Load<BoolVariable>("boot/variables/GamepadActive")->SetValue(true);
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/DetentionOpening"));
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/Act1Complete"));
    // The pages themselves, without their first-visit cards over them.
    for (const char* card : {"Character", "Map", "WorldMap", "Outfits", "Moves", "Recruits", "Settings"})
        EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(fmt::format("flags/phone/PhoneTutorial{}", card)));
    // A save slot in play, as file select leaves it, so that the characters have their lists.
    PlayerGlobalInventory& inventory = *PlayerGlobalInventory::instance();
    inventory.ResetToDefaults();
    PersistentData::Instance()->SetCurrentFileSlot(0);
    inventory.InitFileSpecificData();
    for (const PlayerCharacters character : kAllCharacters) inventory.InitSelectedPlayerInventory(character);
    PersistentData::Instance()->UnlockRecruit(EnemyClassType::MaleThug, CharacterVariationTypes::Variation1);
    // Two players, so that both phones are up.
    GlobalSettings::instance()->SetSinglePlayer(false);
    gallery.game.EnterScene("World_1_Corridor");
    gallery.game.RunSeconds(1);
    // The way here seen, and the rest of the school still to be found.
    for (const char* room : {"World_1_Detention", "World_1_Corridor", "World_1_Practice"}) inventory.AddSeenScene(room);
    GameState::CurrentState = GameStates::Playing;
    // A few quests, so that the log has rows, and something to eat and to wear.
    const InventoryDatabase& items = *InventoryDatabase::instance();
    const auto firstOf = [](const Data_InventoryDatabase& list, int count) {
        std::vector<Ref<Data_Item>> found;
        for (const Ref<Data_Item>& item : list.ItemList()) {
            if (item && static_cast<int>(found.size()) < count) found.push_back(item);
        }
        return found;
    };
    for (const Ref<Data_Item>& quest : firstOf(*items.Quests(), 4))
        QuestManager::instance()->AddQuestToInventoryDirect(quest);
    const Ref<Player> first = PlayerManager::Instance()->PlayerOne();
    const PlayerCharacters character = first ? first->ClassNameToPlayerCharacter() : PlayerCharacters::Ridoze;
    for (const Ref<Data_Item>& food : firstOf(*items.Useables(), 2)) inventory.ReceiveItem(character, food);
    for (const Ref<Data_Item>& piece : firstOf(*items.Equips(), 9)) inventory.ReceiveItem(character, piece);
    gallery.InEachLanguage([&](const std::string& language) { ShootPages(gallery, language); });
    GlobalSettings::instance()->SetSinglePlayer(true);
    gallery.game.EnterScene("MainMenu");
}

} // namespace playtest
