#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/DrawView.h"
#include "engine/render/MaskInteraction.h"
#include "engine/render/Material.h"
#include "engine/render/Paint.h"
#include "engine/render/Placement2D.h"
#include "engine/render/SortKey.h"
#include "engine/render/Vertex.h"

namespace engine {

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

    /// Where the current group's own positions land on the screen.
    struct ScreenMapping {
        Vec2 origin;
        Vec2 screenOrigin;
        float scale = 1;

        Vec2 Apply(Vec2 position) const { return screenOrigin + (position - origin) * scale; }
        bool operator==(const ScreenMapping&) const = default;
    };
    ScreenMapping Mapping() const { return {_origin, _screenOrigin, _scale}; }
    /// All that decides where the current group puts a picture's corners, snapped to the pixel grid or not.
    struct Grid {
        ScreenMapping mapping;
        Vec2 viewportSize;
        float cellSize = 1;
        bool inWorld = false;

        bool operator==(const Grid&) const = default;
    };
    Grid CurrentGrid() const { return {Mapping(), _view.viewport.Size(), _view.cellSize, _groups.back().inWorld}; }

    /// Four corners to a quad, in order around it.
    void AddQuads(const Paint& paint, std::span<const Vertex> corners);
    void AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices);
    void AddPatch(const Paint& paint, const SpritePatch& patch, const Placement2D& placement, Color32 color);
    /// A quad as AddPatch stores it before its material: on the screen, with the bounds of its corners there.
    struct MappedQuad {
        std::array<Vertex, 4> corners;
        Rect bounds;
    };
    /// What AddPatch makes of a patch, for a caller that keeps it while the grid and all else that it came from hold.
    MappedQuad MapPatch(const SpritePatch& patch, const Placement2D& placement, Color32 color) const;
    /// Adds a quad from MapPatch as AddPatch would have. Not for a blob shadow, which is laid out in the world.
    void AddMappedQuad(const Paint& paint, const MappedQuad& quad);
    /// What AddTriangles stores for a paint without a material, made ahead by a caller that keeps it from frame to
    /// frame: the vertices mapped to the screen, and `bounds` from the mapped corners of their own bounds.
    void AddMappedTriangles(const Ref<Texture>& texture, std::span<const Vertex> mapped, const Rect& bounds,
                            std::span<const int> indices);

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
    std::span<const Vertex> Vertices() const { return _vertices.Used(); }
    std::span<const uint32_t> Indices() const { return _indices.Used(); }
    /// Whether any command tests or writes the stencil.
    bool UsesStencil() const { return _usesStencil; }

private:
    /// Values kept from frame to frame with their memory, which hands out room for more to be written in place.
    template <class T>
    class Store {
    public:
        void Clear() { _used = 0; }
        uint32_t Size() const { return _used; }
        std::span<const T> Used() const { return std::span(_items).first(_used); }
        T* At(uint32_t index) { return _items.data() + index; }
        /// Room for `count` more at the end, whose contents are undefined until written.
        T* Extend(size_t count) {
            const size_t used = _used + count;
            if (used > _items.size()) _items.resize(std::max(used, 2 * _items.size()));
            T* added = _items.data() + _used;
            _used = static_cast<uint32_t>(used);
            return added;
        }

    private:
        std::vector<T> _items;
        uint32_t _used = 0;
    };

    void BeginGroup(SortKey key, bool inWorld, Stencil stencil);
    /// Stores vertices under a command that lacks only their indices; false if none of them can be seen.
    bool AddVertices(const Paint& paint, std::span<const Vertex> vertices);
    /// Adds a command with all of its state, and room for its vertices, which the caller writes.
    Command& StartCommand(Texture* texture, const Rect& bounds, size_t vertexCount);
    void ApplyMaterial(const Material& material, std::span<Vertex> vertices, Command& command) const;
    /// Makes room for indices at the end of the last command, to be filled in.
    uint32_t* ExtendIndices(size_t count);
    void Append(const Command& command);
    Vec2 ToScreen(Vec2 position) const { return Mapping().Apply(position); }

    DrawView _view;
    std::vector<Group> _groups;
    std::vector<Command> _commands;
    Store<Vertex> _vertices;
    Store<uint32_t> _indices;

    Vec2 _origin;
    Vec2 _screenOrigin;
    float _scale = 1;
    Stencil _stencil = Stencil::Ignore;
    bool _usesStencil = false;
    /// The commands that drew each open mask's shape.
    std::vector<Range> _masks;
    std::vector<Rect> _clips;
};

} // namespace engine
