/*
 * Waits frame by frame for bPlayPortrait, then plays the conversation of player one's character on
 * the shared portrait system and changes the room when it ends. Check reports bad scene data,
 * Update subscribes to the end and starts the conversation, and OnPortraitsEnded unsubscribes and
 * hands mDoorData to RoomSwitch.
 */
#include "game/hud/TimelineFinish.h"

#include <algorithm>

#include "engine/animation/TimelinePlayer.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/types/Type.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/dialog/Data_DialogScript.h"
#include "game/player/RoomSwitch.h"

namespace TVX {

REGISTER_TYPE(TimelineFinish);

void TimelineFinish::Describe(Type<TimelineFinish>& type) {
    type.Field("scripts", &TimelineFinish::scripts)
        .Field("mDoorData", &TimelineFinish::mDoorData)
        .Field("bPlayPortrait", &TimelineFinish::bPlayPortrait);
}

void TimelineFinish::Check() {
    if (!GetComponent<engine::TimelinePlayer>())
        GetObject().Source().Fail("a TimelineFinish ends the TimelinePlayer beside it");
    if (scripts.size() != kAllCharacters.size()) GetObject().Source().Fail("scripts needs four, one for each lead");
    // Bounded by the shorter length, so a list of the wrong size is never read past its end.
    for (size_t i = 0; i < std::min(scripts.size(), kAllCharacters.size()); ++i) {
        if (scripts[i] && scripts[i]->CharacterLead != kAllCharacters[i]) {
            GetObject().Source().Fail(FormatText("scripts entry {0}, '{1}', must be {2}'s", i, scripts[i]->Name(),
                                                 EnumName(kAllCharacters[i])));
        }
    }
    if (mDoorData.ToScene.empty()) GetObject().Source().Fail("mDoorData must name the room that the cutscene leads to");
}

void TimelineFinish::Update() {
    if (bHaveStartedPortrait || !bPlayPortrait) return;
    const Ref<UI_PortraitDialogSystem> portraits = UI_DialogSystem::Portraits();
    if (!portraits) return;
    // Set only once the portrait system is found, so a frame without one is simply tried again on
    // the next.
    bHaveStartedPortrait = true;
    _portraitSystem = portraits;
    const auto lead = static_cast<size_t>(GlobalSettings::instance()->Player0Character());
    // A lead beyond the list gives no script.
    portraits->CurrentScript = lead < scripts.size() ? scripts[lead] : nullptr;
    // Heard before the start: a conversation with nothing to play ends at once, and the players must still go on.
    portraits->OnPortraitsEnded.Add(this, &TimelineFinish::OnPortraitsEnded);
    portraits->PlayPortraits(false);
}

void TimelineFinish::OnDestroy() {
    if (_portraitSystem) _portraitSystem->OnPortraitsEnded.RemoveAll(this);
}

void TimelineFinish::OnPortraitsEnded() {
    // Later conversations on the same system must not change the room again.
    _portraitSystem->OnPortraitsEnded.RemoveAll(this);
    RoomSwitch::instance()->ChangeRoom(mDoorData, -1, false);
}

} // namespace TVX
