#pragma once

#include "engine/physics/geometry/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

/// A box that paths go around while it is enabled. The cut does not follow it: one on a RigidBody belongs on something
/// that is switched on only while it rests, such as a child shown when the body has come to a stop.
class NavObstacle final : public Component {
public:
    static void Describe(Type<NavObstacle>& type);

    Shape WorldShape() const;
    /// In the object's own space. The next question bakes anew.
    void SetBox(Vec3 center, Vec3 size);

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 _center;
    Vec3 _size{1};
    /// How much farther than the box the ground is cut on each side, for walkers wider than the mesh's own margin.
    Vec3 _margin{0};
};

} // namespace engine
