#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A number that each particle draws anew, written `2` or `[1, 3]`.
struct FloatRange {
    FloatRange(float value = 0) : low(value), high(value) {}
    FloatRange(float least, float most) : low(least), high(most) {}
    static FloatRange FromContent(const Node& node);

    float Draw(RandomStream& random) const { return low == high ? low : random.Range(low, high); }
    FloatRange operator*(float factor) const { return {low * factor, high * factor}; }

    float low;
    float high;
};

/// Many particles at once, written `[time, count]`, or as the count alone for time 0.
struct Burst {
    static Burst FromContent(const Node& node);

    float time = 0;
    int count = 0;
};

/// Where particles start, around the system's object.
struct EmitterShape {
    enum class Kind { Point, Disc, Ring, Box };

    static void Describe(Type<EmitterShape>& type);

    Vec2 Draw(RandomStream& random) const;

    Kind kind = Kind::Point;
    /// Of a disc or ring.
    float radius = 1;
    /// Stretches a disc or ring, and is the size of a box.
    Vec2 scale{1};
};

/// A band that each particle leaves behind it.
struct ParticleTrail {
    static void Describe(Type<ParticleTrail>& type);

    /// How long each piece lasts; 0 for no trail.
    float time = 0;
    float width = 0.0625f;
    /// By the particle's age.
    Gradient colorOverLife;
    /// From the head to the tail.
    Curve widthOverTrail;
    Gradient colorOverTrail;
};

/// Written as a list of sprites, as one sprite, or as the `Name` of the sequence `Name_0`, `Name_1`, ...
struct SpriteFrames {
    static SpriteFrames FromContent(const Node& node, const ReadContext& context);

    std::vector<Ref<Sprite>> sprites;
};

} // namespace engine
