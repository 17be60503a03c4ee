/*
 * A looping routine wakes at a fixed interval and adds at most one zombie each time, as long as
 * the registry does not list too many enemies. The loop has no end of its own and runs until the
 * routines are stopped. The count of zombies made so far raises the limit in two steps.
 */
#include "game/enemies/spawning/ZombieSpawner.h"

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"

namespace TVX {
namespace {

/// The crowd grows by one once this many zombies have come.
constexpr int kFourthZombieAfter = 6;
constexpr int kFifthZombieAfter = 14;
constexpr int kLandmark = 40;

} // namespace

REGISTER_TYPE(ZombieSpawner);

void ZombieSpawner::Describe(Type<ZombieSpawner>& type) {
    type.Field("_TimeForEachSpawnCheck", &ZombieSpawner::_TimeForEachSpawnCheck)
        .Field("_TotalIn", &ZombieSpawner::_TotalIn)
        .Field("_AmountSpawnd", &ZombieSpawner::_AmountSpawnd)
        .Field("_XPosition", &ZombieSpawner::_XPosition)
        .Field("_XOffset", &ZombieSpawner::_XOffset)
        .Field("_YPosition", &ZombieSpawner::_YPosition)
        .Field("_ZMax", &ZombieSpawner::_ZMax)
        .Field("_ZMin", &ZombieSpawner::_ZMin)
        .Field("_templateZombie", &ZombieSpawner::_templateZombie);
    type.Method("StartSpawner", &ZombieSpawner::StartSpawner).Method("StopSpawner", &ZombieSpawner::StopSpawner);
}

void ZombieSpawner::StartSpawner() {
    _mainCorutine = StartRoutine(CoSpawnZombies());
}

Routine ZombieSpawner::CoSpawnZombies() {
    for (;;) {
        co_await Seconds(_TimeForEachSpawnCheck);
        SpawnIfRoom();
    }
}

void ZombieSpawner::SpawnIfRoom() {
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    // The test is "more than", so a limit of 2 still lets a third enemy in. Every registered enemy
    // counts, not just zombies, and without a registry there is no limit.
    if (registry && Count(registry->GetListOfCombatEntity(TeamType::Enemy)) > _TotalIn) return;
    const Vec3 position{_XPosition + Random.Range(-_XOffset, _XOffset), _YPosition, Random.Range(_ZMin, _ZMax)};
    const Ref<SceneObject> zombie = Instantiate(_templateZombie, position);
    if (Random.Range(0, 2) == 0) zombie->SetLocalRotation({0, 180, 0});
    // The count still excludes the zombie just made: at 6 this is the seventh, and the limit
    // becomes 3, which allows four at once. The fifteenth raises that to five.
    if (_AmountSpawnd == kFourthZombieAfter) _TotalIn = 3;
    if (_AmountSpawnd == kFifthZombieAfter) _TotalIn = 4;
    if (++_AmountSpawnd == kLandmark) Log::Info("spawned 40");
}

} // namespace TVX
