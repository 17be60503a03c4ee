#pragma once

#include "playtest/Playtest.h"

namespace playtest {

/// Reports the time of a whole frame up to the draw list while two bot players fight a crowd in the gym, with the
/// HUD and the effects of the fight: on average and at the 99th percentile with 12 enemies, and the ratio to the
/// average with 96. Also the draw calls and drawing time of that fight's picture, and the peak memory.
void BenchFight(Playtest& game);

} // namespace playtest
