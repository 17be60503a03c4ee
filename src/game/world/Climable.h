#pragma once

#include <unordered_map>

#include "game/core/Game.h"

namespace TwoP5 {
class Mesh;
} // namespace TwoP5

namespace engine {
class MeshCollider;
} // namespace engine

namespace TVX {

/// A ladder, fence or wall that tells the fighters who touch it that they can climb.
class Climable : public Component {
public:
    static void Describe(Type<Climable>& type);

    static Ref<Climable> GetClimableFromCollider(const Collider* collider);
    /// Whether a cast that stays within `reach` may meet a climbable; false only when none comes near it.
    static bool AnyWithin(const engine::Bounds& reach);

    float WorldHeight() const;
    Ref<MeshCollider> meshCollider() const { return _meshCollider; }
    engine::Bounds Bounds() const;

    /// Of its top.
    float Height = 0;
    /// Whoever climbs over the top is then held in that depth lane.
    bool LockZPos = true;
    /// Climbers are held at its middle.
    bool LockPlayerX = false;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override { Touch(other); }
    void OnTriggerExit(Collider& other) override { Untouch(other); }
    void OnCollisionEnter(const Contact& contact) override;
    void OnCollisionExit(const Contact& contact) override;
    void Check() override;

    void Touch(const Collider& other);
    static void Untouch(const Collider& other);

    static inline std::unordered_map<const Collider*, Ref<Climable>> s_byCollider;

    Ref<TwoP5::Mesh> _mesh;
    Ref<MeshCollider> _meshCollider;
};

} // namespace TVX
