#pragma once

#include <vector>

#include "game/core/Game.h"

namespace TVX {

class TVX_Event;

/// Lays a boss room out for the fight, or for after it once the boss's flag has fired in this save slot.
class BossStageController : public Component {
public:
    static void Describe(Type<BossStageController>& type);

    /// Weights the camera on the players who are present, and not on the boss.
    static void SetCameraToFollowPlayer();
    bool IsFightOn() const;

protected:
    void Awake() override;

private:
    Ref<TVX_Event> mEventToCheck;
    std::vector<Ref<SceneObject>> mAllSceneObject_EnableIfBossFight;
    std::vector<Ref<SceneObject>> mAllSceneObject_DisableIfBossFight;
};

} // namespace TVX
