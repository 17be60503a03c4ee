#pragma once

#include <vector>

#include "game/space/sorting/SortedComponent.h"

namespace engine {
class BoxCollider2D;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace TwoP5 {

/// Projects and depth-sorts something that is no SpriteComponent: a plain sprite renderer, or a particle effect.
class SortProxy : public SortedComponent {
public:
    static void Describe(Type<SortProxy>& type);

    /// Puts the target at this object's projected position, as happens before each camera draws.
    void updateTarget();
    /// Looks up what the target draws with, once until ResetTargets.
    void setTargets();
    void ResetTargets() { bSetTarget = false; }

    int sortPriority() const override;
    /// An effect's emitters get successive orders from this one on.
    void SetSortPriority(int priority) override;
    Bounds calcWorldBounds() override;

    Ref<SceneObject> target;

protected:
    void Start() override;
    void Place() override { updateTarget(); }

private:
    Ref<SpriteRenderer> m_targetSpriteRenderer;
    std::vector<Ref<ParticleSystem>> m_targetEmitters;
    Ref<BoxCollider2D> m_targetBounds;
    bool bSetTarget = false;
};

} // namespace TwoP5

namespace TVX {
using TwoP5::SortProxy;
} // namespace TVX
