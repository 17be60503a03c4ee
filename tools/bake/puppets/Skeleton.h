#pragma once

#include <array>

#include "bake/puppets/Pose.h"
#include "bake/puppets/Puppet.h"
#include "engine/base/Math.h"

namespace bake {

/// Where a rigid piece of the body is.
struct Bone {
    engine::Vec2 origin;
    float degrees = 0;
    engine::Vec2 scale{1, 1};

    engine::Vec2 Place(engine::Vec2 local) const;
};

/// An arm or a leg.
struct Limb {
    engine::Vec2 root;
    engine::Vec2 joint;
    /// The hand or the foot.
    Bone end;

    /// 0 is the root, 1 the joint and 2 the end.
    engine::Vec2 At(float along) const;
};

/// A pose fitted to a build, in pixels from the point between the feet. Limbs bend, or stretch, to reach their
/// targets, so feet stay planted and strikes land in the same place whatever the build.
class Skeleton {
public:
    Skeleton(const Build& build, const Pose& pose);

    /// Takes a point of the standard torso onto this one, which is bent and has its own girth.
    engine::Vec2 OnTorso(engine::Vec2 local) const;
    float ChestDegrees() const;
    const Bone& Head() const { return _head; }
    const Limb& Arm(Side side) const { return _arms[side]; }
    const Limb& Leg(Side side) const { return _legs[side]; }
    /// The head counts as a limb that starts at the hip.
    Limb LimbOf(Striker striker) const;

private:
    Limb FitArm(Side side) const;
    Limb FitLeg(Side side) const;

    Build _build;
    Pose _pose;
    engine::Vec2 _hip;
    Bone _head;
    std::array<Limb, 2> _arms;
    std::array<Limb, 2> _legs;
};

} // namespace bake
