#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "game/combat/hits/PropAttacker.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/core/Game.h"
#include "game/space/effects/VfxObject.h"

namespace engine {
class Collider;
class RigidBody;
} // namespace engine

namespace TVX {

class DurganRockLocationPickup;

/// A big rock of the yard's pool. Told to drop, it shows a warning where it will land, falls straight down on anyone
/// beneath, and then lies on the floor to be lifted, once, by the foreman or a player.
class DurganRock : public Component, public PropAttacker {
public:
    static void Describe(Type<DurganRock>& type);

    void StartDrop(Vec3 vec3Location, bool DurganLeftSide, bool DurganRightSide);
    void StartDrop();
    void RemoveRock(bool playDestroyVFX);
    bool IsOn() const { return mySceneObject && mySceneObject->ActiveInHierarchy(); }
    bool HasLanded() const;

    // Falling, it hits at any depth, unblockably, and every contact is a new blow.
    bool CheckZPosition() const override { return false; }
    SharedDamageInfo GetDamageInfo(SceneObject& victim) override;
    Ref<SceneObject> GetOwnerObject() const override { return mySceneObject; }

    Ref<SceneObject> mySceneObject;
    Ref<SceneObject> m_StartFallPosition;
    SharedDamageInfo m_DamageInfo;
    Ref<SceneObject> m_TransformRockToFall;
    Ref<Collider> m_ColliderRockToFall;
    Ref<RigidBody> m_RigidbodyRockToFall;
    Ref<SpriteComponent> m_SpriteComponent_Grounded;
    Ref<Collider> m_Collider_Grounded;
    Ref<SceneObject> m_RockPickupLocation;
    float m_FallDuration = 3;
    float m_WaitTimeBeforeFall = 3;
    Ref<Sprite> mSprite_Shadow;
    Ref<Sprite> mSprite_Landed;
    Ref<Template> mVFX_Landed;
    EventPath _sfx_Landed;
    Ref<Template> mVFX_Disberse;
    Ref<Template> mVFX_DisberseInAir;
    Ref<Template> mVFX_WarningDropLocation;
    /// The left grab spot, then the right one, which is named "RightSide".
    std::vector<Ref<SceneObject>> mLocations;
    Ref<SceneObject> _Shadow_OnOff;
    bool mbDurganLeftSide = true;
    bool mbDurganRightSide = true;
    Event<DurganRock&> OnRockDropLanded;

protected:
    void Awake() override;
    void Start() override;
    void Check() override;
    void OnDestroy() override;

private:
    Routine Fall();
    void ReturnLandedEffect();
    void ShowFloorPicture(Ref<Sprite> sprite) const;

    VfxObject mVFXObject_Landed;
    RoutineHandle _coStartRockFall;
};

/// The place on a landed rock where a fighter lifts it: whoever lifts it gets a rock of their own to carry, and the
/// lying rock goes.
class DurganRockLocationPickup : public PickupObject {
public:
    static void Describe(Type<DurganRockLocationPickup>& type);

    void Pickup(CombatEntity& combatEntity) override;
    bool CanBePickupedUp() override { return _HowManyToPickUp > 0; }

    Ref<Template> _template_RockForPlayer;
    Ref<Template> _template_RockForDurgan;
    int _HowManyToPickUp = 4;

protected:
    void OnEnable() override;
    /// It lies where its rock lies: no gravity, no floor to look for.
    void FixedUpdate() override {}

private:
    static constexpr int kPickups = 4;
};

/// Keeps its object on the floor, whatever its parent does, so that a falling rock's shadow stays below it.
class DurganRockShadowForceToZero : public Component {
public:
    static void Describe(Type<DurganRockShadowForceToZero>& type);

protected:
    void LateUpdate() override;
};

} // namespace TVX
