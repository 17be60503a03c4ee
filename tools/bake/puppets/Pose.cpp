/*
 * Resolves the written poses and sequences into complete frames. Add merely stores nodes by name,
 * and names are looked up when Sequences runs, so every file has to be added before that. Read
 * then builds a frame by copying a starting pose and overwriting the fields that the node gives.
 */
#include "bake/puppets/Pose.h"

#include <string_view>

#include "bake/puppets/Names.h"

namespace bake {
namespace {

using engine::Node;
using engine::Vec2;

// Stops a pose that leads back to itself. A named base uses two levels, one for the name and one
// for its definition.
constexpr int kDeepestPose = 16;
constexpr int kUsualHold = 5;
/// In pixels from the pivot. A body any further out would be cut off by the edge of its frame.
constexpr float kFarthestHip = 64;

// The lists of names follow the order of their enumerations, since ReadNamed casts the position.
constexpr std::array<std::string_view, 10> kFaceNames{"Calm",  "Fierce", "Shout", "Hurt",  "Shock",
                                                      "Dizzy", "Out",    "Happy", "Plead", "Back"};
constexpr std::array<std::string_view, 5> kStrikerNames{"RearHand", "LeadHand", "RearFoot", "LeadFoot", "Head"};
// The position is a set of bits, rear 1 and lead 2, so Both is 3.
constexpr std::array<std::string_view, 4> kSideSetNames{"None", "Rear", "Lead", "Both"};

// Four numbers, the rear pair first, matching the indices of Side. A missing node leaves the
// inherited values alone, as in the two readers below.
void ReadPair(const Node& node, std::array<Vec2, 2>& pair) {
    if (!node) return;
    const engine::Vec4 numbers = node.AsVec4();
    pair = {Vec2{numbers.x, numbers.y}, Vec2{numbers.z, numbers.w}};
}

void ReadSides(const Node& node, std::array<bool, 2>& sides) {
    if (!node) return;
    // None is a real value here: it clears flags that were inherited.
    const auto bits = ReadNamed<unsigned>(node, "side", kSideSetNames);
    sides = {(bits & 1U) != 0, (bits & 2U) != 0};
}

void ReadBody(const Node& node, Pose& pose) {
    if (!node) return;
    const auto numbers = node.Items();
    // The five numbers are replaced together; a frame cannot change the lean alone.
    if (numbers.size() != 5) node.Fail("expected [x, y, lean, bend, nod]");
    pose.hip = {numbers[0].AsFloat(), numbers[1].AsFloat()};
    pose.lean = numbers[2].AsFloat();
    pose.bend = numbers[3].AsFloat();
    pose.nod = numbers[4].AsFloat();
}

} // namespace

Face ReadFace(const Node& name) {
    return ReadNamed<Face>(name, "face", kFaceNames);
}

void PoseLibrary::Add(const Node& file) {
    for (const auto& [name, pose] : file["poses"].Entries()) _poses[name.Text()] = pose;
    for (const auto& [name, frames] : file["sequences"].Entries()) _sequences[name.Text()] = frames;
}

std::vector<Sequence> PoseLibrary::Sequences() const {
    std::vector<Sequence> sequences;
    for (const auto& [name, frames] : _sequences) {
        if (frames.Items().empty()) frames.Fail("a sequence needs a frame");
        Sequence& sequence = sequences.emplace_back(Sequence{name, {}});
        // The first frame builds on Stance, and each later one on the frame before it.
        Pose pose = Read(frames.WithText("Stance"), {}, 0);
        for (const Node& frame : frames.Items()) {
            pose = Read(frame, pose, 0);
            sequence.frames.push_back(pose);
        }
    }
    return sequences;
}

Pose PoseLibrary::Read(const Node& frame, Pose previous, int depth) const {
    if (depth > kDeepestPose) frame.Fail("this pose starts from itself");
    // A frame that is just a name takes that pose whole, with its own hit and hold, and inherits
    // nothing from the frame before.
    if (frame.IsScalar()) return Read(FindNamed(frame, "pose", _poses), {}, depth + 1);
    frame.AllowKeys({"from", "body", "hands", "feet", "twist", "spin", "wind", "grip", "bob", "swing", "open", "elbows",
                     "held", "face", "turned", "rest", "hit", "hold"});

    // `from` replaces the previous frame as the starting point, so changes made earlier in the
    // sequence are dropped.
    Pose pose = frame["from"] ? Read(frame["from"], {}, depth + 1) : previous;
    ReadBody(frame["body"], pose);
    ReadPair(frame["hands"], pose.hands);
    ReadPair(frame["feet"], pose.feet);
    ReadSides(frame["open"], pose.openHands);
    ReadSides(frame["elbows"], pose.elbowsOut);
    pose.twist = frame["twist"].AsFloat(pose.twist);
    pose.spin = frame["spin"].AsFloat(pose.spin);
    pose.wind = frame["wind"].AsFloat(pose.wind);
    pose.grip = frame["grip"].AsFloat(pose.grip);
    pose.bob = frame["bob"].AsFloat(pose.bob);
    pose.swing = frame["swing"].AsFloat(pose.swing);
    pose.turned = frame["turned"].AsBool(pose.turned);
    pose.rest = frame["rest"].AsBool(pose.rest);
    // Tested after inheritance, on the sum: a hip at (0, 60) with a bob of 5 is 65 away and fails.
    if (glm::length(pose.hip + Vec2(0, pose.bob)) > kFarthestHip) frame.Fail("the body is too far from the pivot");
    if (frame["held"]) pose.held = frame["held"].AsVec2();
    if (frame["face"]) pose.face = ReadFace(frame["face"]);

    // Set afresh even when the starting pose had its own, or one blow would strike again in each
    // frame that follows.
    pose.hold = frame["hold"].AsInt(kUsualHold);
    pose.hit.reset();
    if (frame["hit"]) pose.hit = ReadNamed<Striker>(frame["hit"], "striker", kStrikerNames);
    return pose;
}

} // namespace bake
