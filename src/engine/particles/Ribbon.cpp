/*
 * Keeps the recent positions of a moving head and draws them as a strip of quads. Advance ages the
 * stored points, drops the expired ones and adds the head once it is far enough away, while Draw
 * takes the live head as the strip's end.
 */
#include "engine/particles/Ribbon.h"

#include <algorithm>
#include <array>

#include "engine/base/Lists.h"

namespace engine {
namespace {

/// In units; nearer points would give no reliable direction.
constexpr float kLeastSpacing = 0.05f;

} // namespace

void Ribbon::Advance(Vec2 head, float seconds, float lifetime) {
    for (Point& point : _points) point.age += seconds;
    std::erase_if(_points, [lifetime](const Point& point) { return point.age > lifetime; });
    if (_points.empty() || glm::distance(_points.back().position, head) >= kLeastSpacing) _points.push_back({head});
}

void Ribbon::Draw(DrawList& list, Vec2 head, const Look& look) const {
    if (_points.empty()) return;
    // The index of the head. With five stored points it is 5, or 4 when the fifth is too near and
    // the head replaces it.
    const int last = Count(_points) - (glm::distance(_points.back().position, head) < kLeastSpacing ? 1 : 0);
    if (last < 1) return;
    // Clamping at both ends lets the first and last edges take their heading from one neighbour.
    const auto at = [&](int i) { return i >= last ? head : _points[std::max(i, 0)].position; };
    const auto edgesAt = [&](int i) {
        const float along = 1 - static_cast<float>(i) / static_cast<float>(last);
        const float width = look.width * (look.widthOverTrail.Keys().empty() ? 1 : look.widthOverTrail.Evaluate(along));
        const Vec2 heading = Normalized(at(i + 1) - at(i - 1));
        const Vec2 side = Vec2(-heading.y, heading.x) * width / 2.0f;
        const float u = look.uv.Max().x - look.uv.width * along;
        const Color32 color = look.colorOverTrail.Evaluate(along) * look.tint;
        return std::array<Vertex, 2>{
            {{at(i) - side, {u, look.uv.y}, color}, {at(i) + side, {u, look.uv.Max().y}, color}}};
    };
    std::array<Vertex, 2> behind = edgesAt(0);
    for (int i = 1; i <= last; ++i) {
        const std::array<Vertex, 2> ahead = edgesAt(i);
        list.AddQuads(look.paint, std::array{behind[0], ahead[0], ahead[1], behind[1]});
        // Neighbouring quads share an edge, so bends leave no gaps.
        behind = ahead;
    }
}

} // namespace engine
