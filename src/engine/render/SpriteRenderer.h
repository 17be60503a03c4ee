#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A component that shows one sprite at a time, for a SpriteAnchor to follow.
class SpriteSource {
public:
    struct Shown {
        Ref<Sprite> sprite;
        bool flipX = false;
        bool flipY = false;
    };

    virtual ~SpriteSource() = default;
    virtual Shown ShownSprite() const = 0;
};

/// Draws a sprite with its pivot at the object.
class SpriteRenderer : public Renderer, public SpriteSource {
public:
    static void Describe(Type<SpriteRenderer>& type);

    void Draw(DrawList& list) override;
    Shown ShownSprite() const override { return {sprite, flipX, flipY}; }

    /// The box around what is drawn, in the world; a point without a sprite.
    Bounds WorldBounds() const;

    Ref<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// In units, for the sliced and tiled modes; zero stands for the sprite's own width or height.
    Vec2 size;

private:
    Rect LocalArea(const Sprite& shown) const;
    Vec2 Flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }

    /// All that a sprite drawn whole is placed from, so that its quad is made again only when one of them changes.
    struct DrawnFrom {
        ObjectId sprite;
        uint32_t placement = 0;
        Color color;
        bool flipX = false;
        bool flipY = false;
        bool isWhole = false;
        DrawList::Grid grid;

        bool operator==(const DrawnFrom&) const = default;
    };

    std::vector<SpritePatch> _patches;
    std::optional<DrawList::MappedQuad> _drawn;
    DrawnFrom _drawnFrom;
};

/// A sprite that is not seen, but shows or hides the renderers that have a `maskInteraction`.
class SpriteMask : public SpriteRenderer {
public:
    void Draw(DrawList& list) override;
};

} // namespace engine
