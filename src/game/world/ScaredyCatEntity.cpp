/*
 * A player's touch is checked against the moment recorded for this object; the first one records
 * it, makes the wired calls, then plays sound and effect.
 */
#include "game/world/ScaredyCatEntity.h"

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/persistence/flags/TVX_Moments.h"
#include "game/player/Player.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {

REGISTER_TYPE(ScaredyCatEntity, Entity);

void ScaredyCatEntity::Describe(Type<ScaredyCatEntity>& type) {
    type.Field("_collectVFX", &ScaredyCatEntity::_collectVFX)
        .Field("_collectSFX", &ScaredyCatEntity::_collectSFX)
        .Field("OnPlayerTouched", &ScaredyCatEntity::OnPlayerTouched);
}

void ScaredyCatEntity::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().GetComponent<Player>() || TVX_Moments::HasMomentHappened(GetObject())) return;
    // Recorded before anything reacts, so a second touch set off by the wired calls already finds
    // the moment and stops.
    TVX_Moments::RecordMoment(GetObject());
    OnPlayerTouched.Invoke();
    TVXAudio::PlayOneShot(_collectSFX, GetObject().Position());
    if (_collectVFX) VfxManager::Get()->PlayInWorld(_collectVFX, VfxManager::Flags::NoAutoKill, GetObject().Position());
}

} // namespace TVX
