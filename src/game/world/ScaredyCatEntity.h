#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"
#include "game/space/entity/Entity.h"

namespace engine {
class Collider;
} // namespace engine

namespace TVX {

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

} // namespace TVX
