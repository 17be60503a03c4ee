#include "bake/puppets/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "bake/puppets/Contour.h"

namespace bake {
namespace {

using engine::Vec2;

constexpr Build kStandard;
constexpr float kAnkleHeight = 4;
constexpr float kWaistHeight = 6;
constexpr float kChestHeight = 14;
constexpr Vec2 kShoulder{6.5f, 15.5f};
constexpr float kHipSocket = 3.5f;
constexpr Vec2 kNeckToHead{1, 9.5f};
/// A foot lifted this high follows its shin rather than the floor.
constexpr float kFootFreeHeight = 7;
constexpr float kToePoint = 25;
/// The ends of the standard sole, from the ankle.
constexpr Vec2 kHeel{-4.5f, -kAnkleHeight};
constexpr Vec2 kToe{9.5f, -kAnkleHeight};
constexpr float kStrikerSwell = 1.3f;

float Outwards(Side side) {
    return side == kLead ? 1.0f : -1.0f;
}

/// The middle joint of two equal bones; `bendSide` is +1 for the left of the line from root to end.
Vec2 JointBetween(Vec2 root, Vec2 end, float length, float bendSide) {
    const Vec2 span = end - root;
    const float slack = std::sqrt(std::max(0.0f, length * length - engine::LengthSquared(span))) / 2;
    return root + span / 2.0f + Rotated(engine::Normalized(span), 90) * slack * bendSide;
}

/// How far a foot turned by `degrees` has to rise for neither end of its sole to be below the floor. A foot that is
/// below the floor even when it is flat, as one that hangs from a floating body, is left where it is.
float RiseOverFloor(Vec2 ankle, float footScale, float flat, float degrees) {
    const auto lowest = [&](float turn) {
        return ankle.y + std::min(Rotated(kHeel * footScale, turn).y, Rotated(kToe * footScale, turn).y);
    };
    return lowest(flat) < 0 ? 0 : std::max(0.0f, -lowest(degrees));
}

} // namespace

Vec2 Bone::Place(Vec2 local) const {
    return origin + Rotated(local * scale, degrees);
}

Vec2 Limb::At(float along) const {
    return along < 1 ? engine::Lerp(root, joint, along) : engine::Lerp(joint, end.origin, along - 1);
}

Skeleton::Skeleton(const Build& build, const Pose& pose) : _build(build), _pose(pose) {
    _pose.bend += build.hunch;
    _hip = glm::round(Vec2{pose.hip.x, pose.hip.y * build.leg / kStandard.leg + pose.bob});

    // The head sits on whole pixels, so that its outline does not crawl from frame to frame.
    _head = {.degrees = pose.spin - pose.nod, .scale = build.head};
    const float neckDegrees = (ChestDegrees() + _head.degrees) / 2;
    _head.origin = glm::round(OnTorso({0, kStandard.torso}) + Rotated(kNeckToHead * build.head, neckDegrees));

    for (const Side side : {kRear, kLead}) {
        _arms[side] = FitArm(side);
        _legs[side] = FitLeg(side);
    }
}

float Skeleton::ChestDegrees() const {
    return _pose.spin - _pose.lean - _pose.bend;
}

Vec2 Skeleton::OnTorso(Vec2 local) const {
    const engine::Vec3 girth = _build.girth / kStandard.girth;
    const float width =
        local.y < kWaistHeight
            ? engine::SmoothStep(girth.x, girth.y, local.y / kWaistHeight)
            : engine::SmoothStep(girth.y, girth.z, engine::InverseLerp(kWaistHeight, kChestHeight, local.y));
    const float bend = _pose.bend * engine::Clamp01(local.y / kStandard.torso);
    const float base = _pose.spin - _pose.lean;
    const Vec2 spine = Rotated({0, local.y * _build.torso / kStandard.torso}, base - bend / 2);
    return _hip + spine + Rotated({local.x * width, 0}, base - bend);
}

Limb Skeleton::FitArm(Side side) const {
    const Vec2 shoulder = OnTorso({kShoulder.x * Outwards(side) * (1 - _pose.twist), kShoulder.y});
    Vec2 reach = _pose.hands[side] + Vec2{_pose.swing * Outwards(side), 0};
    const bool striking = _pose.hit == (side == kLead ? Striker::LeadHand : Striker::RearHand);
    if (!striking) reach *= _build.arm / kStandard.arm;

    const Vec2 wrist = shoulder + Rotated(reach, _pose.spin);
    const float length = striking ? kStandard.arm : _build.arm;
    const Vec2 elbow = JointBetween(shoulder, wrist, length, _pose.elbowsOut[side] ? 1.0f : -1.0f);
    return {shoulder, elbow, {wrist, DegreesOf(wrist - elbow), Vec2{_build.hand * (striking ? kStrikerSwell : 1)}}};
}

Limb Skeleton::FitLeg(Side side) const {
    const Vec2 socket = OnTorso({kHipSocket * Outwards(side) * (1 - _pose.twist / 2), 0});
    const Vec2 sole = _pose.feet[side];
    const Vec2 target{sole.x, sole.y * _build.leg / kStandard.leg + kAnkleHeight * _build.foot};
    Vec2 ankle = _hip + Rotated(target - _hip, _pose.spin);
    const Vec2 posedKnee = JointBetween(socket, ankle, _build.leg, 1);

    const float alongShin = engine::DeltaAngle(_pose.spin, DegreesOf(ankle - posedKnee) + 90 - kToePoint);
    const float degrees = _pose.spin + alongShin * engine::Clamp01(std::abs(sole.y) / kFootFreeHeight);
    const bool striking = _pose.hit == (side == kLead ? Striker::LeadFoot : Striker::RearFoot);
    const float footScale = _build.foot * (striking ? kStrikerSwell : 1);
    // A pointed foot stands on its toe, and a raised one on its heel, rather than passing through the floor. A short
    // leg bends its knee further and so tips its foot further, and a big foot reaches further down when it tips. A
    // kicking foot stays where it is aimed, so that the blow lands in the same place.
    if (!striking) ankle.y += RiseOverFloor(ankle, footScale, _pose.spin, degrees);
    return {socket, JointBetween(socket, ankle, _build.leg, 1), {ankle, degrees, Vec2{footScale}}};
}

Limb Skeleton::LimbOf(Striker striker) const {
    switch (striker) {
        case Striker::RearHand: return _arms[kRear];
        case Striker::LeadHand: return _arms[kLead];
        case Striker::RearFoot: return _legs[kRear];
        case Striker::LeadFoot: return _legs[kLead];
        case Striker::Head: break;
    }
    return {_hip, (_hip + _head.origin) / 2.0f, _head};
}

} // namespace bake
