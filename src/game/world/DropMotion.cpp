/*
 * Holds the moving and showing parts that drops share: the money and item pictures, the hop on the
 * spot, the lift on pick-up, and the answer to a contact. The two animations work alike: a timer
 * is advanced and capped at its duration, turned into t from 0 to 1, and used to place the avatar
 * from a remembered start, so nothing drifts between frames. BeginHop must run before StepHop,
 * since it stores those starts. The bounce functions keep no state and hand their results back to
 * the caller.
 */
#include "game/world/DropMotion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/Template.h"
#include "engine/physics/Physics.h"
#include "engine/types/Type.h"
#include "game/persistence/items/Data_Item.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

/// Below this a normal's height is an upright wall's.
constexpr float kFlatNormal = 0.01f;
/// Floor rays reach this far down.
constexpr float kFloorRayLength = 20;
const Layer kFloors("Default");

void SetAlpha(const Ref<SpriteComponent>& sprite, float alpha) {
    if (sprite) sprite->color.a = alpha;
}

// The tolerance is a millionth of the larger value, so 100 matches within 0.0001. The tiny second
// term keeps it above zero; without it 0 would not equal 0, because the comparison is strict.
bool RoughlyEqual(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
    return std::abs(a - b) < tolerance;
}

} // namespace

void MoniesDisplay::Describe(Type<MoniesDisplay>& type) {
    type.Field("Value", &MoniesDisplay::Value)
        .Field("Sprite", &MoniesDisplay::Sprite)
        .Field("_AnimationNamePrefix", &MoniesDisplay::_AnimationNamePrefix)
        .Field("_GravityScale", &MoniesDisplay::_GravityScale)
        .Field("_StopVelocity", &MoniesDisplay::_StopVelocity)
        .Field("_MaxDropVelocity", &MoniesDisplay::_MaxDropVelocity)
        .Field("_VFXOnPickup", &MoniesDisplay::_VFXOnPickup);
}

// The pointer leads into the caller's vector, so it is good only until that vector changes.
const MoniesDisplay* FindMoniesRow(const std::vector<MoniesDisplay>& rows, float amount) {
    const auto found =
        std::ranges::find_if(rows, [&](const MoniesDisplay& row) { return RoughlyEqual(row.Value, amount); });
    return found == rows.end() ? nullptr : &*found;
}

void PickupLift::Apply(float t, Vec3 start, const Ref<SceneObject>& avatar, const Ref<SpriteComponent>& body,
                       const Ref<SpriteComponent>& shadow) const {
    if (avatar) avatar->SetLocalPosition({start.x, start.y + yFactor * yCurve.Evaluate(t), start.z});
    const float alpha = fadeCurve.Evaluate(t);
    SetAlpha(body, alpha);
    SetAlpha(shadow, alpha);
}

// A time of 0 or less gives t = 1 at once, so the lift ends on its first step. The capped timer
// makes the last step land exactly on 1. Further calls would return true again, so the caller has
// to stop stepping.
bool PickupLift::Step(float& timer, float time, float deltaTime, Vec3 start, const Ref<SceneObject>& avatar,
                      const Ref<SpriteComponent>& body, const Ref<SpriteComponent>& shadow) const {
    timer = std::min(timer + deltaTime, time);
    const float t = time > 0 ? timer / time : 1;
    Apply(t, start, avatar, body, shadow);
    return t >= 1;
}

Ref<Sprite> DropContents::GetMoniesSprite() const {
    const MoniesDisplay* row = FindMoniesRow(_moniesSprites, _moniesValue);
    return row ? row->Sprite : nullptr;
}

// The value is stored first because GetMoniesSprite looks up its row by _moniesValue. A value
// without a row empties the picture.
void DropContents::ShowMonies(float amount, const Ref<SpriteComponent>& picture) {
    _moniesValue = amount;
    if (picture) picture->sprite = GetMoniesSprite();
}

// A null item is still stored, but the picture then keeps its former sprite.
void DropContents::ShowItem(const Ref<Data_Item>& item, const Ref<SpriteComponent>& picture) {
    _item = item;
    if (item && picture) picture->sprite = item->Sprite();
}

void DropContents::TakeTemplateItem() {
    if (_forcePickTemplateItem && _allItems) _item = _allItems->GetItem(_itemName);
}

// Call it while the shadow has its full size: the scale read here is the one that StepHop
// multiplies on each frame.
void DropHop::BeginHop(const SceneObject& drop, const Ref<SceneObject>& avatar) {
    _canDoSpawnAnim = true;
    _spawnAnimTimer = 0;
    _spawnAnimStartPos = drop.Position();
    if (avatar) _spawnAnimStartBouncePos = avatar->LocalPosition();
    if (_spawnAnimShadowTransform) _spawnAnimStartShadowScale = _spawnAnimShadowTransform->LocalScale();
    TakeTemplateItem();
}

// With the default curve and factors, t = 0.5 gives height 1: the avatar stands 0.8 above its
// start, and the shadow factor 1 - 1 = 0 is raised to the minimum of 0.4.
bool DropHop::StepHop(float deltaTime, const Ref<SceneObject>& avatar) {
    if (!_canDoSpawnAnim || !_hasSpawnAnim) return false;
    _spawnAnimTimer = std::min(_spawnAnimTimer + deltaTime, _spawnAnimTime);
    const float t = _spawnAnimTime > 0 ? _spawnAnimTimer / _spawnAnimTime : 1;
    const float height = _spawnAnimYCurve.Evaluate(t);
    const bool ended = t >= 1;
    if (avatar)
        avatar->SetLocalPosition(ended ? Vec3() : Vec3(0, _spawnAnimStartBouncePos.y + _spawnAnimYFactor * height, 0));
    if (_spawnAnimShadowTransform) {
        const float shrink = std::clamp(_spawnAnimShadowScaleFactor - height, _spawnAnimShadowScaleMin, 1.0f);
        const Vec3 start = _spawnAnimStartShadowScale;
        _spawnAnimShadowTransform->SetLocalScale({start.x * shrink, start.y * shrink, start.z});
    }
    // Clearing the flag makes later calls return false, so the end is reported once for each
    // BeginHop.
    if (ended) _canDoSpawnAnim = false;
    return ended;
}

namespace DropBounce {

// The normal must have length 1 for the reflection to keep the speed. With factors 0.9, 0.55, 0.9,
// a fall of (1, -10, 0) onto a level floor becomes (0.9, 5.5, 0). A contact that is reported again
// while the drop already rises does not bounce it twice, since velocity.y must be below 0.
Result Apply(Vec3 velocity, Vec3 normal, Vec3 bounceFactors) {
    if (normal.y > kFlatNormal && velocity.y < 0) {
        return {{velocity.x * bounceFactors.x, -velocity.y * bounceFactors.y, velocity.z * bounceFactors.z}, true};
    }
    if (std::abs(normal.y) <= kFlatNormal) return {velocity - 2 * glm::dot(velocity, normal) * normal, false};
    return {velocity, false};
}

std::optional<Vec3> FloorBelow(Vec3 from) {
    const auto hit = Physics::Raycast(from, {0, -1, 0}, kFloorRayLength, kFloors, Triggers::Ignore);
    if (!hit) return std::nullopt;
    return hit->point;
}

} // namespace DropBounce

} // namespace TVX
