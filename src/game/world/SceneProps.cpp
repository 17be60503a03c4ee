/*
 * Holds the behaviour of four small scene components that share no state. Two act when a wired
 * call reaches them, one moving its object and one taking money; one runs on frame time and sets
 * an animation trigger after random waits; and one answers a player's touch, with a recorded
 * moment keeping it from answering again.
 */
#include "game/world/SceneProps.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/core/PlayerCharacters.h"
#include "game/persistence/flags/TVX_Moments.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/player/Player.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {
REGISTER_TYPE(MoveTransform);
REGISTER_TYPE(RandomAnimationTimer);
REGISTER_TYPE(ScaredyCatEntity, Entity);
REGISTER_TYPE(RemoveMoneyFromPlayers);

void MoveTransform::Describe(Type<MoveTransform>& type) {
    type.Field("MoveToPosition", &MoveTransform::MoveToPosition)
        .Method("MoveTransformHere", &MoveTransform::MoveTransformHere);
}

void MoveTransform::MoveTransformHere() {
    // Local space: moving the parent moves the destination too.
    GetObject().SetLocalPosition(MoveToPosition);
}

void RandomAnimationTimer::Describe(Type<RandomAnimationTimer>& type) {
    type.Field("_animator", &RandomAnimationTimer::_animator)
        .Field("_triggerName", &RandomAnimationTimer::_triggerName)
        .Field("_idleTimeRange", &RandomAnimationTimer::_idleTimeRange);
}

void RandomAnimationTimer::Start() {
    // The first wait must be drawn before Update runs; left at its initial 0, it would let the
    // trigger fire on the very first frame.
    DrawTime();
}

void RandomAnimationTimer::DrawTime() {
    _randomTime = Random.Range(_idleTimeRange.x, _idleTimeRange.y);
}

void RandomAnimationTimer::Update() {
    _idleTimer += Time::DeltaTime();
    if (_idleTimer < _randomTime) return;
    // Without an animator the timer still runs and redraws, only silently.
    if (_animator) _animator->SetTrigger(_triggerName);
    _idleTimer = 0;
    DrawTime();
}

void ScaredyCatEntity::Describe(Type<ScaredyCatEntity>& type) {
    type.Field("_collectVFX", &ScaredyCatEntity::_collectVFX)
        .Field("_collectSFX", &ScaredyCatEntity::_collectSFX)
        .Field("OnPlayerTouched", &ScaredyCatEntity::OnPlayerTouched);
}

void ScaredyCatEntity::OnTriggerEnter(Collider& other) {
    // Other bodies leave no record, so they cannot use up the one reaction.
    if (!other.GetObject().GetComponent<Player>() || TVX_Moments::HasMomentHappened(GetObject())) return;
    TVX_Moments::RecordMoment(GetObject());
    OnPlayerTouched.Invoke();
    TVXAudio::PlayOneShot(_collectSFX, GetObject().Position());
    if (_collectVFX) VfxManager::Get()->PlayInWorld(_collectVFX, VfxManager::Flags::NoAutoKill, GetObject().Position());
}

void RemoveMoneyFromPlayers::Describe(Type<RemoveMoneyFromPlayers>& type) {
    type.Field("_amountToRemove", &RemoveMoneyFromPlayers::_amountToRemove)
        .Method("RemoveMoney", &RemoveMoneyFromPlayers::RemoveMoney);
}

void RemoveMoneyFromPlayers::RemoveMoney() {
    const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance();
    if (!inventory) return;
    // The amount applies per character: 10 takes up to 40 in all from the four.
    for (const PlayerCharacters character : kAllCharacters) inventory->TakeMonies(character, _amountToRemove);
}

} // namespace TVX
