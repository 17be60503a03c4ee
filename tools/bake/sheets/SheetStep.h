#pragma once

#include <string>

#include "bake/picture/Sheet.h"

namespace bake {

class Job;

/// Draws every sprite of an SVG sheet, untrimmed.
Sheet DrawSvgSheet(Job& job, const std::string& path);

/// Bakes an SVG of named sprites, such as art/street.svg, to the sheet art/street.
void BakeSvgSheet(Job& job);

} // namespace bake
