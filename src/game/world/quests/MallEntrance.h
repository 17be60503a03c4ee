#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"

namespace engine {
class Animator;
class Collider;
} // namespace engine

namespace TVX {

class Camera_LerpToPoint;
class Data_CharacterTickers;
class Door;
class Player;
class TVX_Event;

/// A group of squeaky floor tiles. A squeak sounds, shows and tells its listeners; within the reset time, a step on
/// any group only rumbles.
class Quest_MallEntrance_FloorTrigger : public Component {
public:
    static void Describe(Type<Quest_MallEntrance_FloorTrigger>& type);

    void Trigger(Player& player);
    /// A squeak happened within the last reset time, on any group.
    static bool Triggered() { return _triggered; }

    Event<> OnPlayerHitFloor;

private:
    void OnDestroy() override;

    Routine ClearLater();

    static inline bool _triggered = false;
    Ref<Template> collisionVFX;
    bool alwaysPlayVFX = false;
    float resetTimer = 1;
    EventPath _collisionSFX;
    bool _rumbleOnTrigger = true;
};

/// One tile: passes a player's step on to its group.
class Quest_MallEntrance_FloorOnTriggerEnter : public Component {
public:
    static void Describe(Type<Quest_MallEntrance_FloorOnTriggerEnter>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Quest_MallEntrance_FloorTrigger> _floorTrigger;
};

/// The guard dozing behind the squeaky floor. A squeak wakes him: he takes the players' control, barks, draws the
/// camera and throws them out through a door. Once the players have his keys he sleeps on.
class Quest_MallEntrance_SecurityGuard : public Component {
public:
    static void Describe(Type<Quest_MallEntrance_SecurityGuard>& type);

    void WakeUp();
    void StopPlayerInputShowPoint();
    /// The first call only takes the camera back to a player; the later ones give the input back.
    void ResetPlayerInput();
    void CanShowPoint();
    void RemoveKeys();

private:
    void Awake() override;
    void Check() override;

    Routine KillInput();
    Routine SayLine();
    Routine ThrowOut(float roll);

    Ref<Animator> _animator;
    Ref<Quest_MallEntrance_FloorTrigger> _floorTrigger;
    Ref<Door> _door;
    Ref<Camera_LerpToPoint> _cameraLerp;
    Ref<TVX_Event> _keysCollectedEvent;
    Ref<Data_CharacterTickers> _ticker;
    EventPath _guardLine;
    /// Real seconds.
    float _timeBeforeLine = 0.15f;
    float _timeBeforeKick = 2;
    Ref<TVX_Event> m_canShowPointEvent;
    Ref<TVX_Event> m_showPointEvent;
    SceneEvent m_onShowPoint;
    bool _firstReset = true;
};

/// Holds the floor for developers to find; it does nothing itself.
class DEBUG_Quest_MallEntrance_ToggleFloor : public Component {
public:
    static void Describe(Type<DEBUG_Quest_MallEntrance_ToggleFloor>& type);

private:
    Ref<SceneObject> _floor;
};

} // namespace TVX
