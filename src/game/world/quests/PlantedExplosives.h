#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "game/core/Game.h"

namespace engine {
class Collider;
} // namespace engine

namespace TVX {

class Player;
class TVX_Event;
class UI_SceneTransitioner;

/// Charges that appear one by one around a building, each with smoke, and beep until they go off.
class Quest_PlantedExplosive : public Component {
public:
    static void Describe(Type<Quest_PlantedExplosive>& type);

    void ShowExplosives();
    void HideExplosives();
    void StopBeepSFX();

    bool Planted() const { return bPlanted; }
    const std::vector<EventInstance>& Beeps() const { return _beepEventInstances; }

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { StopBeepSFX(); }

    Routine Plant();
    void StartBeep();
    /// The beeps fall silent while the game is paused, faded out or has nobody alive.
    bool ShouldBeSilent() const;

    std::vector<Ref<SceneObject>> _explosives;
    float _timeBetweenPlants = 0.5f;
    EventPath _plantSFX;
    EventPath _beepSFX;
    bool _separateExplosiveSFX = false;
    bool _combinedExplosivesSFX = false;
    Ref<Template> _smokeVFX;
    std::vector<EventInstance> _beepEventInstances;
    Ref<TVX_Event> _explosionEvent;
    Ref<UI_SceneTransitioner> _transitioner;
    bool bPlanted = false;
};

/// The blast zone: once every living player stands in it, the scene freezes, the charges go off, the explosion is
/// recorded, and control comes back.
class Quest_ExplosionTrigger : public Component {
public:
    static void Describe(Type<Quest_ExplosionTrigger>& type);

    void StartExplosionSequence();
    void DelayExplosionSequence() { _delayExplosionSequence = true; }
    void SetAllCollidersEnabled(bool value);

    bool Triggered() const { return _Tiggered; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Update() override;

    bool EveryoneInside() const;
    Routine ExplosionSequence();
    void Freeze(bool frozen);
    void PlayTimes(const EventPath& sound, int times) const;

    bool _delayExplosionSequence = false;
    Ref<SceneObject> _aiObject;
    Ref<Quest_PlantedExplosive> _plantedExplosives;
    Ref<Template> _explosionVFX;
    float _cameraShakeTime = 1;
    float _cameShakeIntensity = 0.3f;
    float _returnPlayerInputTime = 1.5f;
    bool _separateBeepSFX = false;
    bool _combinedBeepSFX = false;
    bool _combinedExplosionSFX = false;
    EventPath _beepSFX;
    EventPath _explosionSFX;
    EventPath _ringSFX;
    Ref<TVX_Event> _eventOnExplosion;
    std::vector<Ref<Collider>> _playerColliders;
    std::vector<Ref<Player>> _listPlayer;
    bool _Tiggered = false;
};

} // namespace TVX
