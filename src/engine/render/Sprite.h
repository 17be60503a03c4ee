#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// How a sprite fills an area: at its own size, stretched between its borders, or repeated.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// A rectangle of a texture and the rectangle that it covers.
struct SpritePatch {
    Rect area;
    Rect uv;
};

/// A part of a texture with a pivot and a size in the world.
class Sprite : public Asset {
public:
    /// A named point of the picture, in units from the pivot, and a turn there in degrees anticlockwise.
    struct Anchor {
        Vec2 position;
        float degrees = 0;
    };

    static void Describe(Type<Sprite>& type);

    Ref<Texture> GetTexture() const { return _texture; }
    /// In pixels from the texture's lower left corner.
    Rect TextureRect() const;
    const Rect& Uv() const { return _uv; }
    Vec2 PixelSize() const { return _rect.Size(); }
    /// In pixels from the sprite's lower left corner.
    Vec2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    /// What it covers, in units from the pivot.
    const Rect& Area() const { return _area; }
    /// The corners of Area.
    std::array<Vec2, 4> Outline() const;
    std::optional<Anchor> FindAnchor(std::string_view name) const;

    /// Appends the up to nine patches that stretch it over `area`, with one pixel of its border `pixelSize` wide.
    void Slice(const Rect& area, float pixelSize, std::vector<SpritePatch>& patches) const;
    /// Appends the patches that repeat it from the lower left corner of `area`.
    void Tile(const Rect& area, float pixelSize, std::vector<SpritePatch>& patches) const;

protected:
    void Read(const Node& node, const ReadContext& context) override;
    bool KeepsSource() const override { return false; }

private:
    Ref<Texture> _texture;
    /// In pixels from the texture's top left corner.
    Rect _rect;
    Vec2 _pivot;
    /// Left, bottom, right and top, in pixels.
    Vec4 _border;
    float _pixelsPerUnit = 32;
    std::map<std::string, Vec3, std::less<>> _anchors;
    Rect _uv;
    Rect _area;
};

} // namespace engine
