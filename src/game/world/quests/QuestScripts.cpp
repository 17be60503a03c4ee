/*
 * Holds small scene scripts that other scene objects drive, through methods registered by name or
 * through trigger callbacks. The outro is the longest: it waits, plays a clip and sound, then
 * waits out the clip before it lets the fight go, tells its listeners and hides itself. The others
 * are single steps: waking enemies after a delay, playing particles, swapping a sprite, showing a
 * hint and reporting a player's entry. They share no state with each other.
 */
#include "game/world/quests/QuestScripts.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/player/Player.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
REGISTER_TYPE(Quest_NPC_Outro);
REGISTER_TYPE(Quest_FreezerCheerleaders);
REGISTER_TYPE(Quest_Laser_Grid);
REGISTER_TYPE(Quest_BackgroundSpriteSwap);
REGISTER_TYPE(Quest_PlayerInRange);
REGISTER_TYPE(Quest_Zombie_CarCrusher_Walls);

namespace {
constexpr float kFreezerWake = 1;

/// The player that the collider belongs to, on its object or above.
Ref<Player> PlayerOf(const Collider& other) {
    return other.GetObject().GetComponentInParent<Player>();
}
} // namespace

void Quest_NPC_Outro::Describe(Type<Quest_NPC_Outro>& type) {
    type.Field("_animator", &Quest_NPC_Outro::_animator)
        .Field("_outroClip", &Quest_NPC_Outro::_outroClip)
        .Field("_animationLayer", &Quest_NPC_Outro::_animationLayer)
        .Field("_lockInput", &Quest_NPC_Outro::_lockInput)
        .Field("_outroSoundClip", &Quest_NPC_Outro::_outroSoundClip)
        .Field("_outroDelayTime", &Quest_NPC_Outro::_outroDelayTime)
        .Field("onOutroFinished", &Quest_NPC_Outro::onOutroFinished)
        .Method("PlayOutro", &Quest_NPC_Outro::PlayOutro);
}

void Quest_NPC_Outro::HoldFight(bool held) {
    if (const Ref<CombatEnitityMainManager> fighters = CombatEnitityMainManager::GetInstance(false))
        fighters->HoldFight(held);
}

// The fight is held at once, before the delay. With a delay of 1 second and a clip of 2, it stays
// held for about 3 seconds.
void Quest_NPC_Outro::PlayOutro() {
    if (_lockInput) HoldFight(true);
    StartRoutine(Outro());
}

// Both ways out hand over to FinishAfter, so the release, the listeners and the hiding happen the
// same way with or without an animation.
Routine Quest_NPC_Outro::Outro() {
    co_await Seconds(_outroDelayTime);
    Log::Info("Playing Outro");
    if (!_animator || !_outroClip) {
        // Without a clip there is nothing to wait for, and the fight must not stay held.
        StartRoutine(FinishAfter(0));
        co_return;
    }
    _animator->Play(_outroClip->Name(), _animationLayer);
    TVXAudio::PlayOneShot(_outroSoundClip, GetObject().Position());
    StartRoutine(FinishAfter(_outroClip->Length()));
}

Routine Quest_NPC_Outro::FinishAfter(float seconds) {
    co_await Seconds(seconds);
    // Released before the listeners are told, so whatever they start finds the fight running
    // again. The same flag guards the hold in PlayOutro, which keeps the two calls paired.
    if (_lockInput) HoldFight(false);
    onOutroFinished.Invoke();
    // Last, since leaving the hierarchy ends this routine.
    GetObject().SetActive(false);
}

void Quest_FreezerCheerleaders::Describe(Type<Quest_FreezerCheerleaders>& type) {
    type.Field("_cheerleaders", &Quest_FreezerCheerleaders::_cheerleaders)
        .Method("StartFreezerSequence", &Quest_FreezerCheerleaders::StartFreezerSequence);
}

void Quest_FreezerCheerleaders::StartFreezerSequence() {
    StartRoutine(WakeLater());
}

// Entries are tested after the wait, so an enemy that is gone by then is passed over.
Routine Quest_FreezerCheerleaders::WakeLater() {
    co_await RealSeconds(kFreezerWake);
    for (const Ref<EnemyEnitity>& enemy : _cheerleaders) {
        if (enemy) enemy->TransitionToActiveIdle();
    }
}

void Quest_Laser_Grid::Describe(Type<Quest_Laser_Grid>& type) {
    type.Field("laserWalls", &Quest_Laser_Grid::laserWalls)
        .Method("PlayWallParticles", &Quest_Laser_Grid::PlayWallParticles);
}

// An index outside the list, or an empty entry, is ignored without a message, unlike in
// SetSpriteToIdx.
void Quest_Laser_Grid::PlayWallParticles(int index) {
    if (index < 0 || index >= static_cast<int>(laserWalls.size())) return;
    const Ref<SceneObject>& wall = laserWalls[static_cast<size_t>(index)];
    if (!wall) return;
    for (const Ref<ParticleSystem>& particles : wall->GetComponentsInChildren<ParticleSystem>()) {
        // The search above already returns the nested particle systems, so letting each one start
        // its children too would play those more than once.
        particles->Play(Children::Skip);
    }
}

void Quest_BackgroundSpriteSwap::Describe(Type<Quest_BackgroundSpriteSwap>& type) {
    type.Field("_spriteRenderer", &Quest_BackgroundSpriteSwap::_spriteRenderer)
        .Field("_sprites", &Quest_BackgroundSpriteSwap::_sprites)
        .Method("SetSpriteToIdx", &Quest_BackgroundSpriteSwap::SetSpriteToIdx);
}

// With three sprites, 0 to 2 are accepted. Any other index is logged and the current picture
// stays; a missing renderer is passed over silently.
void Quest_BackgroundSpriteSwap::SetSpriteToIdx(int spriteIndex) {
    if (spriteIndex < 0 || spriteIndex >= static_cast<int>(_sprites.size())) {
        Log::Error("Sprite Index {} is not a valid index! Sprites Count: {}", spriteIndex, _sprites.size());
        return;
    }
    if (_spriteRenderer) _spriteRenderer->sprite = _sprites[static_cast<size_t>(spriteIndex)];
}

void Quest_PlayerInRange::Describe(Type<Quest_PlayerInRange>& type) {
    type.Field("_interactSprite", &Quest_PlayerInRange::_interactSprite);
}

// Switches the whole object that carries the sprite, so anything else on that object goes on and
// off with it.
void Quest_PlayerInRange::Show(bool shown) const {
    if (_interactSprite) _interactSprite->GetObject().SetActive(shown);
}

void Quest_PlayerInRange::OnTriggerEnter(Collider& other) {
    if (PlayerOf(other)) Show(true);
}

void Quest_PlayerInRange::OnTriggerStay(Collider& other) {
    Show(PlayerOf(other) != nullptr);
}

void Quest_PlayerInRange::OnTriggerExit(Collider& other) {
    if (PlayerOf(other)) Show(false);
}

void Quest_Zombie_CarCrusher_Walls::Describe(Type<Quest_Zombie_CarCrusher_Walls>& type) {
    type.Field("_triggerCollider", &Quest_Zombie_CarCrusher_Walls::_triggerCollider)
        .Field("_onTriggerEnterEvent", &Quest_Zombie_CarCrusher_Walls::_onTriggerEnterEvent)
        .Method("StartCrushing", &Quest_Zombie_CarCrusher_Walls::StartCrushing);
}

// Looks only at the collider's own object, not above it as PlayerOf does, so a player's child
// collider does not count. The event fires on each such entry until StartCrushing turns the
// trigger off.
void Quest_Zombie_CarCrusher_Walls::OnTriggerEnter(Collider& other) {
    if (other.GetObject().GetComponent<Player>()) _onTriggerEnterEvent.Invoke();
}

// Only closes the trigger; the movement of the walls is left to the listeners of the event.
void Quest_Zombie_CarCrusher_Walls::StartCrushing() {
    if (_triggerCollider) _triggerCollider->SetEnabled(false);
}

} // namespace TVX
