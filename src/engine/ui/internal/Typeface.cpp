/*
 * Opens font files through FreeType and turns their glyphs into distance fields packed in shared
 * texture pages. Typefaces::Open checks and caches a face; its Picture draws a glyph on first use,
 * and DrawGlyph hands the field to Typefaces::Store, which finds it a place. Advances and kerning
 * are read in unscaled font units, while drawing depends on the pixel size that the constructor
 * sets.
 */
#include "engine/ui/internal/Typeface.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include "engine/ui/internal/DistanceField.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// With GlyphPicture::kReach, this gives the slope that TextureFormat::Distance asks for.
constexpr int kTexelsPerEm = 48;
constexpr int kDrawnPixelsPerEm = kTexelsPerEm * kDistanceOversampling;
constexpr int kMargin = static_cast<int>(GlyphPicture::kReach * kDrawnPixelsPerEm);

/// The four bytes at a place in the face's file, the highest first. 0 past its end.
uint64_t WordAt(FT_Face face, uint64_t offset) {
    std::array<FT_Byte, 4> bytes{};
    FT_ULong length = bytes.size();
    // Tag 0 makes FreeType read from the file itself rather than from one table.
    if (FT_Load_Sfnt_Table(face, 0, static_cast<FT_Long>(offset), bytes.data(), &length) != 0) return 0;
    uint64_t word = 0;
    for (const FT_Byte byte : bytes) word = word << 8 | byte;
    return word;
}

/// FreeType opens a file that was cut short and drops the tables past its end, after which letters come out blank.
bool HasAllTables(FT_Face face) {
    constexpr uint64_t kHeaderSize = 12;
    constexpr uint64_t kRecordSize = 16;
    const bool isCollection = WordAt(face, 0) == TTAG_ttcf;
    // A collection starts with a list of offsets, one per face: face 2 has its header's offset at
    // byte 12 + 4 * 2 = 20.
    const uint64_t header = isCollection ? WordAt(face, kHeaderSize + 4 * face->face_index) : 0;
    const uint64_t count = WordAt(face, header + 4) >> 16;
    for (uint64_t table = 0; table < count; ++table) {
        const uint64_t record = header + kHeaderSize + table * kRecordSize;
        const uint64_t start = WordAt(face, record + 8);
        const uint64_t length = WordAt(face, record + 12);
        if (start + length > face->stream->size) return false;
    }
    return true;
}

} // namespace

Typeface::Typeface(FT_Face face) : _face(face, FT_Done_Face) {
    FT_Set_Pixel_Sizes(face, 0, kDrawnPixelsPerEm);
}

float Typeface::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(_face.get(), glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / _face->units_per_EM;
}

float Typeface::Kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(_face.get(), left, right, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / _face->units_per_EM;
}

const GlyphPicture& Typeface::Picture(unsigned glyph) {
    const auto [found, isNew] = _pictures.try_emplace(glyph);
    // A glyph that cannot be drawn keeps its empty picture, so it is not tried again.
    if (isNew) found->second = DrawGlyph(glyph);
    return found->second;
}

GlyphPicture Typeface::DrawGlyph(unsigned glyph) const {
    if (FT_Load_Glyph(_face.get(), glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlotRec& slot = *_face->glyph;
    const Vec2i drawn(slot.bitmap.width, slot.bitmap.rows);
    if (drawn.x == 0 || drawn.y == 0 || std::max(drawn.x, drawn.y) > kPageSide) return {};

    // Rounds up, so that the padded bitmap covers whole texels. Were the oversampling 4, the
    // margin would be 32, and 30 drawn pixels would take (30 + 64 + 3) / 4 = 24 texels, or 96
    // pixels.
    const Vec2i texels = (drawn + 2 * kMargin + kDistanceOversampling - 1) / kDistanceOversampling;
    const Vec2i padded = texels * kDistanceOversampling;
    std::vector<uint8_t> coverage(static_cast<size_t>(padded.x) * padded.y);
    for (int y = 0; y < drawn.y; ++y) {
        std::copy_n(slot.bitmap.buffer + y * slot.bitmap.pitch, drawn.x, &coverage[(y + kMargin) * padded.x + kMargin]);
    }
    GlyphPicture picture = Typefaces::Get().Store(texels, DistanceField(coverage, padded, kMargin));
    // bitmap_top is the height of the top row above the baseline, and y points up here, so the
    // bottom is found by going down the padded height.
    const Vec2 min(slot.bitmap_left - kMargin, slot.bitmap_top + kMargin - padded.y);
    picture.patch.area =
        Rect::FromCorners(min / float{kDrawnPixelsPerEm}, (min + Vec2(padded)) / float{kDrawnPixelsPerEm});
    return picture;
}

Typeface* Typefaces::Open(const std::filesystem::path& file, int index) {
    if (const auto found = _faces.find({file, index}); found != _faces.end()) return &found->second;
    if (FT_Library library = nullptr; !_library && FT_Init_FreeType(&library) == 0) _library.reset(library);
    FT_Face face = nullptr;
    if (index < 0 || FT_New_Face(_library.get(), file.c_str(), index, &face) != 0) return nullptr;
    // The wrapper owns the face before the checks, so a rejected one is closed on return.
    Typeface opened(face);
    if (!FT_IS_SCALABLE(face) || !HasAllTables(face)) return nullptr;
    return &_faces.emplace(std::pair(file, index), std::move(opened)).first->second;
}

GlyphPicture Typefaces::Store(Vec2i size, const std::vector<uint8_t>& distances) {
    // Starts a new shelf below the tallest picture of this one: with the pen at (1000, 0), a shelf
    // 60 high and a picture 40 wide, the pen goes to (0, 60).
    if (_pen.x + size.x > kPageSide) _pen = {0, _pen.y + std::exchange(_shelfHeight, 0)};
    if (_pages.empty() || _pen.y + size.y > kPageSide) {
        _pages.push_back(Texture::Create(Vec2i(kPageSide), TextureFormat::Distance));
        _pen = {};
        _shelfHeight = 0;
    }
    const std::span<uint8_t> page = _pages.back()->Edit();
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&distances[y * size.x], size.x, &page[(_pen.y + y) * kPageSide + _pen.x]);

    // Rows run from the top but v from the bottom: a picture 64 high on the first shelf has v from
    // 960 / 1024 to 1.
    const Vec2 min(_pen.x, kPageSide - _pen.y - size.y);
    _pen.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return {_pages.back().get(),
            {{}, Rect::FromCorners(min / float{kPageSide}, (min + Vec2(size)) / float{kPageSide})}};
}

} // namespace engine
