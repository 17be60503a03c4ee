#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sheets/Element.h"

namespace bake::sheets {

/// A typeface for signs, drawn pixel by pixel.
class PixelFont {
public:
    /// Each line of the element is a character, then its rows, with `#` for ink.
    explicit PixelFont(const Element& source);

    /// The path for a <letters> element whose formulas are filled in.
    Element Write(const Element& letters) const;

private:
    std::map<char, std::vector<std::string>> _glyphs;
};

/// The paths for a <pixels> element: rows of characters, each coloured by the attribute of that name.
Element DrawPixels(const Element& pixels);

/// A copy of a drawing in one flat colour, without its translucent pieces.
Element Silhouette(Element drawing, const std::string& color);

} // namespace bake::sheets
