#include "playtest/BenchMode.h"

#include "playtest/FightBench.h"
#include "playtest/PhysicsBench.h"
#include "playtest/SortBench.h"

namespace playtest {

void RunBench(Playtest& game) {
    game.RunFrames();
    BenchPhysics(game);
    BenchSorting(game);
    BenchFight(game);
}

} // namespace playtest
