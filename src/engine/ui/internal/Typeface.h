#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/base/Service.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A glyph's distance field in the atlas. Its area is in em from the pen, and has no size for a blank.
struct GlyphPicture {
    /// How far from the glyph's edge the field reaches, in em.
    static constexpr float kReach = 1.0f / 6;

    Ref<Texture> texture;
    SpritePatch patch;
};

/// One face of a font file, which is mapped rather than read. Lengths are in em.
class Typeface {
public:
    explicit Typeface(FT_Face face);

    /// 0 if it has none.
    unsigned GlyphOf(char32_t code) const { return FT_Get_Char_Index(_face.get(), code); }
    float Advance(unsigned glyph) const;
    float Kerning(unsigned left, unsigned right) const;
    /// Draws it into the atlas the first time.
    const GlyphPicture& Picture(unsigned glyph);

private:
    GlyphPicture DrawGlyph(unsigned glyph) const;

    std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)> _face;
    std::unordered_map<unsigned, GlyphPicture> _pictures;
};

/// The open faces and the atlas that they share, so that texts of any font and size can be drawn in one call.
class Typefaces : public Service<Typefaces> {
public:
    /// Null if the file is no scalable font, is cut short or has no such face.
    Typeface* Open(const std::filesystem::path& file, int index);
    /// Copies rows of distances, from the top down, into the atlas. Sets all but the area.
    GlyphPicture Store(Vec2i size, const std::vector<uint8_t>& distances);

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    std::map<std::pair<std::filesystem::path, int>, Typeface> _faces;
    std::vector<std::unique_ptr<Texture>> _pages;
    /// The last page is filled in shelves from the top.
    Vec2i _pen;
    int _shelfHeight = 0;
};

} // namespace engine
