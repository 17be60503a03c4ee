/*
 * Decides once, on waking, whether the boss's flag has fired, and switches two lists of objects to
 * opposite states accordingly. When the fight is over it also hands the camera to the players, by
 * setting the target group's weights and then turning the camera brain on. That last step is
 * static and registered as a method, so it can also run on its own.
 */
#include "game/bosses/BossStageController.h"

#include <set>

#include "engine/camera/TargetGroup.h"
#include "engine/types/Type.h"
#include "game/core/input/PlayerInput.h"
#include "game/persistence/flags/EventManager.h"
#include "game/player/Player.h"
#include "game/space/camera/GameplayCamera.h"

namespace TVX {

REGISTER_TYPE(BossStageController);

void BossStageController::Describe(Type<BossStageController>& type) {
    type.Field("mEventToCheck", &BossStageController::mEventToCheck)
        .Field("mAllSceneObject_EnableIfBossFight", &BossStageController::mAllSceneObject_EnableIfBossFight)
        .Field("mAllSceneObject_DisableIfBossFight", &BossStageController::mAllSceneObject_DisableIfBossFight)
        .Method("SetCameraToFollowPlayer", [](BossStageController& /*stage*/) { SetCameraToFollowPlayer(); });
}

bool BossStageController::IsFightOn() const {
    const Ref<EventManager> events = EventManager::instance();
    // Without an event manager the fight counts as still to come. A count of 0 gives true, 1 or
    // more gives false.
    return !events || events->GetEventTimesFired(mEventToCheck) < 1;
}

void BossStageController::Awake() {
    const bool fight = IsFightOn();
    for (const Ref<SceneObject>& object : mAllSceneObject_EnableIfBossFight) {
        if (object) object->SetActive(fight);
    }
    // This list is handled second, so an object entered in both ends up as this one says.
    for (const Ref<SceneObject>& object : mAllSceneObject_DisableIfBossFight) {
        if (object) object->SetActive(!fight);
    }
    if (!fight) SetCameraToFollowPlayer();
}

void BossStageController::SetCameraToFollowPlayer() {
    const std::vector<Ref<PlayerInput>> inputs = Scenes::FindAll<PlayerInput>();
    const Ref<engine::TargetGroup> group = Scenes::Find<engine::TargetGroup>();
    const Ref<GameplayCamera> camera = GameplayCamera::FindInstance();
    if (inputs.empty() || !group || !camera) return;
    std::set<int> present;
    for (const Ref<PlayerInput>& input : inputs) {
        const int id = input->PlayerID();
        if (input->GetComponent<Player>() && id >= 0 && id < Count(group->members)) present.insert(id);
    }
    // A member's index is matched to a player ID: with three members and only player 1 present,
    // the weights become 0, 1, 0.
    for (size_t i = 0; i < group->members.size(); ++i) {
        group->members[i].weight = present.contains(static_cast<int>(i)) ? 1.0f : 0.0f;
    }
    camera->EnableCameraBrain(true);
}

} // namespace TVX
