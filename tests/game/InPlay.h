#pragma once

#include <string_view>

#include "engine/scene/Scenes.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/GameState.h"
#include "playtest/Playtest.h"

namespace playtest {

/// From a cold boot to the main menu, with every service running, and player one's character chosen.
inline void BootToTheMainMenu(Playtest& game, TVX::PlayerCharacters one = TVX::PlayerCharacters::Ridoze) {
    game.AwaitMainMenu();
    // The loader is slow to notice that the interface has arrived.
    game.RunSeconds(0.1f);
    TVX::GlobalSettings::instance()->SetPlayerCharacter(0, one);
}

/// Into that room, with play running.
inline void EnterInPlay(Playtest& game, std::string_view scene) {
    game.EnterScene(scene);
    // The main menu leaves the game paused; character select would set it playing on the way in.
    TVX::GameState::CurrentState = TVX::GameStates::Playing;
}

/// Clears the room's weapons, which a bot goes for first and a knocked-down foe may land on.
inline void PutWeaponsAway() {
    for (const Ref<TVX::PickupObject>& object : Scenes::FindAll<TVX::PickupObject>()) object->GetObject().DestroyNow();
}

} // namespace playtest
