#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "game/core/Game.h"

namespace engine {
class AnimationClip;
class Animator;
} // namespace engine

namespace TVX {

/// Plays the storm that Roveru's last phase raises; the storm's clip calls down the lightning.
class RoveruStormController : public Component {
public:
    static void Describe(Type<RoveruStormController>& type);

    void BeginStorm();
    void PlayLightning(int count);
    Ref<Animator> animator() const { return _animator; }
    void Check() override;

    Ref<AnimationClip> _stormAnimation;
    Ref<Template> _lightningVFX;
    std::vector<Ref<SceneObject>> _lightningSpawnPoints;
    EventPath _lightningSFX;

private:
    void Awake() override;

    Ref<Animator> _animator;
};

} // namespace TVX
