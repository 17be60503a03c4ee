#pragma once

#include "game/core/PlayerCharacters.h"
#include "game/core/Singleton.h"

namespace TVX {

/// One player's meters, money and recruit.
class UI_HUD_Player : public Component {
public:
    void PlayMoneyDefeatVFX() {} // UNBUILT
    /// The recruit state it last showed, as `PlayerRecruit::RecruitState`.
    int _lastRecruitState = 0; // UNBUILT
};

/// The two player HUDs and the boss bar.
class UI_HUDManager : public Singleton<UI_HUDManager> {
public:
    void SetActivePlayerHud() {}                                             // UNBUILT
    void UpdatePlayerHUD() {}                                                // UNBUILT
    void SetPlayerHUDData(int /*player*/, PlayerCharacters /*character*/) {} // UNBUILT
    Ref<UI_HUD_Player> GetPlayerHud(int /*id*/) const { return nullptr; }    // UNBUILT
    void SetPlayerHUDPortraitsDefault() {}                                   // UNBUILT
    void SetChattyIdle(PlayerCharacters /*character*/) {}                    // UNBUILT
    void AnimateChattyPortrait(PlayerCharacters /*character*/) {}            // UNBUILT
    void SetHUDDefaultKeepup() {}                                            // UNBUILT
};

} // namespace TVX
