#pragma once

#include "engine/base/Curve.h"
#include "game/combat/InteractEntity.h"
#include "game/world/DropMotion.h"

namespace engine {
class RigidBody;
} // namespace engine

namespace TVX {

/// Money or an item that hops on the spot as it appears and is collected by the button or by touch.
class InteractEntity_LightDrop : public InteractEntity, public DropHop {
public:
    static void Describe(Type<InteractEntity_LightDrop>& type);

    InteractEntityType InteractType() const override { return InteractEntityType::Pickup; }
    void Interact(int player, bool& successfulInteract) override;

    /// It is worth 1 until a spawner says otherwise.
    void InitMonies(float amount);
    /// With a delayed collect it cannot be taken until its hop ends.
    void InitItem(const Ref<Data_Item>& item, bool delayedCollect);

private:
    void OnEnable() override;
    void Update() override;

    void GiveContents(int player, bool& successfulInteract);

    bool _hasPickupAnim = true;
    /// Seconds.
    float _pickupAnimTime = 0.4f;
    float _pickupAnimYFactor = 0.75f;
    Curve _pickupAnimYCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve _pickupAnimFadeCurve = Curve::Linear(0, 1, 1, 0);

    Ref<RigidBody> _rigidBody;
    float _pickupAnimTimer = 0;
    Vec3 _pickupAnimStartPosition;
    bool _canDoPickupAnim = false;
    bool _canPickup = false;
    bool _delayedPickup = false;
};

} // namespace TVX
