#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "game/space/sorting/SortedComponent.h"

namespace TwoP5 {

/// A sprite that stands at a place in the 3D world. A hidden child draws it, projected and in depth order.
class SpriteComponent : public SortedComponent, public SpriteSource {
public:
    static void Describe(Type<SpriteComponent>& type);

    /// Empty until it has woken.
    Ref<SpriteRenderer> spriteRenderer() const { return m_renderer; }
    /// Where it is drawn on the screen plane.
    Vec2 RendererPosition() const { return m_renderer->Position(); }
    /// Brings the hidden renderer up to date, as happens before each camera draws.
    void updateRenderer();

    int sortPriority() const override { return m_renderer->sortingOrder; }
    void SetSortPriority(int priority) override { m_renderer->sortingOrder = priority; }
    Bounds calcWorldBounds() override;
    /// What calcWorldBounds last gave.
    const Bounds& LastBounds() const { return _bound; }
    Shown ShownSprite() const override { return {sprite, flipX, flipY}; }

    Ref<Sprite> sprite;
    Color color;
    Ref<Material> material;
    bool flipX = false;
    bool flipY = false;
    /// On the screen; x is mirrored when the object faces left.
    Vec2 renderOffset;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    MaskInteraction maskInteraction = MaskInteraction::None;
    /// These two correct the bounds that it is sorted by, unless they are zero.
    Vec3 forcedBoundsOffset;
    Vec2 forcedBoundsSize;
    /// How much of it a "Custom/PartTransparency" material draws solid.
    float doorFill = 1;
    /// It stays below this sprite while the two overlap.
    Ref<SpriteComponent> _DoNotSortAboveThis;

protected:
    void Awake() override;
    void OnDisable() override;
    void Place() override { updateRenderer(); }

private:
    void UpdateMaterial();
    /// Mirrors a horizontal offset when the object faces left.
    float Mirrored(float x) const;

    Ref<SpriteRenderer> m_renderer;
    /// Around the last picture that was shown, uncorrected.
    Bounds _pictureBounds;
    Bounds _bound;
};

namespace SpriteComponentExtensions {

/// Fades the sprite's opacity from what it is now.
Tween DOFade(Ref<SpriteComponent> target, float endValue, float duration);

} // namespace SpriteComponentExtensions
} // namespace TwoP5

namespace TVX {
using TwoP5::SpriteComponent;
namespace SpriteComponentExtensions = TwoP5::SpriteComponentExtensions;
} // namespace TVX
