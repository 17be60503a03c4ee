#include "playtest/BenchMode.h"

namespace playtest {

void RunBench(Playtest& game) {
    game.RunFrames();
}

} // namespace playtest
