#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Node.h"

namespace bake {

/// A fighter faces right with its chest to the viewer, so the rear limbs are the near ones.
enum Side : uint8_t { kRear, kLead };

enum class Face : uint8_t { Calm, Fierce, Shout, Hurt, Shock, Dizzy, Out, Happy, Plead, Back };
enum class Striker : uint8_t { RearHand, LeadHand, RearFoot, LeadFoot, Head };

Face ReadFace(const engine::Node& name);

/// One frame of a move, in pixels and degrees on the standard body. docs/art/poses.md explains each field.
struct Pose {
    engine::Vec2 hip;
    float lean = 0;
    float bend = 0;
    float nod = 0;
    float twist = 0;
    float spin = 0;
    float wind = 0;
    float grip = 0;
    float bob = 0;
    float swing = 0;
    /// From the shoulders.
    std::array<engine::Vec2, 2> hands;
    /// From the point between the feet.
    std::array<engine::Vec2, 2> feet;
    std::array<bool, 2> openHands{};
    std::array<bool, 2> elbowsOut{};
    std::optional<engine::Vec2> held;
    Face face = Face::Fierce;
    bool turned = false;
    /// Lying or rolling on the floor: the frame is moved up or down until its lowest pixel touches the floor.
    bool rest = false;

    /// These two are not handed on to the next frame.
    std::optional<Striker> hit;
    int hold = 0;
};

struct Sequence {
    std::string name;
    std::vector<Pose> frames;
};

/// Named poses and sequences. A later definition replaces an earlier one wherever its name is used, so a fighter's
/// own Stance shows in every shared move.
class PoseLibrary {
public:
    /// Takes the `poses` and `sequences` of a file.
    void Add(const engine::Node& file);
    /// In order of name.
    std::vector<Sequence> Sequences() const;

private:
    Pose Read(const engine::Node& frame, Pose previous, int depth) const;

    std::map<std::string, engine::Node, std::less<>> _poses;
    std::map<std::string, engine::Node, std::less<>> _sequences;
};

} // namespace bake
