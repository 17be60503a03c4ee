/*
 * Keeps the hall in step with the fight's outcome: pillars whose flags have fired are hidden when
 * the stage wakes, and a dialogue swaps two sets of objects and then sends the players out. The
 * swap happens when the dialogue plays, the exit a set time after its last line ends. The two
 * parts share no state.
 */
#include "game/bosses/dezoda/DezodaStage.h"

#include "engine/types/Type.h"
#include "game/persistence/flags/EventManager.h"
#include "game/world/Door.h"

namespace TVX {

REGISTER_TYPE(DezodaSinglePillar);
REGISTER_TYPE(DezodaStageController, BossStageController);
REGISTER_TYPE(DezodaCutsceneChange);

void DezodaSinglePillar::Describe(Type<DezodaSinglePillar>& type) {
    type.Field("_MainObject", &DezodaSinglePillar::_MainObject);
}

void DezodaStageController::Describe(Type<DezodaStageController>& type) {
    type.Field("mEventToCheck_Pillar", &DezodaStageController::mEventToCheck_Pillar)
        .Field("mAllGamObject_Pillar", &DezodaStageController::mAllGamObject_Pillar);
}

void DezodaStageController::Awake() {
    BossStageController::Awake();
    const Ref<EventManager> events = EventManager::instance();
    if (!events) return;
    // Flags and pillars are paired by index, and the loop stops at the shorter list, so surplus
    // entries are ignored.
    for (size_t i = 0; i < mEventToCheck_Pillar.size() && i < mAllGamObject_Pillar.size(); ++i) {
        if (events->GetEventTimesFired(mEventToCheck_Pillar[i]) > 0 && mAllGamObject_Pillar[i])
            mAllGamObject_Pillar[i]->SetActive(false);
    }
}

void DezodaCutsceneChange::Describe(Type<DezodaCutsceneChange>& type) {
    type.Field("_AllToDisable", &DezodaCutsceneChange::_AllToDisable)
        .Field("_AllToEnable", &DezodaCutsceneChange::_AllToEnable)
        .Field("myDoor", &DezodaCutsceneChange::myDoor)
        .Field("_WaitTimeAfterDialogEnd", &DezodaCutsceneChange::_WaitTimeAfterDialogEnd)
        .Method("DialogIsPlaying", &DezodaCutsceneChange::DialogIsPlaying)
        .Method("OnCurrentDialogVOFinished_Callback", &DezodaCutsceneChange::OnCurrentDialogVOFinished_Callback);
}

void DezodaCutsceneChange::DialogIsPlaying() {
    for (const Ref<SceneObject>& object : _AllToDisable) {
        if (object) object->SetActive(false);
    }
    // Runs second, so an object in both lists ends up active.
    for (const Ref<SceneObject>& object : _AllToEnable) {
        if (object) object->SetActive(true);
    }
}

void DezodaCutsceneChange::OnCurrentDialogVOFinished_Callback() {
    // The last line's end may be reported more than once; the players leave once.
    if (std::exchange(_leaving, true)) return;
    StartRoutine(LeaveAfterWait());
}

Routine DezodaCutsceneChange::LeaveAfterWait() {
    // Suspends only this routine while the game goes on; the door is looked at after the wait, and
    // without one nobody is sent out.
    co_await Seconds(_WaitTimeAfterDialogEnd);
    if (myDoor) myDoor->ForcePlayerLeave(1, false);
}

} // namespace TVX
