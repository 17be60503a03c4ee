#pragma once

#include "playtest/Playtest.h"

namespace playtest {

/// Reports the time from the start of the process to the first picture drawn. Runs before anything else.
void BenchFirstFrame(Playtest& game);

/// Reports the longest frame of any room change, going through every room of the game by its scene loader, and the
/// memory gained from the 20th to the 200th room change.
void BenchRoomChanges(Playtest& game);

} // namespace playtest
