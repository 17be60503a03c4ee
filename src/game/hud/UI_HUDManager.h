#pragma once

#include "game/core/PlayerCharacters.h"
#include "game/core/Singleton.h"

namespace TVX {

/// The two player HUDs and the boss bar.
class UI_HUDManager : public Singleton<UI_HUDManager> {
public:
    void SetPlayerHUDPortraitsDefault() {}                        // UNBUILT
    void SetChattyIdle(PlayerCharacters /*character*/) {}         // UNBUILT
    void AnimateChattyPortrait(PlayerCharacters /*character*/) {} // UNBUILT
    void SetHUDDefaultKeepup() {}                                 // UNBUILT
};

} // namespace TVX
