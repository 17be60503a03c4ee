#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Material.h"

namespace engine {

/// A Color in a byte a channel.
struct Color32 {
    constexpr Color32() = default;
    constexpr Color32(Color color) : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

private:
    static constexpr uint8_t Pack(float value) { return static_cast<uint8_t>((Clamp01(value) * 510 + 1) / 2); }
};

struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    Color32 color{};
    /// These two serve Distance textures only. A glyph has `color` where the texture exceeds `edges.x`, and
    /// `outlineColor` from there down to `edges.y`. A shadow is the same quad once more, drawn first.
    Color32 outlineColor = kClear;
    Vec2 edges{0.5f, 0.5f};
};

/// What triangles are filled with. Without a texture they are plain; the material may be null.
struct Paint {
    Ref<Texture> texture{};
    const Material* material = nullptr;
};

/// Carries a flat picture's own coordinates into those of a draw list.
struct Placement2D {
    Vec2 origin{};
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    Vec2 Apply(Vec2 local) const { return origin + right * local.x + up * local.y; }
};

enum class SortingLayer { Background = -1, Default, Foreground, Interface };

/// Greater keys are drawn on top; of two equal ones, that which was begun later.
struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    /// Minus the depth.
    float nearness = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// Whether a renderer shows everywhere, or only where some SpriteMask is or is not.
enum class MaskInteraction : uint8_t { None, VisibleInsideMask, VisibleOutsideMask };

/// The part of the screen that a list is drawn into, and how the world falls on it.
struct DrawView {
    /// In screen pixels.
    Rect viewport;
    /// The world point at the viewport's centre.
    Vec2 center{};
    float pixelsPerUnit = 1;
    /// The world is drawn on a grid of cells this many screen pixels wide, a whole number of them to a pixel of art,
    /// and then stretched to the screen.
    float cellSize = 1;
    /// Under everything; may be clear.
    Color background = kClear;
};

/// All that one camera, or the overlay, shows in a frame: groups of triangles, sorted by their keys.
class DrawList {
public:
    enum class Stencil : uint8_t { Ignore, Inside, Push, Pop, MarkSpriteMask, InsideSpriteMask, OutsideSpriteMask };

    /// All that two runs of triangles must share to be drawn in one call.
    struct State {
        Texture* texture = nullptr;
        Shader shader = Shader::Default;
        Blend blend = Blend::Alpha;
        Stencil stencil = Stencil::Ignore;
        uint8_t maskDepth = 0;
        Rect clip;

        bool operator==(const State&) const = default;
    };
    struct Range {
        uint32_t begin = 0;
        uint32_t end = 0;

        uint32_t Size() const { return end - begin; }
    };
    struct Command {
        State state;
        /// Empties if the texture in `state` is destroyed before it is drawn.
        Ref<Texture> texture;
        Ref<Texture> palette;
        Range vertices;
        Range indices;
        Rect bounds;
    };
    struct Group {
        SortKey key;
        bool inWorld = false;
        Range commands;
    };

    /// Starts a group whose positions are in world units.
    void BeginWorld(SortKey key, MaskInteraction masking = MaskInteraction::None);
    /// Starts a group that is drawn at the window's own resolution. A position p lands on the screen pixel
    /// `offset + p * scale`, counted from the lower left.
    void BeginScreen(SortKey key, Vec2 offset = {}, float scale = 1);
    /// Starts a group in world units that is not seen, but marks where sprite masks are.
    void BeginSpriteMask();

    /// Four corners to a quad, in order around it.
    void AddQuads(const Paint& paint, std::span<const Vertex> corners);
    void AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices);
    void AddPatch(const Paint& paint, const SpritePatch& patch, const Placement2D& placement, Color32 color);

    /// Masks nest. What is added after BeginMaskShape is not seen, but where it is at least half opaque, that which
    /// is added between BeginMasked and EndMask shows.
    void BeginMaskShape();
    void BeginMasked();
    void EndMask();
    /// Cuts what follows to an upright rectangle, which is cheaper than a mask. Clips nest.
    void PushClip(const Rect& area);
    void PopClip();

    /// The nearest world point that lies on the pixel grid, where pixel art keeps even pixels. Changes nothing in a
    /// screen group.
    Vec2 Snap(Vec2 position) const;
    /// The same for a picture. It is a corner that must lie on the grid, since a pivot may be inside a pixel.
    Placement2D Snap(Placement2D placement, Vec2 corner) const;
    const DrawView& View() const { return _view; }

    // For the render system.

    void Reset(const DrawView& view);
    void Sort();
    std::span<const Group> Groups() const { return _groups; }
    std::span<const Command> Commands() const { return _commands; }
    /// Positions are in screen pixels.
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }

private:
    void BeginGroup(SortKey key, bool inWorld, Stencil stencil);
    /// Stores vertices under a command that lacks only their indices; false if none of them can be seen.
    bool AddVertices(const Paint& paint, std::span<const Vertex> vertices);
    void ApplyMaterial(const Material& material, std::span<Vertex> vertices, Command& command) const;
    /// Makes room for indices at the end of the last command, to be filled in.
    uint32_t* ExtendIndices(size_t count);
    void Append(const Command& command);
    Vec2 ToScreen(Vec2 position) const { return _screenOrigin + (position - _origin) * _scale; }

    DrawView _view;
    std::vector<Group> _groups;
    std::vector<Command> _commands;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;

    Vec2 _origin;
    Vec2 _screenOrigin;
    float _scale = 1;
    Stencil _stencil = Stencil::Ignore;
    /// The commands that drew each open mask's shape.
    std::vector<Range> _masks;
    std::vector<Rect> _clips;
};

} // namespace engine
