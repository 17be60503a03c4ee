#pragma once

#include <string>
#include <vector>

#include "game/bosses/SubBossBaseEntity.h"

namespace TVX {

class DurganProjectileController;
class Player;
class VfxPlayOnEnableDisable;

/// The spirit that rises out of the fallen twin. It floats over the tank room, hovers between flights, shoots its eye
/// laser at the players or, when one comes close, its mouth laser, recoils across the room when struck, and dives at
/// its body whenever the players pound the body enough. Every blow on it reaches the shared pool twice.
class DeravaDizUdavAngel : public SubBossBaseEntity {
public:
    /// The height at which it flies.
    static constexpr float kFlightHeight = 2.5f;

    static void Describe(Type<DeravaDizUdavAngel>& type);

    void Start() override;
    void OnEnable() override;
    void Check() override;
    void DamageEvent(const SharedDamageInfo& info) override;
    void DeathEvent(const SharedDamageInfo& info) override;
    void ChangeToAttackState() override {}
    void OnCollisionStay(const Contact& contact) override;
    void ReactGetHit() override { DoHit(); }
    void ReactKnockdown() override { DoHit(); }
    void ReactBlownback() override { DoHit(); }
    void ReactGroundhit() override { DoHit(); }
    void ReactHeldhit() override { DoHit(); }

    /// The clip of one of its states: a fixed name for Duza's angel, class name and suffix for Zudove's.
    std::string AnimationName(std::string_view duzaName, std::string_view suffix) const;

    void DoHit();
    void DoHitReaction(int nDirection);
    void FindLocationToGoTo();
    void FindAndGoToLocation();
    void FindNextMove();
    void DoLaserEyes();
    void DoLaserMouth(bool bGoToBody);
    void DoLaserEyes_Shoot();
    void DoLaserMouth_Shoot(bool bGoToBody);
    Routine Co_WaitThenDoLaserEye();
    Routine Co_WaitThenDoLaserMouth(bool bGoToBody);
    void _ANIMATION_FireLaserEyes();
    void FireOnTarget(Ref<Player> target, DurganProjectileController& laserEyes) const;
    /// Keeps a point inside the band of floor that the angel aims at.
    static Vec3 KeepInArea(Vec3 point);
    /// Keeps a point inside the band that the angel flies in.
    static Vec3 KeepInFlightArea(Vec3 point);
    void SetVFX();
    void PlayGetHitSounds() const;
    void PlayAngleHurt_WallBounce(Vec3 whereToPlay) const;
    void ResetCurrentMoveCount(int count) { _currentMoveCount = count; }
    bool PoolEmpty() const;

    int _IndexOfWhichAngel = 0;
    int _DoHitReactionDirection = 0;
    Vec3 _GoToLocation_EndPos;
    int _currentMoveCount = 0;
    int _whenToAttack = 2;
    float _SpawnDuration = 3;
    float _MoveDuration = 3;
    float _WaitAtLocation = 3;
    float _FlyToBodyLocation_LaserMouth = 3;
    float _FlyToBodyLocation_Dead = 3;
    int _HowManyGoundhitDeadEnemyUntilFireLaserMouth = 3;
    float _Angel_HurtDIR_X = 0;
    float _Angel_HurtDIR_Z = 0;
    float _Angel_Speed_X = 2;
    float _Angel_Speed_Z = 1;
    float _Angel_Deceleration_X = 2;
    float _Angel_Deceleration_Z = 1;
    float _Angel_HurtDuration = 3;

private:
    Ref<Template> _VFX_AngelHurt_WallBounce;
    Ref<Template> mVFX_GetHit;
    SharedDamageInfo _LastDamageInfo;
    Ref<DurganProjectileController> _LaserEyes;
    float _LaserEyes_Speed = 8;
    Ref<VfxPlayOnEnableDisable> _vfxPlayer_Trail;
    Ref<VfxPlayOnEnableDisable> _vfxPlayer_Dissapear;
    std::vector<Ref<Template>> _vfx_Trail;
    std::vector<Ref<Template>> _vfx_Dissapear;
    std::string _Angel_SpawningSFX;
    std::string _angel_shoot_projectile_sfx;
    std::string _angel_gethit_sfx;
    std::vector<std::string> _Angel_SpawningSFX_VO;
    std::vector<std::string> _Angel_gethitSFX_VO;
    bool _started = false;
};

} // namespace TVX
