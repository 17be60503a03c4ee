#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bake/puppets/Contour.h"
#include "bake/puppets/Palette.h"
#include "bake/puppets/Pose.h"
#include "engine/base/Math.h"
#include "engine/base/Node.h"

namespace bake {

/// Where a shape is worn. Nape and Cape move with head and torso, but lie behind the whole body.
enum class Slot : uint8_t { Head, Nape, Torso, Cape, Fist, Palm, Prop, Foot };

/// Proportions in pixels. The defaults are the standard body, on which poses and shapes are written.
struct Build {
    float leg = 29;
    float arm = 22;
    float torso = 19;
    /// Half widths at hips, waist and chest.
    engine::Vec3 girth{8, 8, 8};
    /// Radii at the root, the middle joint and the end.
    engine::Vec3 armRadii{3.2f, 2.7f, 2.5f};
    engine::Vec3 legRadii{4.4f, 3.5f, 2.7f};
    /// Scales.
    engine::Vec2 head{1, 1};
    float hand = 1;
    float foot = 1;
    float size = 1;
    /// Degrees of stoop added to every pose.
    float hunch = 0;
};

/// A hand-placed pixel, from the middle of its picture.
struct Dot {
    engine::Vec2 offset;
    Paint paint;
};

/// One patch of a puppet: contours that bend with the body, or a small picture that stays crisp.
struct Shape {
    Slot slot = Slot::Head;
    Stuff stuff = Stuff::Skin;
    std::vector<Contour> contours;
    std::vector<Dot> dots;
    engine::Vec2 at;
    /// How freely it swings about `at`.
    float loose = 0;
    /// Only recolours what is already there.
    bool inlay = false;
    /// Draws a line where it overlaps earlier shapes.
    bool lined = false;
    /// One flat tone in place of shading.
    std::optional<Tone> tone;
    /// Shown only with these faces; empty for all.
    std::vector<Face> faces;
};

/// A stretch of a limb, which runs from 0 at its root through 1 at its joint to 2.
struct Band {
    Stuff stuff = Stuff::Skin;
    float from = 0;
    float to = 2;
    /// Added to the limb's radius at each end.
    engine::Vec2 puff;
};

/// Cloth that hangs from the waist and follows the thighs.
struct Skirt {
    Stuff stuff = Stuff::Bottom;
    Stuff hem = Stuff::Bottom;
    float length = 0;
    float flare = 0;
};

/// Everything needed to draw one character.
struct Puppet {
    /// Gives the parsed file of a name such as "wardrobe" or "poses/basics", or a null node if there is none.
    using Opener = std::function<engine::Node(const std::string& name)>;

    static Puppet Read(const engine::Node& file, const Opener& open);

    Build build;
    std::vector<Shape> shapes;
    std::vector<Band> arms;
    std::vector<Band> legs;
    std::optional<Skirt> skirt;
    /// The first is the default.
    std::vector<Palette> palettes;
    std::vector<Sequence> sequences;
};

} // namespace bake
