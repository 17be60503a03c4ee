#include "playtest/BenchMode.h"

#include "playtest/PhysicsBench.h"

namespace playtest {

void RunBench(Playtest& game) {
    game.RunFrames();
    BenchPhysics(game);
}

} // namespace playtest
