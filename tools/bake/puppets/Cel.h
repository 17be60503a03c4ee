#pragma once

#include <optional>
#include <span>
#include <vector>

#include "bake/puppets/Contour.h"
#include "bake/puppets/Palette.h"
#include "engine/base/Math.h"

namespace bake {

/// A box of pixels that grows to hold what is drawn; both corners count as inside.
struct PixelBox {
    engine::Vec2i min{1, 1};
    engine::Vec2i max{0, 0};

    bool IsEmpty() const { return min.x > max.x; }
    void Include(engine::Vec2i pixel);
};

/// A transparent sheet of paint without smoothing, y up. It shades and outlines what is put on it.
class Cel {
public:
    explicit Cel(PixelBox area);

    /// A cel that just holds these contours, filled with one paint.
    static Cel Filled(std::span<const Contour> contours, Paint paint);

    /// The box around all painted pixels.
    const PixelBox& Painted() const { return _painted; }
    std::optional<Paint> At(engine::Vec2i pixel) const;
    /// Ignores a pixel outside the area.
    void Set(engine::Vec2i pixel, Paint paint);
    /// The same paint, moved by whole pixels.
    Cel Moved(engine::Vec2i offset) const;

    /// Rounds the form: a shadow `depth` pixels wide on the side away from the light, and a lit rim.
    void Shade(int depth);
    /// Covers this cel with another.
    void Cover(const Cel& top);
    /// Recolours only the pixels that are painted, keeping their shading unless `flat`.
    void Inlay(const Cel& top, bool flat);
    /// Draws the line and the shadow that `top` leaves on this cel. Within `seamRadius` of `seam`, like stuff merges.
    void Underline(const Cel& top, engine::Vec2 seam = {}, float seamRadius = 0);
    /// Surrounds everything with one pixel of ink.
    void Outline();

    /// Calls `visit(pixel, paint)` for each painted pixel.
    template <class Visit>
    void ForEach(Visit visit) const {
        const PixelBox box = _painted;
        for (int y = box.min.y; y <= box.max.y; ++y) {
            for (int x = box.min.x; x <= box.max.x; ++x) {
                if (const auto paint = At({x, y})) visit(engine::Vec2i{x, y}, *paint);
            }
        }
    }

private:
    void Fill(const Contour& contour, Paint paint);
    std::optional<size_t> IndexOf(engine::Vec2i pixel) const;

    PixelBox _area;
    PixelBox _painted;
    std::vector<std::optional<Paint>> _pixels;
};

} // namespace bake
