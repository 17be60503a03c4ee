/*
 * Starts the storm's clip and scatters lightning bolts with their sound. BeginStorm plays the clip
 * on the Animator that Awake fetched, while PlayLightning draws the places to strike from the
 * listed points.
 */
#include "game/bosses/roveru/RoveruStorm.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/types/Type.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxManager.h"
#include "game/world/Hazard.h"

namespace TVX {

REGISTER_TYPE(RoveruStormController);

void RoveruStormController::Describe(Type<RoveruStormController>& type) {
    type.Field("_stormAnimation", &RoveruStormController::_stormAnimation)
        .Field("_lightningVFX", &RoveruStormController::_lightningVFX)
        .Field("_lightningSpawnPoints", &RoveruStormController::_lightningSpawnPoints)
        .Field("_lightningSFX", &RoveruStormController::_lightningSFX)
        .Method("BeginStorm", &RoveruStormController::BeginStorm)
        .Method("PlayLightning", &RoveruStormController::PlayLightning);
}

void RoveruStormController::Awake() {
    _animator = GetComponent<Animator>();
}

void RoveruStormController::Check() {
    // Without a clip there is nothing to play, so the Animator is asked for only when one is set.
    if (_stormAnimation && !GetComponent<Animator>())
        GetObject().Source().Fail("the storm plays its clip on an Animator of its own object");
    // A bolt that is only a picture strikes nobody.
    if (_lightningVFX && !_lightningVFX->Root().GetComponentInChildren<Hazard>(Inactive::Include))
        GetObject().Source().Fail("the storm's bolt needs a Hazard, or it hurts nobody");
}

void RoveruStormController::BeginStorm() {
    if (_stormAnimation && _animator) _animator->Play(_stormAnimation->Name());
}

// Each strike draws its point afresh, so a point can be hit twice in one call: three strikes on
// two points must repeat one. An empty slot in the list uses up its strike without a bolt.
void RoveruStormController::PlayLightning(int count) {
    if (!_lightningVFX) return;
    for (int strike = 0; strike < count && !_lightningSpawnPoints.empty(); ++strike) {
        const Ref<SceneObject>& point =
            _lightningSpawnPoints[static_cast<size_t>(Random.Range(0, Count(_lightningSpawnPoints)))];
        if (point) VfxManager::Get()->PlayInWorld(_lightningVFX, VfxManager::Flags::None, point->Position());
    }
    // Sounds once for each call, however many bolts fell.
    TVXAudio::PlayOneShot(_lightningSFX);
}

} // namespace TVX
