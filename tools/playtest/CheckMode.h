#pragma once

#include "playtest/Playtest.h"

namespace playtest {

/// Loads all content and resolves everything that it names.
void RunCheck(Playtest& game);

} // namespace playtest
