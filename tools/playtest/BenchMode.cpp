#include "playtest/BenchMode.h"

#include "playtest/PhysicsBench.h"
#include "playtest/SortBench.h"

namespace playtest {

void RunBench(Playtest& game) {
    game.RunFrames();
    BenchPhysics(game);
    BenchSorting(game);
}

} // namespace playtest
