/*
 * Turns the coverage of a shape into a smaller picture of distances to its edge. EdgeMap does its
 * work on construction: it seeds the pixels beside the edge with a point on it, then sweeps down
 * and up so that others learn of the nearest one. DistanceField averages the signed distances of
 * each block of pixels into one byte. Width and height must be multiples of kDistanceOversampling,
 * as blocks are read whole.
 */
#include "engine/ui/internal/DistanceField.h"

#include <algorithm>

namespace engine {
namespace {

// Means that no edge is known yet. A point this far off has a squared distance of about 2e12, more
// than kFar itself, so an unseeded neighbour never replaces anything.
constexpr float kFar = 1e6f;

/// The nearest bit of the shape's edge that a pixel knows of.
struct Nearest {
    Vec2 point{kFar};
    float distanceSquared = kFar;
};

/// Spreads the points of the edge, which are found to a fraction of a pixel, in one sweep down and one up.
class EdgeMap {
public:
    EdgeMap(std::span<const uint8_t> coverage, Vec2i size)
        : _coverage(coverage), _size(size), _nearest(coverage.size()) {
        // The outermost pixels are left out because Seed reads all eight neighbours.
        for (int y = 1; y < size.y - 1; ++y) {
            for (int x = 1; x < size.x - 1; ++x) Seed(x, y);
        }
        for (int y = 1; y < size.y; ++y) SweepRow(y, y - 1);
        for (int y = size.y - 2; y >= 0; --y) SweepRow(y, y + 1);
    }

    /// Positive inside.
    float SignedDistance(int x, int y) const {
        const float distance = std::sqrt(_nearest[y * _size.x + x].distanceSquared);
        // Uses the same threshold as Seed, so the sign changes just where edges were seeded.
        return _coverage[y * _size.x + x] > 127 ? distance : -distance;
    }

private:
    float Cover(int x, int y) const { return static_cast<float>(_coverage[y * _size.x + x]) / 255; }

    void Seed(int x, int y) {
        const uint8_t* at = &_coverage[y * _size.x + x];
        const auto differs = [&](int step) { return (at[step] > 127) != (*at > 127); };
        // Only a pixel with one of its four direct neighbours across the threshold lies beside the
        // edge.
        if (!differs(-1) && !differs(1) && !differs(-_size.x) && !differs(_size.x)) return;
        Vec2 inward;
        // Sums the differences in coverage across the pixel, the middle ones counting double. The
        // result points to where coverage grows, and its length does not matter, as it is
        // normalized below.
        for (int side = -1; side <= 1; ++side) {
            const float weight = side == 0 ? 2 : 1;
            inward += weight * Vec2(Cover(x + 1, y + side) - Cover(x - 1, y + side),
                                    Cover(x + side, y + 1) - Cover(x + side, y - 1));
        }
        // A pixel that is wholly in or out says only that the edge is not in it, unless its neighbour says no more.
        const bool isWhole = *at == 0 || *at == 255;
        const auto isOpposite = [&](int step) { return at[step] == 255 - *at; };
        if (isWhole && !isOpposite(-1) && !isOpposite(1) && !isOpposite(-_size.x) && !isOpposite(_size.x)) return;
        // Full coverage counts as half a pixel inside the edge, none as half a pixel outside. With
        // 255 at x = 4 and 0 at x = 5, both pixels put the edge at 4.5.
        const float depth = Cover(x, y) - 0.5f;
        _nearest[y * _size.x + x] = {Vec2(x, y) - Normalized(inward) * depth, depth * depth};
    }

    void SweepRow(int y, int sweptY) {
        Nearest* row = &_nearest[y * _size.x];
        const Nearest* swept = &_nearest[sweptY * _size.x];
        const auto consider = [&](int x, const Nearest& other) {
            // Measured afresh to the edge point itself rather than added up from pixel to pixel,
            // so no error builds up on the way.
            const float dx = other.point.x - static_cast<float>(x);
            const float dy = other.point.y - static_cast<float>(y);
            const float distanceSquared = dx * dx + dy * dy;
            if (distanceSquared < row[x].distanceSquared) row[x] = {other.point, distanceSquared};
        };
        // row[x - 1] was updated just before, so a point can travel right along the whole row in
        // one pass. The loop after this one carries points back to the left.
        for (int x = 1; x < _size.x - 1; ++x) {
            consider(x, swept[x - 1]);
            consider(x, swept[x]);
            consider(x, swept[x + 1]);
            consider(x, row[x - 1]);
        }
        for (int x = _size.x - 2; x >= 0; --x) consider(x, row[x + 1]);
    }

    std::span<const uint8_t> _coverage;
    Vec2i _size;
    std::vector<Nearest> _nearest;
};

} // namespace

std::vector<uint8_t> DistanceField(std::span<const uint8_t> coverage, Vec2i size, int reach) {
    constexpr int kSamples = kDistanceOversampling * kDistanceOversampling;
    const EdgeMap edges(coverage, size);
    std::vector<uint8_t> field;
    field.reserve(coverage.size() / kSamples);
    for (int y = 0; y < size.y; y += kDistanceOversampling) {
        for (int x = 0; x < size.x; x += kDistanceOversampling) {
            float sum = 0;
            for (int i = 0; i < kSamples; ++i) {
                sum += edges.SignedDistance(x + i % kDistanceOversampling, y + i / kDistanceOversampling);
            }
            // Dividing by kSamples gives the mean, and by twice the reach a share around 0.5. With
            // a reach of 8, a mean of 4 pixels inside gives 0.75 and so 191. The reach counts
            // pixels of the large picture.
            field.push_back(
                static_cast<uint8_t>(RoundToInt(255 * Clamp01(0.5f + sum / static_cast<float>(2 * kSamples * reach)))));
        }
    }
    return field;
}

} // namespace engine
