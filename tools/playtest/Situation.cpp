#include "playtest/Situation.h"

#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/hud/UI_ItemPickup.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/menus/UI_TutorialSlideIn.h"
#include "game/persistence/flags/ActTracker.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/map/MapDataManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"

namespace playtest {

using namespace engine;
using namespace TVX;

bool Settled() {
    const Ref<SceneLoader> loader = SceneLoader::FindInstance();
    const Ref<RoomSwitch> rooms = RoomSwitch::FindInstance();
    return !(loader && loader->_isSceneLoading) && !(rooms && rooms->IsChangingRoom());
}

bool InPlay() {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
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
            if (!icon.Icon || !icon.ShowingIcon) continue;
            const std::string name = ToLowerAscii(icon.Icon->Name());
            if (Contains(name, "exclamation")) exclaimed.insert(room.SceneName);
            if (Contains(name, "question")) questioned.insert(room.SceneName);
        }
    }
    return exclaimed.empty() ? questioned : exclaimed;
}

Ref<BossBaseEntity> BossStanding() {
    const Ref<BossBaseEntity> boss = Scenes::Find<BossBaseEntity>();
    if (!boss || !boss->IsActiveAndEnabled()) return nullptr;
    const Ref<EventManager> events = EventManager::instance();
    const bool beaten = boss->_TVXEvent_OnDeath && events && events->GetEventTimesFired(boss->_TVXEvent_OnDeath) > 0;
    return beaten ? nullptr : boss;
}

} // namespace playtest
