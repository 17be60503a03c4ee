/*
 * Draws a sprite through a hidden child renderer that is created on waking. The public fields are
 * what other code changes; updateRenderer copies them to the child and projects the position, so a
 * change shows at the next update. The sorting bounds are read back from the child and therefore
 * belong to its last placement. calcWorldBounds also stores its result, which the sorter later
 * reads through LastBounds.
 */
#include "game/space/sorting/SpriteComponent.h"

#include <cmath>
#include <string>

#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"

namespace TwoP5 {
namespace {

// Recurses to the topmost parent, giving for example "Hand <- Arm <- Body".
std::string PathUpwards(const SceneObject& object) {
    return object.Parent() ? object.Name() + " <- " + PathUpwards(*object.Parent()) : object.Name();
}

} // namespace

REGISTER_TYPE(SpriteComponent, SortedComponent);

void SpriteComponent::Describe(Type<SpriteComponent>& type) {
    type.Field("sprite", &SpriteComponent::sprite)
        .Field("color", &SpriteComponent::color)
        .Field("material", &SpriteComponent::material)
        .Field("flipX", &SpriteComponent::flipX)
        .Field("flipY", &SpriteComponent::flipY)
        .Field("renderOffset", &SpriteComponent::renderOffset)
        .Field("drawMode", &SpriteComponent::drawMode)
        .Field("maskInteraction", &SpriteComponent::maskInteraction)
        .Field("forcedBoundsOffset", &SpriteComponent::forcedBoundsOffset)
        .Field("forcedBoundsSize", &SpriteComponent::forcedBoundsSize)
        .Field("doorFill", &SpriteComponent::doorFill)
        .Field("_DoNotSortAboveThis", &SpriteComponent::_DoNotSortAboveThis);
}

void SpriteComponent::Awake() {
    if (!material) material = Material::Default();
    // The child must exist before updateRenderer runs, since that dereferences it unchecked.
    m_renderer = SceneObject::Create("____renderer", &GetObject())->AddComponent<SpriteRenderer>();
    updateRenderer();
    if (!sprite) {
        Log::Error("Missing SpriteComponent on : {} in scene {}.This can cause a hard editor crash!",
                   PathUpwards(GetObject()), Scenes::ActiveName());
    }
}

void SpriteComponent::OnDisable() {
    SortedComponent::OnDisable();
    // Placing stops while the component is disabled, so the child has to be emptied here or it
    // would keep showing its last picture.
    if (m_renderer) m_renderer->sprite = nullptr;
}

void SpriteComponent::updateRenderer() {
    SpriteRenderer& renderer = *m_renderer;
    if (!IsEnabled()) {
        renderer.sprite = nullptr;
        return;
    }
    renderer.sprite = sprite;
    renderer.color = color;
    renderer.flipX = flipX;
    renderer.flipY = flipY;
    renderer.drawMode = drawMode;
    renderer.maskInteraction = maskInteraction;
    UpdateMaterial();

    // The offset is added after projection, so it is measured on the screen plane and not in the
    // world.
    const Vec3 place{Global::ProjectPos(Position()) + Vec2(Mirrored(renderOffset.x), renderOffset.y), 0};
    if (renderer.Position() != place) renderer.SetPosition(place);
}

void SpriteComponent::UpdateMaterial() {
    m_renderer->SetMaterial(material);
    // The renderer's own material is requested only for the one shader that needs values for each
    // sprite: the fill and the sprite's rectangle within its texture.
    if (!sprite || m_renderer->GetMaterial()->shader != Shader::PartTransparency) return;
    Material& own = m_renderer->OwnMaterial();
    own.doorFill = doorFill;
    own.rect = {sprite->Uv().Min(), sprite->Uv().Max()};
}

float SpriteComponent::Mirrored(float x) const {
    constexpr float kSideOn = 90;
    // A turn of 0 keeps x and one of 180 negates it; exactly 90 already counts as mirrored. A zero
    // offset skips the rotation lookup.
    return x == 0 || std::abs(GetObject().Rotation().y) < kSideOn ? x : -x;
}

Bounds SpriteComponent::calcWorldBounds() {
    // With no picture showing, the bounds of the last one are kept, so the object still has an
    // extent to sort by.
    if (m_renderer->sprite) {
        _pictureBounds = m_renderer->WorldBounds();
        _pictureBounds.min.z = _pictureBounds.max.z = 0;
    }
    _bound = _pictureBounds;
    if (!Approximately(forcedBoundsOffset, Vec3())) {
        const Vec3 offset{Mirrored(forcedBoundsOffset.x), forcedBoundsOffset.y, forcedBoundsOffset.z};
        _bound = {_bound.min + offset, _bound.max + offset};
    }
    // The size is applied after the offset, around the shifted centre: a picture from 0 to 2 with
    // an offset of 1 is centred on 2.
    if (!Approximately(forcedBoundsSize, Vec2())) _bound = Bounds::Around(_bound.Center(), {forcedBoundsSize, 0});
    return _bound;
}

Tween SpriteComponentExtensions::DOFade(Ref<SpriteComponent> target, float endValue, float duration) {
    // Only the alpha is written, so the other channels can change during the fade. The callback
    // holds its own Ref to the target.
    return Tween::Start(target, target->color.a, endValue, duration,
                        [target](float alpha) { target->color.a = alpha; });
}

} // namespace TwoP5
