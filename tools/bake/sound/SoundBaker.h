#pragma once

#include <map>
#include <string>

#include "engine/base/Node.h"

namespace bake {

/// Bakes one file of effects, voice lines and tunes. Returns the bytes of NAME.bank and NAME-N.ogg by those paths.
std::map<std::string, std::string> BakeSounds(const engine::Node& source, const std::string& name);

} // namespace bake
