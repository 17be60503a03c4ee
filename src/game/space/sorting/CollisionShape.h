#pragma once

#include "game/space/sorting/Shape.h"

namespace engine {
class MeshCollider;
class RigidBody;
} // namespace engine

namespace TwoP5 {

/// A sort shape that is also solid: it hands its prism to the object's MeshCollider.
class CollisionShape : public Shape {
public:
    /// `widening` moves both ends out along x by that much.
    void CalculateMesh(float widening);
    void RemoveMesh();
    Ref<RigidBody> body() const { return m_body; }

    void Check() override;

protected:
    void Start() override;

private:
    Ref<MeshCollider> m_meshCollider;
    Ref<RigidBody> m_body;
};

} // namespace TwoP5

namespace TVX {
using TwoP5::CollisionShape;
} // namespace TVX
