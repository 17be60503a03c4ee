#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/render/DrawList.h"

namespace engine {

/// The path that something has lately taken, drawn as a band.
class Ribbon {
public:
    /// The curve and the gradient run from the head, at 0, to the tail.
    struct Look {
        Paint paint;
        Rect uv;
        float width;
        const Curve& widthOverTrail;
        const Gradient& colorOverTrail;
        Color tint;
    };

    /// Notes where the head is now, and forgets what is older than `lifetime`.
    void Advance(Vec2 head, float seconds, float lifetime);
    void Clear() { _points.clear(); }
    void Draw(DrawList& list, Vec2 head, const Look& look) const;

private:
    struct Point {
        Vec2 position;
        float age = 0;
    };

    /// The oldest first.
    std::vector<Point> _points;
};

} // namespace engine
