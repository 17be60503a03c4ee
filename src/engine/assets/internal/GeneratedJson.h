#pragma once

#include <string_view>

#include "engine/base/Node.h"

namespace engine {

/// Parses a file that the build wrote, as Node::ParseJson does, into far fewer nodes: a sprite sheet names the same
/// few keys and numbers thousands of times, so each distinct key or scalar of the file is made once and shared by
/// every place that holds it. Nodes are immutable, so sharing one changes nothing that can be read from it.
Node ParseGeneratedJson(std::string_view text, std::string_view file);

} // namespace engine
