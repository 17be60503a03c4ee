#pragma once

#include <vector>

#include "game/core/Game.h"
#include "game/world/Door.h"

namespace TVX {

class Data_DialogScript;
class UI_PortraitDialogSystem;

/// The end of a timeline cutscene: once the scene turns `bPlayPortrait` on, player one's character's conversation
/// plays over the running scene, and then the players go on to the next room. It plays once.
class TimelineFinish : public Component {
public:
    static void Describe(Type<TimelineFinish>& type);

    bool HasStartedPortrait() const { return bHaveStartedPortrait; }

private:
    void Update() override;
    void OnDestroy() override;
    void Check() override;

    void OnPortraitsEnded();

    /// One for each lead, in their order.
    std::vector<Ref<Data_DialogScript>> scripts;
    DoorData mDoorData;
    bool bPlayPortrait = false;

    bool bHaveStartedPortrait = false;
    Ref<UI_PortraitDialogSystem> _portraitSystem;
};

} // namespace TVX
