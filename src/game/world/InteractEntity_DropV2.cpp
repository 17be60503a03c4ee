/*
 * Runs a drop from its pop out of the spawn point until someone collects it. OnEnable picks a
 * random sideways push and an upward speed, FixedUpdate applies gravity and drives the body, and
 * OnCollisionStay bounces it until Settle freezes it on the floor. Interact then hands over the
 * contents, and either a lift animation or an immediate switch-off ends its use. _canDoSpawnAnim
 * marks the falling phase and _canDoPickupAnim the lifting phase, and the other steps test these
 * two flags. Money drops may be reused, so ReturnFromPool and OnDisable between them must undo
 * whatever a use has changed.
 */
#include "game/world/InteractEntity_DropV2.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/combat/DifficultySettings.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Moments.h"
#include "game/persistence/inventory/MoneyObjectPool.h"
#include "game/persistence/items/Data_Item.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SortProxy.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/DropGiving.h"
#include "game/world/DropMotion.h"

namespace TVX {
namespace {

/// A drop falling no faster than this has stopped rising, and may be solid.
constexpr float kRisingSpeed = 0.05f;
/// The settling ray starts this far above the drop.
constexpr float kSettleRayHeight = 0.5f;
/// Bills are worth this much or more, and sound like paper.
constexpr float kBillValue = 1;

} // namespace

REGISTER_TYPE(InteractEntity_DropV2, InteractEntity);

void InteractEntity_DropV2::Describe(Type<InteractEntity_DropV2>& type) {
    type.Field("_onInteractSound_Bills", &InteractEntity_DropV2::_onInteractSound_Bills);
    DescribeFields(type);
    type.Field("_hasSpawnAnim", &InteractEntity_DropV2::_hasSpawnAnim)
        .Field("_spawnAnimShadowTransform", &InteractEntity_DropV2::_spawnAnimShadowTransform)
        .Field("_spawnAnimMoveDirectionRange", &InteractEntity_DropV2::_spawnAnimMoveDirectionRange)
        .Field("_hasPickupAnim", &InteractEntity_DropV2::_hasPickupAnim)
        .Field("_pickupAnimTime", &InteractEntity_DropV2::_pickupAnimTime)
        .Field("_pickupAnimYFactor", &InteractEntity_DropV2::_pickupAnimYFactor)
        .Field("_pickupAnimYCurve", &InteractEntity_DropV2::_pickupAnimYCurve)
        .Field("_pickupAnimFadeCurve", &InteractEntity_DropV2::_pickupAnimFadeCurve)
        .Field("_useMomentOnPickup", &InteractEntity_DropV2::_useMomentOnPickup)
        .Field("ColliderMain", &InteractEntity_DropV2::ColliderMain)
        .Field("PermanentShadow", &InteractEntity_DropV2::PermanentShadow)
        .Field("_animator", &InteractEntity_DropV2::_animator)
        .Field("mGravity", &InteractEntity_DropV2::mGravity)
        .Field("mFirstHightAbove", &InteractEntity_DropV2::mFirstHightAbove);
}

void InteractEntity_DropV2::Awake() {
    InteractEntity::Awake();
    _rigidBody = GetComponent<RigidBody>();
}

// Each activation starts a fresh fall, so this runs for a reused coin as well as for a new drop.
// Money state is reset first, because the steps below build on it.
void InteractEntity_DropV2::OnEnable() {
    _canDoSpawnAnim = true;
    if (_dropType == DropTypes::Monies) ReturnFromPool();
    if (_spawnAnimShadowTransform) {
        _spawnAnimShadowTransform->SetActive(true);
        _spawnAnimStartShadowScale = _spawnAnimShadowTransform->LocalScale();
    }
    // The range is symmetric around zero, and its y component serves the world's z. With the
    // default {1, 0.5} the drop drifts between -1 and 1 along x and between -0.5 and 0.5 along z.
    const Vec2 range = _spawnAnimMoveDirectionRange;
    _vec3DirectionAndVelocity = {Random.Range(-range.x, range.x), CalculateStartingVelocity(),
                                 Random.Range(-range.y, range.y)};
    // Settle froze the body at the end of the previous fall; still frozen, it could not follow the
    // new velocity.
    if (_rigidBody) _rigidBody->Unfreeze(Axes::All);
    TakeTemplateItem();
    if (_dropType == DropTypes::Item) {
        InitItem(_item);
    } else {
        InitMonies(_moniesValue);
    }
    Scenes::OnUnloaded.Add(this, &InteractEntity_DropV2::OnSceneUnloaded);
}

// Clears what the last use left behind. Only money drops go through here, so any new per-use state
// of a coin needs its reset in this method.
void InteractEntity_DropV2::ReturnFromPool() {
    _pickupAnimTimer = 0;
    _canDoPickupAnim = false;
    _canPickup = false;
    _canInteract = true;
    // A pooled coin comes back with no touch armed, or it would pay the last player who touched it.
    _autoInteracted = false;
    _autoInteractTimer = 0;
    _lastPlayerTouched = -1;
    SetEnabled(true);
    if (_interactSymbol) _interactSymbol->SetEnabled(true);
    if (const Ref<SceneObject> text = ObjectOf(_promptText)) text->SetActive(true);
    // The pickup lift fades both sprites, by default down to 0, so a reused coin would otherwise
    // stay invisible.
    if (_avatarSprite) _avatarSprite->color = Color(1, 1, 1, 1);
    if (_shadowSprite) _shadowSprite->color = Color(1, 1, 1, 1);
    // OnDisable puts the picture back at this spot, which keeps successive lifts from adding up.
    if (_avatar) _vec3_AvatarStartLocalPosition = _avatar->LocalPosition();
}

// The listener added in OnEnable is removed here, so a switched-off drop no longer hears about
// unloaded scenes.
void InteractEntity_DropV2::OnDisable() {
    Scenes::OnUnloaded.Remove(this, &InteractEntity_DropV2::OnSceneUnloaded);
    if (_dropType == DropTypes::Monies) {
        if (_avatar) _avatar->SetLocalPosition(_vec3_AvatarStartLocalPosition);
        // Only a coin of the pool goes back to it; one placed in a room stays with its room.
        const Ref<MoneyObjectPool> pool = MoneyObjectPool::FindInstance();
        // A coin whose pickup is recorded as a moment is kept out of the pool too, even if its
        // parent is the pool's object.
        if (!_useMomentOnPickup && pool && GetObject().Parent() == &pool->GetObject())
            pool->ReturnMoneyObject(GetObject());
    }
    if (_animator) _animator->Play("Nothing");
}

// The unload of any scene switches the drop off; which scene it was makes no difference.
void InteractEntity_DropV2::OnSceneUnloaded(const std::string& /*scene*/) {
    GetObject().SetActive(false);
}

// The speed v that rises to height h under gravity g follows from v² = 2gh. The defaults 9.8 and
// 1.35 give the root of 26.46, about 5.14 units per second. mGravityScale is not part of this, so
// a money row with scale 2 rises only about half as high, roughly 0.68.
float InteractEntity_DropV2::CalculateStartingVelocity() const {
    return std::sqrt(2 * mGravity * mFirstHightAbove);
}

// The amount is stored even when no row matches, so the drop pays the new value while it keeps its
// earlier looks and fall.
void InteractEntity_DropV2::InitMonies(float amount) {
    _moniesValue = amount;
    const MoniesDisplay* row = FindMoniesRow(_moniesSprites, amount);
    if (!row) return;
    // Copied before PlayAnimation, which builds the state's name from this row's prefix.
    _currentMoneyData = *row;
    if (_avatarSprite) _avatarSprite->sprite = row->Sprite;
    mGravityScale = row->_GravityScale;
    mWhatVelocityToStopOnBounce = row->_StopVelocity;
    PlayAnimation("_InAir");
}

void InteractEntity_DropV2::InitItem(const Ref<Data_Item>& item) {
    ShowItem(item, _avatarSprite);
}

// The state's name is the current row's prefix plus the suffix: a prefix "Coin" with "_InAir"
// plays "Coin_InAir". An empty suffix selects "Nothing". If the animator lacks the state, the
// animation already playing goes on.
void InteractEntity_DropV2::PlayAnimation(std::string_view suffix) {
    if (!_animator) {
        Log::Warning("No Animator");
        return;
    }
    const std::string state = suffix.empty() ? "Nothing" : _currentMoneyData._AnimationNamePrefix + std::string(suffix);
    if (_animator->HasState(state)) _animator->Play(state);
}

void InteractEntity_DropV2::Interact(int player, bool& successfulInteract) {
    successfulInteract = false;
    // Being lifted away it gives nothing more, however often the touch re-arms it.
    if (_canDoPickupAnim) return;
    if (_canInteract) GiveContents(player, successfulInteract);
    // Set by the latest attempt in GiveContents. After a refusal the base interaction is skipped,
    // so the drop is not treated as used.
    if (!_canPickup) {
        successfulInteract = false;
        return;
    }
    InteractEntity::Interact(player, successfulInteract);
}

// Tries to give first and lets sound, events, effect and moment follow only on success, so a
// refused drop shows and records nothing.
void InteractEntity_DropV2::GiveContents(int player, bool& successfulInteract) {
    const bool hard = GlobalSettings::instance()->GameDifficulty() == GameDifficulties::Hard;
    // Only the amount paid out shrinks on hard difficulty. _moniesValue stays whole, so the choice
    // of sound below goes by the full value and a reused drop is not reduced twice.
    const float money = hard ? _moniesValue * DifficultySettings::PlayerMoneyDecreasePct : _moniesValue;
    // Nobody in that slot, or no room for the item: it stays to be collected.
    _canPickup = DropGiving::Give(player, _dropType, _item, money);
    if (!_canPickup) return;
    successfulInteract = true;
    const std::string& sound = _moniesValue >= kBillValue ? _onInteractSound_Bills : _onInteractSound;
    TVXAudio::PlayOneShot(sound, GetObject().Position());
    if (const Ref<EventManager> events = EventManager::instance()) events->CallEvents(_onInteractEvents);
    if (_currentMoneyData._VFXOnPickup) {
        const VfxObject effect = VfxManager::Get()->PlayInWorld(_currentMoneyData._VFXOnPickup, VfxManager::Flags::None,
                                                                GetObject().Position());
        if (const Ref<SceneObject> shown = effect.Vfx()) {
            if (const auto proxy = shown->GetComponent<SortProxy>()) proxy->updateTarget();
        }
    }
    if (_useMomentOnPickup) TVX_Moments::RecordMoment(GetObject());
    if (_hasPickupAnim) {
        _canDoPickupAnim = true;
        _pickupAnimTimer = 0;
        // The lift is measured from this fixed start; without a picture it falls back to the
        // origin.
        _pickupAnimStartPosition = _avatar ? _avatar->LocalPosition() : Vec3();
    } else {
        GetObject().SetActive(false);
    }
}

void InteractEntity_DropV2::Update() {
    InteractEntity::Update();
    // A main collider that is switched off stays off while the body still climbs, so the drop does
    // not bump into things on its way up. At a vertical speed of 2 it waits; at 0.05 or less,
    // falling included, it is switched on.
    if (ColliderMain && !ColliderMain->IsEnabled() && _rigidBody && _rigidBody->Velocity().y <= kRisingSpeed)
        ColliderMain->SetEnabled(true);
}

// Both animations advance at the fixed physics step, the fall through the body's velocity and the
// lift through the picture.
void InteractEntity_DropV2::FixedUpdate() {
    const float step = Time::FixedDeltaTime();
    if (_canDoSpawnAnim && _hasSpawnAnim && _rigidBody) {
        // The velocity is kept in this object and written to the body at each step, so outside
        // pushes on the body do not build up. With scale 1 and a step of 0.02, an upward speed of
        // 5.14 becomes about 4.94.
        _vec3DirectionAndVelocity.y -= mGravity * mGravityScale * step;
        const float cap = _currentMoneyData._MaxDropVelocity;
        // The cap limits falling only, and a cap of 0 or less means none. With a cap of 4, a speed
        // of -4.1 becomes -4, while an upward 5 is left alone.
        if (cap > 0 && _vec3DirectionAndVelocity.y < -cap) _vec3DirectionAndVelocity.y = -cap;
        _rigidBody->SetVelocity(_vec3DirectionAndVelocity);
    }
    if (!_canDoPickupAnim) return;
    const PickupLift lift{_pickupAnimYFactor, _pickupAnimYCurve, _pickupAnimFadeCurve};
    if (lift.Step(_pickupAnimTimer, _pickupAnimTime, step, _pickupAnimStartPosition, _avatar, _avatarSprite,
                  _shadowSprite)) {
        _canDoPickupAnim = false;
        GetObject().SetActive(false);
    }
}

void InteractEntity_DropV2::OnCollisionStay(const Contact& contact) {
    // After settling, contacts are ignored, or resting on the floor would set off more bounces.
    if (!_canDoSpawnAnim) return;
    const Vec3 factors{mVelocityAtEachBounce_X, mVelocityAtEachBounce_Y, mVelocityAtEachBounce_Z};
    const DropBounce::Result bounce = DropBounce::Apply(_vec3DirectionAndVelocity, contact.normal, factors);
    _vec3DirectionAndVelocity = bounce.velocity;
    // Only a floor hit can end the fall, and it is judged by the speed after the bounce. At the
    // default limit of 1, a remaining upward speed of 0.8 settles the drop, while 1.5 lets it hop
    // again.
    if (bounce.hitFloor && _vec3DirectionAndVelocity.y < mWhatVelocityToStopOnBounce) Settle();
}

void InteractEntity_DropV2::Settle() {
    // The ray starts above the drop so that one sunk slightly into the floor still finds its
    // surface. If no floor is found, the drop stops where it is.
    if (const auto floor = DropBounce::FloorBelow(GetObject().Position() + Vec3(0, kSettleRayHeight, 0))) {
        GetObject().SetPosition(*floor);
        if (_rigidBody) _rigidBody->MoveTo(*floor);
    }
    PlayAnimation("_OnGround");
    // Ends the falling phase: FixedUpdate stops setting the velocity, OnCollisionStay stops
    // bouncing, and IsMoving turns false.
    _canDoSpawnAnim = false;
    _vec3DirectionAndVelocity = {};
    if (_rigidBody) {
        _rigidBody->SetVelocity({});
        _rigidBody->Freeze(Axes::All);
    }
    if (!PermanentShadow && _spawnAnimShadowTransform) _spawnAnimShadowTransform->SetActive(false);
}

} // namespace TVX
