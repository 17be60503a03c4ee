#pragma once

#include "game/combat/projectiles/BulletProjectiles.h"

namespace TVX {

/// A wave that runs along the ground, turns at the room's walls and breaks up after a while. Like any projectile it
/// strikes only those in its lane.
class DurganGroundProjectile : public BulletProjectiles {
public:
    static void Describe(Type<DurganGroundProjectile>& type);

    /// Turns it about, upright, and sends it back the way it came along x.
    void ReverseDirection();
    /// Sends it away from the viewer when `bUpBack`, towards the viewer otherwise.
    void ChangeDirectionZ(bool bUpBack);

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    float fTimerBeforeDisburse = 10;
    Ref<Template> mTemplate_VFXWhenHitWall;
};

/// A tornado that strikes whoever stands in it again and again, ten times a second.
class Tobiru_Tornado_Projectile : public DurganGroundProjectile {
public:
    static void Describe(Type<Tobiru_Tornado_Projectile>& type);

protected:
    void Awake() override;
    void Update() override;

    float _WhenToChangeID = 0.1f;
    float _currentTime = 0;
};

} // namespace TVX
