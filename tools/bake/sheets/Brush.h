#pragma once

#include "bake/sheets/Element.h"

namespace bake::sheets {

/// Turns a `<brush>` into a filled path: a line that swells to its `width` in the middle, as an inked one does.
/// `startWeight` and `endWeight` are the shares of that width that are left at its ends.
Element DrawBrush(const Element& brush, float width, float startWeight, float endWeight);

} // namespace bake::sheets
