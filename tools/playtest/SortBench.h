#pragma once

#include "playtest/Playtest.h"

namespace playtest {

/// Reports the time to place and depth-sort the gym with 14 fighters and their shadows, and with 98.
void BenchSorting(Playtest& game);

} // namespace playtest
