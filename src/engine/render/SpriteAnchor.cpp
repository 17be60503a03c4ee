/*
 * Moves an object each frame to a named point of the sprite that its source shows, after the
 * ordinary updates. The point is looked up anew each time, so a change of sprite or flip is
 * followed.
 */
#include "engine/render/SpriteAnchor.h"

#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(SpriteAnchor);

void SpriteAnchor::Describe(Type<SpriteAnchor>& type) {
    type.Order(kEngineOrder).Field("source", &SpriteAnchor::source).Field("anchor", &SpriteAnchor::anchor);
}

void SpriteAnchor::Awake() {
    // The search starts at the parent, and a source that was given is left alone.
    if (!source && GetObject().Parent()) source = GetObject().Parent()->GetComponentInParent<SpriteSource>();
}

void SpriteAnchor::LateUpdate() {
    const SpriteSource::Shown shown = source ? source->ShownSprite() : SpriteSource::Shown{};
    const auto found = shown.sprite ? shown.sprite->FindAnchor(anchor) : std::nullopt;
    _isAnchored = found.has_value();
    if (!found) return;
    const Vec2 flip{shown.flipX ? -1 : 1, shown.flipY ? -1 : 1};
    SetPosition(source.As<Component>()->GetObject().TransformPoint({found->position * flip, 0}));
    // A half turn about y mirrors x, and one about x mirrors y, matching the flip of the position
    // above.
    GetObject().SetLocalRotation({shown.flipY ? 180 : 0, shown.flipX ? 180 : 0, found->degrees});
}

} // namespace engine
