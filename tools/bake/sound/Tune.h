#pragma once

#include <string_view>

#include "bake/sound/Recording.h"
#include "engine/base/Node.h"

namespace bake {

/// Plays a tune's tracks of one stem ("" for those that name none) with the General MIDI sound font. What rings on
/// after the end of a loop is laid over its beginning, so that it has no seam.
Recording RenderTune(const engine::Node& tune, std::string_view stem);

} // namespace bake
