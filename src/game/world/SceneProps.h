#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"
#include "game/space/entity/Entity.h"

namespace engine {
class Animator;
class Collider;
} // namespace engine

namespace TVX {

/// Jumps its object to an authored place when wired to.
class MoveTransform : public Component {
public:
    static void Describe(Type<MoveTransform>& type);

    void MoveTransformHere();

private:
    Vec3 MoveToPosition;
};

/// Fires an animation trigger at random intervals, so that idle scenery fidgets unevenly.
class RandomAnimationTimer : public Component {
public:
    static void Describe(Type<RandomAnimationTimer>& type);

private:
    void Start() override;
    void Update() override;
    void DrawTime();

    Ref<Animator> _animator;
    std::string _triggerName;
    /// Least and most seconds.
    Vec2 _idleTimeRange;
    float _randomTime = 0;
    float _idleTimer = 0;
};

/// A critter to be found, which reacts once per save slot when a player touches it.
class ScaredyCatEntity : public Entity {
public:
    static void Describe(Type<ScaredyCatEntity>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Template> _collectVFX;
    EventPath _collectSFX;
    SceneEvent OnPlayerTouched;
};

/// Takes a sum from each of the four characters' money, played or not.
class RemoveMoneyFromPlayers : public Component {
public:
    static void Describe(Type<RemoveMoneyFromPlayers>& type);

    void RemoveMoney();

private:
    float _amountToRemove = 10;
};

} // namespace TVX
