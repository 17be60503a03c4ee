#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"

namespace engine {
class Animator;
class AnimationClip;
class BoxCollider;
class Collider;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace TwoP5 {
class SpriteComponent;
} // namespace TwoP5

namespace TVX {
using TwoP5::SpriteComponent;

class EnemyEnitity;

/// A character plays an exit animation and leaves, the fight optionally held still meanwhile.
class Quest_NPC_Outro : public Component {
public:
    static void Describe(Type<Quest_NPC_Outro>& type);

    void PlayOutro();

private:
    Routine Outro();
    Routine FinishAfter(float seconds);
    static void HoldFight(bool held);

    Ref<Animator> _animator;
    Ref<AnimationClip> _outroClip;
    int _animationLayer = 0;
    bool _lockInput = false;
    EventPath _outroSoundClip;
    float _outroDelayTime = 0;
    SceneEvent onOutroFinished;
};

/// Enemies waiting in place in the freezer, woken a second after the call, even in a pause.
class Quest_FreezerCheerleaders : public Component {
public:
    static void Describe(Type<Quest_FreezerCheerleaders>& type);

    void StartFreezerSequence();

private:
    Routine WakeLater();

    std::vector<Ref<EnemyEnitity>> _cheerleaders;
};

/// One wall of a laser grid plays its beams.
class Quest_Laser_Grid : public Component {
public:
    static void Describe(Type<Quest_Laser_Grid>& type);

    void PlayWallParticles(int index);

private:
    std::vector<Ref<SceneObject>> laserWalls;
};

/// Switches a background picture to one of a list.
class Quest_BackgroundSpriteSwap : public Component {
public:
    static void Describe(Type<Quest_BackgroundSpriteSwap>& type);

    void SetSpriteToIdx(int spriteIndex);

private:
    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<Ref<Sprite>> _sprites;
};

/// Shows a hint while a player is near.
class Quest_PlayerInRange : public Component {
public:
    static void Describe(Type<Quest_PlayerInRange>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Show(bool shown) const;

    Ref<SpriteComponent> _interactSprite;
};

/// A player walking in starts the car crusher's walls.
class Quest_Zombie_CarCrusher_Walls : public Component {
public:
    static void Describe(Type<Quest_Zombie_CarCrusher_Walls>& type);

    /// Later walk-ins no longer start anything.
    void StartCrushing();

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<BoxCollider> _triggerCollider;
    SceneEvent _onTriggerEnterEvent;
};

} // namespace TVX
