/*
 * Spawns chasing hazards from random templates at the child spawn points gathered in Awake, and
 * starts each one in its first state. The list of living objects is static, so the hazards of one
 * manager use up room for the others, while _lstCurrentlySpawned holds this manager's own.
 * SpawnOnAllPosition goes through Spawn for each point; RemoveFromList is the way back out of the
 * manager's own list. Listeners follow both directions through OnSpawn and OnRemove.
 */
#include "game/enemies/hazards/FloatingChasingObjectManager.h"

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/enemies/hazards/GroundChasingSteeringEntity.h"
#include "game/space/audio/SoundEmitters.h"

namespace TVX {

REGISTER_TYPE(FloatingChasingObjectSpawnPoints);

void FloatingChasingObjectSpawnPoints::Describe(Type<FloatingChasingObjectSpawnPoints>& type) {
    type.Field("mWhichToTarget", &FloatingChasingObjectSpawnPoints::mWhichToTarget);
}

REGISTER_TYPE(FloatingChasingObjectManager);

void FloatingChasingObjectManager::Describe(Type<FloatingChasingObjectManager>& type) {
    using Manager = FloatingChasingObjectManager;
    type.Field("_spawnableObjects", &Manager::_spawnableObjects)
        .Field("_maximumObjects", &Manager::_maximumObjects)
        .Field("_HowToStart", &Manager::_HowToStart);
    type.Method("SpawnOnAllPosition", &Manager::SpawnOnAllPosition).Method("DestroyAllProjectiles", [](Manager&) {
        DestroyAllProjectiles();
    });
}

void FloatingChasingObjectManager::Awake() {
    _AllSpawnPoints = GetComponentsInChildren<FloatingChasingObjectSpawnPoints>();
    _SoundForChasing = Scenes::Find<SoundEnableOnAndOffWhenGroundChasingExist>();
}

void FloatingChasingObjectManager::Check() {
    if (_spawnableObjects.empty()) GetObject().Source().Fail("a hazard manager needs a hazard to spawn");
    for (const Ref<Template>& hazard : _spawnableObjects) {
        // An empty slot passes this check; when Spawn draws one, that point simply gets no hazard.
        if (hazard && !hazard->Root().GetComponent<FloatingChasingEntity>()) {
            GetObject().Source().Fail("every spawnable object is a chasing hazard");
        }
    }
}

void FloatingChasingObjectManager::SpawnOnAllPosition() {
    for (const Ref<FloatingChasingObjectSpawnPoints>& point : _AllSpawnPoints) {
        if (point) Spawn(*point);
    }
    // Fires once per call, not once per hazard, and even when the limit kept every point empty.
    OnSpawn.Invoke();
}

void FloatingChasingObjectManager::Spawn(const FloatingChasingObjectSpawnPoints& point) {
    const Vec3 position = _HowToStart == HowToStart::SpawnAtSpawnPoints ? point.Position() : Position();
    // Destroyed objects read as null, so they are dropped before the count below; otherwise dead
    // hazards would go on filling the limit.
    std::erase(_currentObjects, nullptr);
    if (_spawnableObjects.empty()) return Log::Error("{} has nothing to spawn", Name());
    const Ref<Template> chosen = _spawnableObjects[Random.Range(0, Count(_spawnableObjects))];
    // The shared count is held against this manager's own maximum: with a maximum of 6 and 5 alive
    // anywhere, the first point gets a hazard and the later ones get none.
    if (Count(_currentObjects) >= _maximumObjects || !chosen) return;

    const Ref<SceneObject> object = Instantiate(chosen, position);
    _currentObjects.push_back(object);
    const Ref<FloatingChasingEntity> hazard = object->GetComponent<FloatingChasingEntity>();
    hazard->CallAwake();
    hazard->SetSpawnBy(*this);
    // Manager and target choice are set before the first state, since both possible first states
    // call FindTarget on entry.
    hazard->mWhichToTarget = point.mWhichToTarget;
    _lstCurrentlySpawned.push_back(hazard);

    if (const Ref<GroundChasingSteeringEntity> ground = hazard.As<GroundChasingSteeringEntity>()) {
        ground->ChangeState<FCO_GroundChasingAndSteering_Starting>();
        // The wind-up does not read this point; the glide after it does. A hazard made at its
        // spawn point therefore has no distance to glide, while one made at the manager travels
        // from there.
        ground->_vec3SpawnPoint = point.Position();
        if (_SoundForChasing && _SoundForChasing->_className == ground->ClassName)
            _SoundForChasing->EnableSound(*object);
    } else {
        hazard->ChangeState<FCO_MoveToTarget>();
    }
}

void FloatingChasingObjectManager::DestroyAllProjectiles() {
    for (const Ref<SceneObject>& hazard : _currentObjects) {
        // Entries stay in the list here and are cleared by the next Spawn. Inactive hazards are
        // left alone.
        if (hazard && hazard->ActiveInHierarchy()) hazard->Destroy();
    }
}

void FloatingChasingObjectManager::RemoveFromList(FloatingChasingEntity& hazard) {
    // The dying hazard already reads as empty, so it is known by its id.
    const auto listed = std::ranges::find_if(_lstCurrentlySpawned, [&](const Ref<FloatingChasingEntity>& entry) {
        return entry.Id() == hazard.Object::Id();
    });
    if (listed == _lstCurrentlySpawned.end()) {
        return Log::Warning("FloatingChasingObjectManager: This cannot be removed. {}", hazard.Name());
    }
    _lstCurrentlySpawned.erase(listed);
    // Runs after the erase, so a listener that asks GetObjectCount already sees the lower number,
    // such as 2 after one of 3 has gone.
    OnRemove.Invoke();
}

} // namespace TVX
