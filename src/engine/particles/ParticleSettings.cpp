/*
 * Reads the short written forms of particle settings and draws start positions from an emitter's
 * shape. Lone values and lists are both accepted, and malformed bursts or empty frames are
 * reported at the node they were read from.
 */
#include "engine/particles/ParticleSettings.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/types/Type.h"

namespace engine {

FloatRange FloatRange::FromContent(const Node& node) {
    if (!node.IsList()) return node.AsFloat();
    const Vec2 ends = node.AsVec2();
    // Ends may be written in either order: [3, 1] becomes 1 to 3.
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

Burst Burst::FromContent(const Node& node) {
    if (!node.IsList()) return {0, node.AsInt()};
    if (node.Items().size() != 2) node.Fail("expected a count, or [time, count]");
    return {node.Items()[0].AsFloat(), node.Items()[1].AsInt()};
}

void EmitterShape::Describe(Type<EmitterShape>& type) {
    type.Field("kind", &EmitterShape::kind).Field("radius", &EmitterShape::radius).Field("scale", &EmitterShape::scale);
}

Vec2 EmitterShape::Draw(RandomStream& random) const {
    switch (kind) {
        case Kind::Point: break;
        case Kind::Disc: return random.InsideUnitCircle() * radius * scale;
        case Kind::Ring: return Normalized(random.InsideUnitCircle()) * radius * scale;
        // Centred on the object: a scale of {4, 2} gives x from -2 to 2 and y from -1 to 1,
        // whatever the radius.
        case Kind::Box: return Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)} * scale;
    }
    return {};
}

void ParticleTrail::Describe(Type<ParticleTrail>& type) {
    type.Field("time", &ParticleTrail::time)
        .Field("width", &ParticleTrail::width)
        .Field("colorOverLife", &ParticleTrail::colorOverLife)
        .Field("widthOverTrail", &ParticleTrail::widthOverTrail)
        .Field("colorOverTrail", &ParticleTrail::colorOverTrail);
}

SpriteFrames SpriteFrames::FromContent(const Node& node, const ReadContext& context) {
    SpriteFrames frames;
    const auto add = [&](const Node& reference) {
        frames.sprites.push_back(ReadValue<Ref<Sprite>>(reference, context));
        if (!frames.sprites.back()) node.Fail("a frame cannot be empty");
    };
    if (node.IsScalar()) {
        // The number of sprites read so far is the next index, so the search ends at the first
        // gap: with Name_0, Name_1 and Name_3, two frames are read.
        const auto next = [&] { return fmt::format("{}_{}", node.Text(), frames.sprites.size()); };
        while (Assets::Exists(next())) add(node.WithText(next()));
        if (frames.sprites.empty()) add(node);
    } else {
        for (const Node& item : node.Items()) add(item);
    }
    return frames;
}

} // namespace engine
