#pragma once

#include <vector>

#include "game/bosses/BossStageController.h"

namespace TVX {

class Door;
class TVX_Event;

/// Marks a collider as a pillar that Dezoda's charge breaks.
class DezodaSinglePillar : public Component {
public:
    static void Describe(Type<DezodaSinglePillar>& type);

    /// The whole pillar: breaking it switches this off.
    Ref<SceneObject> MainObject() const { return _MainObject; }

private:
    Ref<SceneObject> _MainObject;
};

/// The sports hall: its fight layout, and the pillars broken in an earlier win left broken.
class DezodaStageController : public BossStageController {
public:
    static void Describe(Type<DezodaStageController>& type);

private:
    void Awake() override;

    std::vector<Ref<TVX_Event>> mEventToCheck_Pillar;
    std::vector<Ref<SceneObject>> mAllGamObject_Pillar;
};

/// After the closing conversation, changes the scenery and takes the players out through a door.
class DezodaCutsceneChange : public Component {
public:
    static void Describe(Type<DezodaCutsceneChange>& type);

    void DialogIsPlaying();
    void OnCurrentDialogVOFinished_Callback();

private:
    Routine LeaveAfterWait();

    std::vector<Ref<SceneObject>> _AllToDisable;
    std::vector<Ref<SceneObject>> _AllToEnable;
    Ref<Door> myDoor;
    float _WaitTimeAfterDialogEnd = 3;
    bool _leaving = false;
};

} // namespace TVX
