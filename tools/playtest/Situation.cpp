/*
 * Answers the bots' questions about the state of play by looking up the game's managers and
 * screens afresh at each call, keeping nothing in between. A manager that is not found is an
 * ordinary answer here, not an error: it reads as no fighter, no load under way, no screen up or
 * zero acts. InPlay builds on Settled, and DescribeStandstill on StoreOpen. StallWatch puts the
 * text of DescribeStandstill into its failure, so that function has to cope with a game caught
 * half-way through a load.
 */
#include "playtest/Situation.h"

#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/GameState.h"
#include "game/hud/UI_ItemPickup.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/menus/UI_MenuScreen.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/menus/UI_TutorialSlideIn.h"
#include "game/persistence/flags/ActTracker.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/map/MapDataManager.h"
#include "game/phone/UI_PhoneDisplayManager.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/phone/UI_StoreScreen.h"
#include "game/phone/UI_StoreScreenV2.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"
#include "game/player/UI_ContinueOrExit.h"

namespace playtest {

using namespace engine;
using namespace TVX;

Ref<Player> PlayerInSlot(int player) {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    // A negative slot becomes a huge index in the cast, so `at` rejects it.
    return players ? players->Players().at(static_cast<size_t>(player)) : nullptr;
}

std::vector<Ref<CombatEntity>> Enemies() {
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    return registry ? registry->GetListOfCombatEntity(TeamType::Enemy) : std::vector<Ref<CombatEntity>>{};
}

bool Settled() {
    const Ref<SceneLoader> loader = SceneLoader::FindInstance();
    const Ref<RoomSwitch> rooms = RoomSwitch::FindInstance();
    // A missing loader or room switch counts as settled, so this alone does not prove that a room
    // is being played; InPlay adds the scene's name and a player.
    return !(loader && loader->_isSceneLoading) && !(rooms && rooms->IsChangingRoom());
}

bool InPlay() {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    // Either player will do, so that a game for one passes as well.
    return Scenes::ActiveName().starts_with("World_") && Settled() && players &&
           (players->PlayerOne() || players->PlayerTwo());
}

bool ScreenWantsAnswer() {
    if (const Ref<UI_ItemPickup> pickup = UI_ItemPickup::Instance(); pickup && pickup->IsShowing()) return true;
    return UI_TutorialSlideIn::IsCardOpen();
}

bool ConversationPlaying() {
    const Ref<UI_PortraitDialogSystem> portraits = UI_PortraitDialogSystem::instance();
    return Scenes::ActiveName() == "Cinematics" || (portraits && portraits->IsPlaying);
}

// TravelBot stores this number with each exit that it sees. An exit noted at 1 is worth another
// look once this gives 2.
int ActsComplete() {
    const Ref<ActTracker> acts = ActTracker::FindInstance();
    return acts ? acts->LastActCompleted() : 0;
}

std::set<std::string> MarkedRooms() {
    std::set<std::string> exclaimed, questioned;
    const Ref<MapDataManager> map = MapDataManager::Instance();
    if (!map) return {};
    for (const MapData& room : map->MapData()) {
        for (const MapData::IconData& icon : room.Icons) {
            // The sprite is checked before its name is read below, and an icon that is not showing
            // marks nothing.
            if (!icon.Icon || !icon.ShowingIcon) continue;
            const std::string name = ToLowerAscii(icon.Icon->Name());
            if (Contains(name, "exclamation")) exclaimed.insert(room.SceneName);
            if (Contains(name, "question")) questioned.insert(room.SceneName);
        }
    }
    // One exclamation anywhere hides every question: with A questioned and B exclaimed the result
    // is B alone, and A comes back only when no exclamation is left.
    return exclaimed.empty() ? questioned : exclaimed;
}

Ref<BossBaseEntity> BossStanding() {
    const Ref<BossBaseEntity> boss = Scenes::Find<BossBaseEntity>();
    if (!boss || !boss->IsActiveAndEnabled()) return nullptr;
    const Ref<EventManager> events = EventManager::instance();
    // A boss may still be active after its death event has fired, so the event's count decides.
    // Without an event or an event manager there is no such record, and an active boss counts as
    // standing.
    const bool beaten = boss->_TVXEvent_OnDeath && events && events->GetEventTimesFired(boss->_TVXEvent_OnDeath) > 0;
    return beaten ? nullptr : boss;
}

bool StoreOpen() {
    const Ref<UI_StoreScreenV2> store = UI_StoreScreenV2::Instance();
    const Ref<UI_StoreScreen> stall = UI_StoreScreen::Instance();
    return (store && store->IsShowing()) || (stall && stall->IsShowing());
}

bool ContinuePromptOpen() {
    const Ref<UI_ContinueOrExit> prompt = UI_ContinueOrExit::FindInstance();
    return prompt && prompt->IsEnabled();
}

// The first three facts are given every time; the rest are added only where they hold. Each
// addition brings its own leading comma, so one can be put in or taken out without touching its
// neighbours.
std::string DescribeStandstill() {
    const Ref<SceneLoader> loader = SceneLoader::FindInstance();
    std::string said = fmt::format("state {}, time scale {}, loading {}", EnumName(GameState::CurrentState),
                                   Time::Scale(), loader && loader->_isSceneLoading);
    for (const Ref<UI_ScreenManager>& menu : Scenes::FindAll<UI_ScreenManager>()) {
        // A menu manager with no current screen is left out.
        if (const Ref<UI_MenuScreen> screen = menu->CurrentScreen())
            said += fmt::format(", {} shows {}", menu->GetObject().Name(), screen->ScreenName());
    }
    if (const Ref<UI_ItemPickup> pickup = UI_ItemPickup::Instance(); pickup && pickup->IsShowing())
        said += ", the reward screen is up";
    if (StoreOpen()) said += ", a store is open";
    if (const Ref<UI_PhoneManager> phones = UI_PhoneManager::instance()) {
        if (phones->Open()) said += ", the phones are out";
        if (phones->CurrentlyAnimatingPhone()) said += ", a phone is closing";
        // Slots count from 0 in the code and from 1 in the text, so slot 0 is reported as phone 1.
        for (int slot = 0; slot < 2; ++slot) {
            const Ref<UI_PhoneDisplayManager> phone = phones->Phone(slot);
            if (phone && phone->IsOpen()) said += fmt::format(", phone {} is up", slot + 1);
            if (phone && phone->MapOpen()) said += fmt::format(", phone {} shows the world map", slot + 1);
        }
    }
    for (const Ref<UI_TutorialSlideIn>& card : Scenes::FindAll<UI_TutorialSlideIn>()) {
        if (card->Open) said += ", a tutorial card is up";
    }
    if (const Ref<GlobalSettings> settings = GlobalSettings::instance(); settings && settings->SinglePlayer())
        said += ", one player";
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) {
        // Empty slots are named too, so a text without any slots means that there was no player
        // manager.
        for (int slot = 0; slot < 2; ++slot) {
            const Ref<Player> player = players->GetPlayer(slot);
            said += player ? fmt::format(", slot {} holds {}", slot + 1, player->GetObject().Name())
                           : fmt::format(", slot {} is empty", slot + 1);
        }
    }
    return said;
}

} // namespace playtest
