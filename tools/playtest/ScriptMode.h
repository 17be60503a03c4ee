#pragma once

#include <filesystem>

#include "playtest/Playtest.h"

namespace playtest {

/// Runs a file of commands, one to a line, from a cold boot. `#` starts a comment.
void RunScript(Playtest& game, const std::filesystem::path& file);

} // namespace playtest
