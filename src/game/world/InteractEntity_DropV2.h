#pragma once

#include <string>

#include "engine/base/Curve.h"
#include "game/combat/InteractEntity.h"
#include "game/world/DropMotion.h"
#include "game/world/InteractEntity_DropBehavior.h"

namespace engine {
class Animator;
class RigidBody;
struct Contact;
} // namespace engine

namespace TVX {

/// The coin, bill or item that falls out of a beaten enemy: it pops up, falls, bounces, settles, and gives its money or
/// item to whoever collects it. Money drops come from the money pool, and one object shows any value by its table.
class InteractEntity_DropV2 : public InteractEntity, public DropContents {
public:
    static void Describe(Type<InteractEntity_DropV2>& type);

    InteractEntityType InteractType() const override { return InteractEntityType::Pickup; }
    void Interact(int player, bool& successfulInteract) override;

    /// Takes that value's looks and fall; a value without a row keeps the looks it had.
    void InitMonies(float amount);
    void InitItem(const Ref<Data_Item>& item);
    void PlayAnimation(std::string_view suffix);
    float CalculateStartingVelocity() const;
    /// Still falling or bouncing.
    bool IsMoving() const { return _canDoSpawnAnim; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionStay(const Contact& contact) override;

    /// A money drop taken again from the pool: whole, visible, and with nothing half done.
    void ReturnFromPool();
    void GiveContents(int player, bool& successfulInteract);
    void Settle();
    void OnSceneUnloaded(const std::string& scene);

    std::string _onInteractSound_Bills;
    bool _hasSpawnAnim = true;
    Ref<SceneObject> _spawnAnimShadowTransform;
    Vec2 _spawnAnimMoveDirectionRange{1, 0.5f};
    bool _hasPickupAnim = false;
    float _pickupAnimTime = 0.3f;
    float _pickupAnimYFactor = 0.75f;
    Curve _pickupAnimYCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve _pickupAnimFadeCurve = Curve::Linear(0, 1, 1, 0);
    /// Collecting it is remembered in the save slot, and it is not returned to the pool.
    bool _useMomentOnPickup = false;
    Ref<Collider> ColliderMain;
    bool PermanentShadow = false;
    Ref<Animator> _animator;

    bool _canPickup = false;
    MoniesDisplay _currentMoneyData;
    Vec3 _vec3DirectionAndVelocity;
    float mVelocityAtEachBounce_X = 0.9f;
    float mVelocityAtEachBounce_Y = 0.5f;
    float mVelocityAtEachBounce_Z = 0.9f;
    float mGravity = 9.8f;
    float mGravityScale = 1;
    float mFirstHightAbove = 1.35f;
    float mWhatVelocityToStopOnBounce = 1;
    Vec3 _vec3_AvatarStartLocalPosition;
    Ref<RigidBody> _rigidBody;
    bool _canDoSpawnAnim = true;
    bool _canDoPickupAnim = false;
    float _pickupAnimTimer = 0;
    Vec3 _pickupAnimStartPosition;
    Vec3 _spawnAnimStartShadowScale{1, 1, 1};
};

} // namespace TVX
