#pragma once

#include "playtest/Playtest.h"

namespace playtest {

/// Measures the figures that have budgets, and reports each by its name.
void RunBench(Playtest& game);

} // namespace playtest
