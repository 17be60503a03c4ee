/*
 * Draws one frame of a sequence and finds the points where other things attach to it. A Painter
 * poses a skeleton for this frame and one for the frame before; their difference drives trailing
 * cloth and the smear of a blow. Shapes are placed on bones in standard body units, scaled and
 * mirrored into picture space, then turned into cels that are shaded and stacked from far to near.
 * A resting frame is finally shifted to the floor along with its anchors.
 */
#include "bake/puppets/PuppetFrame.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "bake/puppets/Skeleton.h"

namespace bake {
namespace {

using engine::Vec2;
using engine::Vec2i;

// In standard units; Blank scales it by the puppet's size. Paint beyond it is dropped.
constexpr PixelBox kStage{{-80, -56}, {80, 128}};
/// The row of ink under the soles of a standing body.
constexpr int kFloorRow = -1;
// Widths of the shadow that Cel::Shade leaves on the side away from the light.
constexpr int kLimbShadow = 2;
constexpr int kTorsoShadow = 3;
// Within these distances of a joint, stuff that meets its own kind gets no line, so a sleeve runs
// into the shoulder of a shirt.
constexpr float kShoulderSeam = 4;
constexpr float kHipSeam = 10;
/// Loose things bend fully this far from where they are fixed.
constexpr float kLooseLength = 16;
constexpr float kLagDegreesPerPixel = 2.5f;
constexpr float kMostLag = 30;
// The lowest height, in standard units, that a point of a loose shape may reach.
constexpr float kLowestCloth = -2;
constexpr float kDroop = 0.6f;
constexpr int kSmearSteps = 14;
constexpr float kSmearRadius = 7;
/// A blow that starts this far above its shoulder comes over the top.
constexpr float kOverheadHeight = 8;

// `along` runs from 0 at the root through 1 at the joint to 2: 0.5 is halfway between the first
// two radii, 1.5 between the last two.
float RadiusAt(engine::Vec3 radii, float along) {
    return along < 1 ? engine::Lerp(radii.x, radii.y, along) : engine::Lerp(radii.y, radii.z, along - 1);
}

/// A band has square ends, like a sleeve, except where it covers the limb's root.
std::vector<Contour> BandContours(const Limb& limb, engine::Vec3 radii, const Band& band) {
    const auto radius = [&](float along) {
        return RadiusAt(radii, along) +
               engine::Lerp(band.puff.x, band.puff.y, engine::InverseLerp(band.from, band.to, along));
    };
    std::vector<Contour> contours;
    // A stretch stays on one side of the joint, because a single quad across a bent limb would cut
    // the corner.
    const auto addStretch = [&](float from, float to) {
        if (from >= to) return;
        const Vec2 a = limb.At(from);
        const Vec2 b = limb.At(to);
        const Vec2 across = Rotated(engine::Normalized(b - a), 90);
        contours.push_back(
            {a + across * radius(from), b + across * radius(to), b - across * radius(to), a - across * radius(from)});
    };
    // A band from 0.5 to 1.5 becomes two stretches, 0.5 to 1 and 1 to 1.5. One that lies wholly
    // past the joint makes the first call empty, and one that ends before it the second.
    addStretch(band.from, std::min(band.to, 1.0f));
    addStretch(std::max(band.from, 1.0f), band.to);
    if (band.from <= 0) contours.push_back(Oval(limb.root, Vec2{radius(0)}));
    // The disc fills the wedge that opens between the two stretches on the outside of a bend.
    if (band.from < 1 && band.to > 1) contours.push_back(Oval(limb.joint, Vec2{radius(1)}));
    return contours;
}

/// Draws one frame, from the farthest layer to the nearest.
class Painter {
public:
    // The puppet and the pose are kept by reference and must outlive the painter; `before` is used
    // just to build its skeleton.
    Painter(const Puppet& puppet, const Pose& pose, const Pose& before)
        : _puppet(puppet), _pose(pose), _now(puppet.build, pose), _before(puppet.build, before) {
        const Vec2 moved = _now.Head().origin - _before.Head().origin;
        // Moving right or down makes loose things trail. Four pixels to the right add 10 degrees,
        // and from 12 pixels on the lag stays at 30.
        _wind = pose.wind + engine::Clamp((moved.x - moved.y) * kLagDegreesPerPixel, -kMostLag, kMostLag);
    }

    Cel Picture() const;
    std::vector<PuppetFrame::Anchor> Anchors() const;

private:
    Cel Blank() const;
    Cel Filled(std::vector<Contour> contours, Paint paint) const;
    // Mirrors about the pivot and scales: with a size of 1.5, (10, 4) becomes (15, 6), or (-15, 6)
    // when turned.
    Vec2 ToPicture(Vec2 point) const { return point * Vec2{_pose.turned ? -1 : 1, 1} * _puppet.build.size; }

    Cel Behind() const;
    Cel Arm(Side side) const;
    Cel Leg(Side side) const;
    Cel Torso() const;
    Cel Head() const;
    Cel Smear(Striker striker) const;
    Cel Banded(const Limb& limb, engine::Vec3 radii, std::span<const Band> bands) const;
    void AddSkirt(Cel& cel, const Skirt& skirt) const;
    void AddShapes(Cel& cel, Slot slot, const Bone& bone) const;
    void AddContours(Cel& cel, const Shape& shape, const Bone& bone) const;
    void AddDots(Cel& cel, const Shape& shape, const Bone& bone) const;
    Vec2 Place(const Shape& shape, const Bone& bone, Vec2 local) const;

    const Puppet& _puppet;
    const Pose& _pose;
    Skeleton _now;
    Skeleton _before;
    /// Degrees by which loose things trail behind.
    float _wind = 0;
};

// Stacks the layers from far to near. Each one first leaves its line and shadow on what is already
// there and then covers it, so a seam concerns a layer and everything below it.
Cel Painter::Picture() const {
    Cel body = Behind();
    const auto add = [&](const Cel& layer, Vec2 seam, float seamRadius) {
        body.Underline(layer, ToPicture(seam), seamRadius * _puppet.build.size);
        body.Cover(layer);
    };
    // A raised arm would hide the face, so it passes behind the head.
    const bool armRaised = _now.Arm(kRear).joint.y > _now.Arm(kRear).root.y + 2 && _pose.hit != Striker::RearHand;
    add(Arm(kLead), {}, 0);
    add(Leg(kLead), {}, 0);
    add(Leg(kRear), _now.OnTorso({}), kShoulderSeam);
    // Without a skirt the torso merges into legs of the same stuff around the hips. A radius of 0
    // turns merging off, so a skirt keeps its full line.
    add(Torso(), _now.OnTorso({}), _puppet.skirt ? 0 : kHipSeam);
    if (!armRaised) add(Head(), {}, 0);
    add(Arm(kRear), _now.Arm(kRear).root, kShoulderSeam);
    if (armRaised) add(Head(), {}, 0);
    // Outlined before the smear is brought in, so the ink follows the body and the smear stays
    // without a rim.
    body.Outline();
    if (!_pose.hit) return body;

    Cel picture = Blank();
    picture.Cover(Smear(*_pose.hit));
    picture.Cover(body);
    return picture;
}

std::vector<PuppetFrame::Anchor> Painter::Anchors() const {
    // Turning mirrors the angle: 30 degrees to the right becomes 150.
    const auto degrees = [&](float facingRight) { return _pose.turned ? 180 - facingRight : facingRight; };
    const Vec2 hand = _now.Arm(kRear).end.Place({2, 0});
    const Vec2 offHand = _now.Arm(kLead).end.Place({2, 0});
    std::vector<PuppetFrame::Anchor> anchors{{"hand", ToPicture(hand), degrees(_pose.grip + _pose.spin)},
                                             {"offHand", ToPicture(offHand), degrees(_now.Arm(kLead).end.degrees)},
                                             {"head", ToPicture(_now.Head().origin), _now.Head().degrees},
                                             {"held", ToPicture(_pose.held.value_or((hand + offHand) / 2.0f)), 0}};
    if (_pose.hit) anchors.push_back({"strike", ToPicture(_now.LimbOf(*_pose.hit).end.Place({4, 0})), 0});
    return anchors;
}

Cel Painter::Blank() const {
    return Cel({Vec2(kStage.min) * _puppet.build.size, Vec2(kStage.max) * _puppet.build.size});
}

// Mirroring happens here, before there are pixels. Shading comes later, so the light stays on the
// same side when a fighter turns.
Cel Painter::Filled(std::vector<Contour> contours, Paint paint) const {
    for (Contour& contour : contours) {
        for (Vec2& point : contour) point = ToPicture(point);
    }
    return Cel::Filled(contours, paint);
}

Cel Painter::Behind() const {
    Cel cel = Blank();
    // Cape and torso shapes are placed by the skeleton's torso, so the bone only needs its angle,
    // which sets how far loose parts droop and how pictures turn.
    AddShapes(cel, Slot::Cape, {.degrees = _now.ChestDegrees()});
    AddShapes(cel, Slot::Nape, _now.Head());
    return cel;
}

Cel Painter::Arm(Side side) const {
    const Limb& arm = _now.Arm(side);
    Cel cel = Banded(arm, _puppet.build.armRadii, _puppet.arms);
    // The prop goes under the hand, so that the fingers close over it.
    if (side == kLead) AddShapes(cel, Slot::Prop, arm.end);
    AddShapes(cel, _pose.openHands[side] ? Slot::Palm : Slot::Fist, arm.end);
    return cel;
}

Cel Painter::Leg(Side side) const {
    Cel cel = Banded(_now.Leg(side), _puppet.build.legRadii, _puppet.legs);
    AddShapes(cel, Slot::Foot, _now.Leg(side).end);
    return cel;
}

Cel Painter::Torso() const {
    Cel cel = Blank();
    AddShapes(cel, Slot::Torso, {.degrees = _now.ChestDegrees()});
    // The skirt comes after the torso shapes, whatever their order in the file, and so covers
    // them.
    if (_puppet.skirt) AddSkirt(cel, *_puppet.skirt);
    return cel;
}

Cel Painter::Head() const {
    Cel cel = Blank();
    AddShapes(cel, Slot::Head, _now.Head());
    return cel;
}

/// The arc that the striker has swept since the frame before, widening towards the blow.
Cel Painter::Smear(Striker striker) const {
    const Limb limb = _now.LimbOf(striker);
    // Both ends are measured from where the limb's root is now, so movement of the body since the
    // last frame is part of the sweep.
    const Vec2 from = _before.LimbOf(striker).end.origin - limb.root;
    const Vec2 to = limb.end.Place({3, 0}) - limb.root;
    float sweep = engine::DeltaAngle(DegreesOf(from), DegreesOf(to));
    const bool overhead = from.y > kOverheadHeight && from.x < 0 && to.x > 0;
    // The shorter way round may pass below. From 120 to -70 degrees it is +170; taking off 360
    // gives -190, which goes clockwise over the top.
    if (overhead && sweep > 0) sweep -= 360;
    // A punch that ends near shoulder height is drawn as a straight streak instead of an arc.
    const bool thrust =
        !overhead && (striker == Striker::RearHand || striker == Striker::LeadHand) && std::abs(to.y) < kOverheadHeight;
    const auto along = [&](float t) {
        if (thrust) return limb.root + engine::Lerp(from, to, t);
        // The root lets the reach change early: a quarter of the way through the sweep, half the
        // change in distance is done.
        const float distance = engine::Lerp(glm::length(from), glm::length(to), std::sqrt(t));
        return limb.root + Rotated({distance, 0}, DegreesOf(from) + sweep * t);
    };
    std::vector<Contour> contours;
    for (int step = 0; step < kSmearSteps; ++step) {
        const float start = static_cast<float>(step) / kSmearSteps;
        const float end = static_cast<float>(step + 1) / kSmearSteps;
        // Neighbouring tapers share a centre and a radius, so their round ends join without gaps.
        // The radius grows from 0 to kSmearRadius.
        contours.push_back(Taper(along(start), kSmearRadius * start, along(end), kSmearRadius * end));
    }
    Cel smear = Filled(contours, {Stuff::Smear, Tone::Base});
    smear.Shade(1);
    return smear;
}

Cel Painter::Banded(const Limb& limb, engine::Vec3 radii, std::span<const Band> bands) const {
    Cel cel = Blank();
    for (const Band& band : bands) cel.Cover(Filled(BandContours(limb, radii, band), {band.stuff}));
    // Shaded once all bands are on, so the shadow runs along the limb as one form instead of
    // starting again at each band.
    cel.Shade(kLimbShadow);
    return cel;
}

void Painter::AddSkirt(Cel& cel, const Skirt& skirt) const {
    const Vec2 waist = _now.OnTorso({0, 4});
    const Vec2 down = engine::Normalized(_now.OnTorso({}) - waist);
    const auto thighDegrees = [&](Side side) {
        // Measured from the torso's own downward direction; positive is forwards, the way the
        // fighter faces.
        return engine::DeltaAngle(DegreesOf(down), DegreesOf(_now.Leg(side).joint - _now.Leg(side).root));
    };
    // Zero is among the candidates, so the cloth also spans straight down when both thighs point
    // the same way. With thighs at -10 and 40 degrees, a flare of 5 and no wind, it runs from -15
    // to 40 * 0.8 + 5 = 37.
    const float back = std::min({thighDegrees(kRear), thighDegrees(kLead), 0.0f}) - skirt.flare - _wind / 3;
    const float front = std::max({thighDegrees(kRear), thighDegrees(kLead), 0.0f}) * 0.8f + skirt.flare;
    // `across` goes from 0 at the back to 1 at the front, `length` down the cloth from just below
    // the waistband.
    const auto hem = [&](float across, float length) {
        return _now.OnTorso({engine::Lerp(-8.5f, 8.5f, across), 3}) +
               Rotated(down, engine::Lerp(back, front, across)) * length;
    };
    const auto panel = [&](float length) {
        // The waistband runs from front to back and the hem from back to front, so the outline
        // does not cross itself.
        Contour contour{_now.OnTorso({8.5f, 4.5f}), _now.OnTorso({-8.5f, 4.5f})};
        for (const float across : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) contour.push_back(hem(across, length));
        return contour;
    };
    Cel cloth = Filled({panel(skirt.length)}, {skirt.hem});
    // The main cloth is 2 shorter than the panel beneath it, and the strip left showing is the
    // hem.
    cloth.Cover(Filled({panel(skirt.length - 2)}, {skirt.stuff}));
    cloth.Shade(kTorsoShadow);
    for (const float across : {0.3f, 0.55f, 0.8f}) {
        const Contour pleat = Taper(hem(across, 3), 0.4f, hem(across, skirt.length - 2), 0.7f);
        // Added after shading, and flat, so that a pleat keeps its shadow tone instead of taking
        // that of the cloth.
        cloth.Inlay(Filled({pleat}, {skirt.stuff, Tone::Shade}), true);
    }
    cel.Cover(cloth);
}

void Painter::AddShapes(Cel& cel, Slot slot, const Bone& bone) const {
    for (const Shape& shape : _puppet.shapes) {
        if (shape.slot != slot) continue;
        if (!shape.faces.empty() && std::ranges::count(shape.faces, _pose.face) == 0) continue;
        if (shape.dots.empty()) {
            AddContours(cel, shape, bone);
        } else if (_pose.face != Face::Back) {
            AddDots(cel, shape, bone);
        }
    }
}

void Painter::AddContours(Cel& cel, const Shape& shape, const Bone& bone) const {
    std::vector<Contour> contours = shape.contours;
    for (Contour& contour : contours) {
        for (Vec2& point : contour) point = Place(shape, bone, point);
    }
    Cel patch = Filled(std::move(contours), {shape.stuff, shape.tone.value_or(Tone::Base)});
    if (shape.inlay) {
        // An inlay takes over the shading beneath it unless it names a tone, which is then used
        // flat.
        cel.Inlay(patch, shape.tone.has_value());
        return;
    }
    // Shaded by itself before it is put on, so each patch looks rounded.
    if (!shape.tone) patch.Shade(shape.slot == Slot::Torso ? kTorsoShadow : kLimbShadow);
    if (shape.lined) cel.Underline(patch);
    cel.Cover(patch);
}

/// Pictures only turn by quarters, which keeps every pixel of an eye.
void Painter::AddDots(Cel& cel, const Shape& shape, const Bone& bone) const {
    // The anchor point is rounded to a whole pixel and scaled by size, but the dots around it are
    // not scaled: one letter stays one pixel on a puppet of any size.
    const Vec2 middle = glm::floor(Place(shape, bone, shape.at) * _puppet.build.size + 0.5f);
    // A head tilted by 40 degrees keeps its picture upright; at 50 it turns by 90.
    const float quarterTurns = std::round(bone.degrees / 90);
    for (const Dot& dot : shape.dots) {
        Vec2i pixel = middle + glm::round(Rotated(dot.offset, quarterTurns * 90));
        // Pixel 0 covers 0 to 1, which mirrors to -1 to 0, so column 0 becomes -1 and not 0.
        if (_pose.turned) pixel.x = -1 - pixel.x;
        // Dots land only on paint that is already there, so they cannot stick out past the edge of
        // a head.
        if (cel.At(pixel)) cel.Set(pixel, dot.paint);
    }
}

Vec2 Painter::Place(const Shape& shape, const Bone& bone, Vec2 local) const {
    if (shape.loose > 0) {
        // Nothing moves at the fixed point, and the full effect is reached kLooseLength away. With
        // `loose` 0.5, a point 8 pixels out gets 0.25, so a wind of 10 turns it by 2.5 degrees.
        const float freedom = shape.loose * engine::Clamp01(glm::distance(local, shape.at) / kLooseLength);
        // Turns loose parts back against the tilt of their bone, as if by gravity: about 17
        // degrees at a tilt of 30, and 34 at 90.
        const float droop = std::sin(bone.degrees * engine::kDegreesToRadians) * engine::kRadiansToDegrees * kDroop;
        // A lying body has the floor under it, so nothing hangs down.
        const float hanging = _now.Head().origin.y < kLooseLength ? 0 : droop;
        local = shape.at + Rotated(local - shape.at, -(_wind + hanging) * freedom);
    }
    Vec2 placed = shape.slot == Slot::Torso || shape.slot == Slot::Cape ? _now.OnTorso(local) : bone.Place(local);
    if (shape.loose > 0) placed.y = std::max(placed.y, kLowestCloth);
    return placed;
}

} // namespace

PuppetFrame PuppetFrame::Draw(const Puppet& puppet, const Sequence& sequence, size_t index) {
    const Pose& pose = sequence.frames[index];
    // The first frame serves as its own predecessor, so it has no lag from movement. `index` must
    // be within the sequence.
    const Painter painter(puppet, pose, sequence.frames[index > 0 ? index - 1 : 0]);
    PuppetFrame frame{painter.Picture(), painter.Anchors()};
    if (pose.rest) frame.RestOnFloor();
    return frame;
}

void PuppetFrame::RestOnFloor() {
    // An empty box has no lowest row to measure from.
    if (picture.Painted().IsEmpty()) return;
    // The ink outline counts as paint: if the lowest row is -5, everything rises by 4, and the
    // anchors have to move with it to stay on the body.
    const int rise = kFloorRow - picture.Painted().min.y;
    picture = picture.Moved({0, rise});
    for (Anchor& anchor : anchors) anchor.position.y += static_cast<float>(rise);
}

} // namespace bake
