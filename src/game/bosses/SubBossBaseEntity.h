#pragma once

#include <string>

#include "engine/base/Curve.h"
#include "engine/scene/Routine.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/space/effects/VfxObject.h"

namespace TVX {

class DeravaDizUdavBossEntity;
class FishRainController;

/// One of the twin bodies. It fights with the ordinary enemy machinery, but its health is the controller's shared
/// pool: every hit it takes is forwarded there, and its own stamina stays topped up. It also holds the marks, curves
/// and effects of the twins' joint attacks and of the shock when the other twin falls.
class SubBossBaseEntity : public EnemyEnitity {
public:
    /// Its own stamina stays at this, so that it never runs out by itself.
    static constexpr int kBodyStamina = 10000;

    static void Describe(Type<SubBossBaseEntity>& type);

    void Awake() override;
    void Check() override;
    void Update() override;
    void DamageEvent(const SharedDamageInfo& info) override;
    void ChangeToAttackState() override;
    Ref<Template> GetVFX_HitSpeckAtVictim_Override() override;
    void OnPlayerDeathCallback() override;
    bool IsBoss() const override { return true; }
    int GetRetaliate_Difference(int currentDamage) override;
    void SetRetaliate_StaminaAtIdle(int stamina) override;
    int GetRetaliate_StaminaAtIdle() override { return 0; }
    int GetRetaliate_CurrentStamina() override { return 0; }

    Ref<DeravaDizUdavBossEntity> MainBoss() const { return _theMainBossEntity; }
    bool AllPlayerDead() const { return bAllPlayerDead; }
    /// A player has come back without the room reloading.
    void ClearAllPlayerDead() { bAllPlayerDead = false; }

    /// The other twin has fallen: shock once idle.
    void OtherDefeated();
    /// The last blow has been struck: the defeat clips once idle, and the speed-run record.
    void TrulyDefeated();

    void Duza_FireWaterRain();
    void Duza_RageWheel_StartLoop_sfx();
    void Duza_RageWheel_StopLoop_sfx();
    void _TurnOnVFX_OtherDefeated();
    void _TurnOffVFX_OtherDefeated();
    void _TurnOffAngerlyWhenAllDefeated();
    void TurnOnLightBeam();
    void TurnOffLightBeam();
    void PlayVFXAngelEnterBody();
    void PlayDizzySfx() const;
    /// Moves the body through its rigid body, so that walls stop it, as the twins' scripted moves carry it.
    void SweepTo(Vec3 position);
    /// Drops every speed of the body's own, before a scripted move takes it over.
    void StopMoving();

    /// Forwarded hits carry no damage (the survivor of the last phase).
    bool _NoDamageTaken = false;
    /// Set a while into the shock loop, when the boss bar may change.
    bool _ReadyToChangeHud = false;
    Ref<SceneObject> _Transform_DoubleTornado;
    float _DoubleTornado_HeightMax = 3;
    Curve _DoubleTornado_AnimationCurve;
    float _DoubleTornado_DurationOfStart = 3;
    float _DoubleTornado_DurationOfEachBounceAttack = 1;
    float _DoubleTornado_HeightMax_DuringAttack = 4;
    int _DoubleTornado_BounceAmount = 5;
    /// Its height is the peak of the jump.
    Ref<SceneObject> _Transform_RageWheel_Air;
    Curve _RageWheel_AnimationCurve;
    /// Throws Duza's fish while the ball rolls.
    Ref<FishRainController> _FishRainController;
    int _RageWheel_LoopAmount = 5;
    /// The ball's place on its path, 0 to 1.
    float _RageWheel_CurrentTime = 0;
    Ref<SceneObject> _sceneObject_agro_loop;
    int nCurrentHitToRetaliation = 0;
    Ref<Template> _vfx_OtherDefeatedLoop;
    Ref<Template> _vfx_TheKeepAngryUntilBossOver;
    Ref<Template> _vfx_HitspakOverride;
    Ref<Template> _vfx_AngelLightBeamConstance;
    Ref<Template> _vfx_AngelEnterBody;
    std::string _dizzy_sfx;

protected:
    Ref<DeravaDizUdavBossEntity> _theMainBossEntity;

private:
    Routine CoOtherDefeated();
    Routine CoTrulyDefeated();
    VfxObject PlayAttached(Ref<Template> effect, int priority, int priorityWithSprite, bool loops) const;

    bool bAllPlayerDead = false;
    VfxObject _playing_OtherDefeatedLoop;
    VfxObject _playing_KeepAngry;
    VfxObject _playing_LightBeam;
};

} // namespace TVX
