/*
 * Keeps two kinds of shadow in step with their objects. ShadowTemp casts its collider's box
 * downwards in LateUpdate, moves itself to the height of the hit and shows or hides its sprite
 * through the colour. BlobShadow moves nothing and passes its position to its material each frame.
 */
#include "game/space/sprites/Shadows.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/types/Type.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

constexpr float kLongestDrop = 20;
/// Keeps the cast off the walls that the collider touches.
constexpr float kInset = 0.01f;

} // namespace

REGISTER_TYPE(ShadowTemp);
REGISTER_TYPE(BlobShadow);

void ShadowTemp::Describe(Type<ShadowTemp>& type) {
    type.Method("SetColor", &ShadowTemp::SetColor);
}

void ShadowTemp::Start() {
    _collider = GetComponentInParent<Collider>();
    _shadowSpriteComponent = GetComponentInChildren<SpriteComponent>();
    if (_collider) return;
    Log::Error("MissingCollider in parent");
    SetEnabled(false);
}

void ShadowTemp::LateUpdate() {
    // Searches this object alone, while Start goes through the parents as well.
    if (!_collider) _collider = GetComponent<Collider>();
    if (!_collider) return;
    const Bounds body = _collider->WorldBounds();
    // The clamp stops a very thin collider from getting a negative size: a half-width of 0.005
    // becomes 0.
    const CastBox box{body.Center(), glm::max(body.Extents() - kInset, 0.0f), GetObject().Rotation()};
    const auto ground = Physics::BoxCast(box, -kUp, kLongestDrop, Layer(), Triggers::Ignore);
    // The colour is rewritten on every pass that has a collider, so one set from outside lasts
    // only until then.
    SetColor(ground ? kWhite : kClear);
    // Only the height follows the ground; without a hit the shadow stays where it was, invisible.
    if (ground) SetPosition({Position().x, ground->point.y, Position().z});
}

void ShadowTemp::SetColor(Color color) {
    if (_shadowSpriteComponent) _shadowSpriteComponent->color = color;
}

void BlobShadow::Awake() {
    _renderer = GetComponent<Renderer>();
    if (!Camera::Main()) Log::Info("BlobShadow requires the camera to be tagged with MainCamera");
}

void BlobShadow::Update() {
    _renderer->OwnMaterial().worldSpaceOrigin = {Position(), 0};
}

} // namespace TVX
