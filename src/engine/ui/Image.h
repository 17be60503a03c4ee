#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// The way in which an image grows with its fill amount. Turns start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A sprite over its rectangle, or with none a plain colour.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite);

    /// From 0 to 1. Below 1 it cuts the picture off, whatever its mode.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }

    /// Makes the rectangle as large as the sprite.
    void SetNativeSize();
    float PreferredLength(Axis axis) override;

private:
    void BuildMesh(UiMesh& mesh, const Rect& area) override;
    Vec2 NativeSize() const { return _sprite->PixelSize() * _pixelSize; }
    Rect CoveredArea(const Rect& area);
    void AddFilled(UiMesh& mesh, const SpritePatch& patch, const Rect& whole) const;

    Ref<Sprite> _sprite;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    /// The size of one of the sprite's pixels: in borders, in tiles and at its native size.
    float _pixelSize = 1;
    bool _preserveAspect = false;
    FillDirection _fillDirection = FillDirection::Right;
    float _fillAmount = 1;
};

/// Any part of a texture over its rectangle. A texture that repeats scrolls with the part.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    Ref<Texture> GetTexture() const { return _texture; }
    void SetTexture(Ref<Texture> texture) { Change(_texture, texture); }
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { Change(_uvRect, uv); }

private:
    void BuildMesh(UiMesh& mesh, const Rect& area) override;

    Ref<Texture> _texture;
    /// Stands in for its texture, which in a baked sheet has no name of its own.
    Ref<Sprite> _sprite;
    Rect _uvRect = kWholeTexture;
};

} // namespace engine
