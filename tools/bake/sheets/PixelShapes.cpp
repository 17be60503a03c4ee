/*
 * Turns grids of characters into SVG paths made of cells one unit high, for lettering and for
 * small pictures, and flattens finished drawings to one colour.
 */
#include "bake/sheets/PixelShapes.h"

#include <utility>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace bake::sheets {
namespace {

constexpr int kSpaceWidth = 3;

std::string Cell(int x, int y, int width) {
    return fmt::format("M{} {}h{}v1h-{}z", x, y, width, width);
}

} // namespace

PixelFont::PixelFont(const Element& source) {
    for (const std::string_view line : source.Lines()) {
        // A character that appears on a second line gets its new rows added below the earlier
        // ones.
        std::vector<std::string>& rows = _glyphs[line.front()];
        for (const std::string_view row : engine::Split(line.substr(1), ' ')) {
            if (!row.empty()) rows.emplace_back(row);
        }
        if (rows.empty()) source.Fail(fmt::format("'{}' has no rows", line.front()));
    }
}

Element PixelFont::Write(const Element& letters) const {
    const int stroke = letters.Find("bold") ? 2 : 1;
    std::string path;
    int left = 0;
    for (const char character : letters.Require("text")) {
        if (character == ' ') {
            left += kSpaceWidth;
            continue;
        }
        const auto glyph = _glyphs.find(character);
        if (glyph == _glyphs.end()) letters.Fail(fmt::format("the font has no '{}'", character));
        for (int y = 0; const std::string& row : glyph->second) {
            for (int x = 0; x < std::ssize(row); ++x) {
                if (row[x] == '#') path += Cell(left + x, y, stroke);
            }
            ++y;
        }
        // The advance is the width of the first row, plus one for the gap and one more for bold
        // ink: a glyph 3 wide takes 4, or 5 in bold. The constructor guarantees that there is a
        // first row.
        left += static_cast<int>(glyph->second.front().size()) + stroke;
    }
    Element shape{"path", {{"d", path}, {"fill", letters.Require("fill")}}};
    // Integer division keeps the shift on whole pixels: a width of 7 moves the text by -3.
    if (letters.Find("center")) shape.Set("transform", fmt::format("translate({})", -left / 2));
    if (const std::string* opacity = letters.Find("opacity")) shape.Set("opacity", *opacity);
    return shape;
}

Element DrawPixels(const Element& pixels) {
    std::map<char, std::string> paths;
    for (int y = 0; const std::string_view row : pixels.Lines()) {
        for (int x = 0; x < std::ssize(row); ++x) {
            // Cells of one character gather in one path, so each colour yields a single element; a
            // `.` stays empty.
            if (row[x] != '.') paths[row[x]] += Cell(x, y, 1);
        }
        ++y;
    }
    Element group{"g"};
    for (const auto& [key, path] : paths) {
        group.children.push_back({"path", {{"d", path}, {"fill", pixels.Require({&key, 1})}}});
    }
    return group;
}

// A value of `none` is kept, so an unfilled outline does not become a solid shape. Children with
// an `opacity` or `id` are dropped at every depth, but the outermost element is not tested.
Element Silhouette(Element drawing, const std::string& color) {
    for (auto& [key, value] : drawing.attributes) {
        if ((key == "fill" || key == "stroke") && value != "none") value = color;
    }
    std::erase_if(drawing.children, [](const Element& child) { return child.Find("opacity") || child.Find("id"); });
    for (Element& child : drawing.children) child = Silhouette(std::move(child), color);
    return drawing;
}

} // namespace bake::sheets
