#pragma once

namespace bake {

class Job;

/// Bakes an SVG of named sprites, such as art/street.svg, to the sheet art/street.
void BakeSvgSheet(Job& job);

} // namespace bake
