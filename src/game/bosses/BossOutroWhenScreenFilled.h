#pragma once

#include "game/core/Game.h"

namespace TVX {

class BossBaseEntity;

/// Stages a fight's outro: once the announcer's wipe covers the screen, players, boss and camera move to their marks,
/// the other enemies go, and everybody keeps facing each other.
class BossOutroWhenScreenFilled : public Component {
public:
    static void Describe(Type<BossOutroWhenScreenFilled>& type);

    void OnOutroScreenFilledUpCallback();

private:
    void Start() override;
    void OnDestroy() override;

    Routine CoWaitTilReady();
    Routine ForceFacing();

    Ref<SceneObject> _transformPlayer1;
    Ref<SceneObject> _transformPlayer2;
    Ref<SceneObject> _transformBoss;
    Ref<SceneObject> _transformCamera;
    Ref<BossBaseEntity> _BossEntity;
    float _waitTime = 0.1f;
};

} // namespace TVX
