#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Keeps a crowd of zombies shambling in from one place, from one scene event to another. The crowd grows as more of
/// them have come.
class ZombieSpawner : public Component {
public:
    static void Describe(Type<ZombieSpawner>& type);

    /// Each call starts a routine of its own.
    void StartSpawner();
    void StopSpawner() { StopAllRoutines(); }

private:
    void OnDisable() override { StopAllRoutines(); }

    Routine CoSpawnZombies();
    void SpawnIfRoom();

    float _TimeForEachSpawnCheck = 0.2f;
    /// A zombie comes while at most this many enemies are registered.
    int _TotalIn = 2;
    int _AmountSpawnd = 0;
    float _XPosition = -4.862448f;
    float _XOffset = 0.1f;
    float _YPosition = -5.979954f;
    float _ZMax = 2.5f;
    float _ZMin = -2.5f;
    Ref<Template> _templateZombie;
    RoutineHandle _mainCorutine;
};

} // namespace TVX
