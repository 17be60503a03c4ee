#include "playtest/BossBot.h"

#include "engine/base/Enum.h"
#include "engine/scene/Scenes.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/core/fsm/Fsm.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/GameState.h"
#include "game/hud/UI_ItemPickup.h"
#include "game/menus/UI_MenuScreen.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/menus/UI_TutorialSlideIn.h"
#include "game/persistence/flags/EventManager.h"
#include "game/phone/UI_PhoneDisplayManager.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/phone/UI_StoreScreen.h"
#include "game/phone/UI_StoreScreenV2.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/UI_ContinueOrExit.h"

namespace playtest {
namespace {

using namespace TVX;

/// The state's class name without its namespace.
std::string ShortName(const std::string& qualified) {
    const size_t dot = qualified.rfind('.');
    return dot == std::string::npos ? qualified : qualified.substr(dot + 1);
}

} // namespace

bool StoreOpen() {
    const Ref<UI_StoreScreenV2> store = UI_StoreScreenV2::Instance();
    const Ref<UI_StoreScreen> stall = UI_StoreScreen::Instance();
    return (store && store->IsShowing()) || (stall && stall->IsShowing());
}

bool ContinuePromptOpen() {
    const Ref<UI_ContinueOrExit> prompt = UI_ContinueOrExit::FindInstance();
    return prompt && prompt->IsEnabled();
}

std::string DescribeStandstill() {
    const Ref<SceneLoader> loader = SceneLoader::FindInstance();
    std::string said = fmt::format("state {}, time scale {}, loading {}", EnumName(GameState::CurrentState),
                                   Time::Scale(), loader && loader->_isSceneLoading);
    for (const Ref<UI_ScreenManager>& menu : Scenes::FindAll<UI_ScreenManager>()) {
        if (const Ref<UI_MenuScreen> screen = menu->CurrentScreen())
            said += fmt::format(", {} shows {}", menu->GetObject().Name(), screen->ScreenName());
    }
    if (const Ref<UI_ItemPickup> pickup = UI_ItemPickup::Instance(); pickup && pickup->IsShowing())
        said += ", the reward screen is up";
    if (StoreOpen()) said += ", a store is open";
    if (const Ref<UI_PhoneManager> phones = UI_PhoneManager::instance()) {
        if (phones->Open()) said += ", the phones are out";
        if (phones->CurrentlyAnimatingPhone()) said += ", a phone is closing";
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
        for (int slot = 0; slot < 2; ++slot) {
            const Ref<Player> player = players->GetPlayer(slot);
            said += player ? fmt::format(", slot {} holds {}", slot + 1, player->GetObject().Name())
                           : fmt::format(", slot {} is empty", slot + 1);
        }
    }
    return said;
}

bool StallWatch::Step(Playtest& game) {
    const Ref<SceneLoader> loader = SceneLoader::FindInstance();
    const bool still = Time::Scale() == 0 || (loader && loader->_isSceneLoading);
    _stillFrames = still ? _stillFrames + 1 : 0;
    if (_stillFrames != RoundToInt(kStallSeconds * kFramesPerSecond)) return false;
    game.Fail(
        fmt::format("stalled: {} s with time stopped or a load under way ({})", kStallSeconds, DescribeStandstill()));
    return true;
}

void BossWatch::Step(const BossBaseEntity& boss) {
    entered.insert(boss.FightStateName());
    // A fight of several bodies enters its states on them.
    for (const Ref<SubBossBaseEntity>& body : Scenes::FindAll<SubBossBaseEntity>())
        entered.insert(ShortName(body->Fsm->GetCurrentState()));
    phases = std::max(phases, boss.m_HealthPhase + 1);
    const Ref<EventManager> events = EventManager::instance();
    if (boss._TVXEvent_OnDeath && events && events->GetEventTimesFired(boss._TVXEvent_OnDeath) > 0) defeated = true;
}

BossBot::BossBot(Playtest& game, int players) : _game(game), _players(players) {
    for (int player = 0; player < players; ++player) _bots.emplace_back(game, player);
}

void BossBot::Step() {
    const bool open = ContinuePromptOpen();
    if (open && !_promptWasOpen) ++_watch.restarts;
    _promptWasOpen = open;
    // A tutorial card stops time until someone answers it, as a player would with the accept button.
    if (const Ref<UI_TutorialSlideIn> card = UI_TutorialSlideIn::Instance(); card && card->Open) {
        VirtualPad& pad = _game.Pad(0);
        pad.ReleaseAll();
        pad.Press("Jump");
        return;
    }
    if (!open) {
        for (FightingBot& bot : _bots) bot.Step();
        return;
    }
    // "Continue", as a player would answer: the stick to the left and the accept button.
    for (int player = 0; player < _players; ++player) {
        VirtualPad& pad = _game.Pad(player);
        pad.ReleaseAll();
        pad.Move({-1, 0});
        pad.Press("Jump");
    }
}

void BossBot::Watch() {
    if (const Ref<BossBaseEntity> boss = Scenes::Find<BossBaseEntity>()) _watch.Step(*boss);
}

} // namespace playtest
