#pragma once

#include <string_view>

#include "bake/sound/Recording.h"
#include "engine/base/Node.h"

namespace bake {

/// Sums a recipe's layers, each a decaying wave whose pitch glides.
Recording RenderEffect(const engine::Node& layers);

/// Speaks a syllable for each group of vowels in the text. Letters outside ASCII are a syllable each.
Recording RenderBabble(const engine::Node& speaker, std::string_view text);

} // namespace bake
