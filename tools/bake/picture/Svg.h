#pragma once

#include <string_view>

#include "bake/picture/Image.h"

namespace bake {

/// Draws an SVG document, fitted to a size. Without `smooth` every pixel is inside a shape or outside it, as in
/// pixel art. `file` is the name that errors show.
Image RenderSvg(std::string_view svg, int width, int height, bool smooth, std::string_view file);

} // namespace bake
