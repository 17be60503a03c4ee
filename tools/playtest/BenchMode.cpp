/*
 * Runs the benches in a fixed order on one game, with the first frame measured before the rest.
 */
#include "playtest/BenchMode.h"

#include "playtest/FightBench.h"
#include "playtest/LoadBench.h"
#include "playtest/PhysicsBench.h"
#include "playtest/SortBench.h"

namespace playtest {

void RunBench(Playtest& game) {
    BenchFirstFrame(game);
    BenchPhysics(game);
    BenchSorting(game);
    BenchFight(game);
    BenchRoomChanges(game);
}

} // namespace playtest
