#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/space/effects/VfxObject.h"

namespace TVX {

class BulletHellPattern_base;
class BulletHellPattern_blast;
class BulletHellPattern_burst;
class BulletHellPattern_delayAimAtTarget;
class BulletHellPattern_flower;
class BulletHellPattern_spiral;
class BulletProjectiles;
class BulletReflectiveController;
class Player;

/// Fills a boss's arena with bullets from a pool, by authored patterns of groups fired one after another, and
/// launches the reflectable orb at a player.
class BulletHellController : public Component {
public:
    /// One group of a pattern: a pattern component, whose kind says how it fires.
    struct SingleBulletVarGroup {
        static void Describe(Type<SingleBulletVarGroup>& type);

        Ref<BulletHellPattern_base> m_Pattern;
    };
    struct SingleBulletVar {
        static void Describe(Type<SingleBulletVar>& type);
    };
    /// Groups that start one after another, each `fWaitForNext` after the one before; they may overlap.
    struct BulletHellPattern {
        static void Describe(Type<BulletHellPattern>& type);

        float fWaitForNext = 0.5f;
        std::vector<SingleBulletVarGroup> allBulletGroup;
        bool bPlaySummonSFX = true;
    };

    static void Describe(Type<BulletHellController>& type);

    /// `inActionFinish` runs once every group of the pattern has finished.
    void FireBulletHell(int nVersion, std::function<void()> inActionFinish, float fWaitBeforeFiring);
    void FireReflector(std::function<void()> inAction_Missed, std::function<void()> inAction_Hit);
    void Fire_NeedleHunter();
    void StopCorutine_FireProjectile();
    void ForceTurnOffMuzzle() { SetMuzzle(false); }

    const std::vector<Ref<BulletProjectiles>>& Pool() const { return _pool; }
    int PatternCount() const { return static_cast<int>(mAllPattern.size()); }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Check() override;

    void SetMuzzle(bool enable);
    void CreatePoolOfBullets();
    void GetTargets();
    Ref<SceneObject> GetTarget();
    /// The first bullet of the pool at or after that slot that is not in flight; -1 when there is none.
    int FreeSlot(int from) const;
    /// Places a bullet, with the sounds of its hits and its group's bounces.
    void Load(BulletProjectiles& bullet, Vec3 position, const std::string& hitPlayerSound,
              const std::string& hitWallSound) const;
    /// A pattern bullet from the pool, if any is free.
    void GetBullet(Vec3 position, float angle, float speed);
    void CreateBulletToAimAtPlayer(Vec3 position, Ref<SceneObject> target, float delay, float speed,
                                   bool bTurnOnMuzzleVFX, const std::string& fireSound, const std::string& summonSound);
    void OnFireAfterDelay_Callback();
    void FireGroup(const SingleBulletVarGroup& group);
    void WatchVFXToTurnOff(VfxObject effect);
    void FinishGroup();

    Routine FireBulletsGroup(int nVersion, std::function<void()> inActionFinish, float fWaitBeforeFiring);
    Routine Blast(Ref<BulletHellPattern_blast> pattern, Ref<SceneObject> shooter);
    Routine Spiral(Ref<BulletHellPattern_spiral> pattern, Ref<SceneObject> shooter);
    Routine Burst(Ref<BulletHellPattern_burst> pattern, Ref<SceneObject> shooter);
    Routine Flower2(Ref<BulletHellPattern_flower> pattern, Ref<SceneObject> shooter, float rotationStep);
    Routine DelayAndFire(Ref<BulletHellPattern_delayAimAtTarget> pattern, Ref<SceneObject> shooter, float shotGap);
    Routine ShowWarningIcon(float seconds);
    Routine EndGroup(float endDelay);
    Routine CoCheckPositionOfVFXObjectAndTurnOffIfSame();

    Ref<Template> mTemplate_MuzzleVFX;
    Ref<SceneObject> _muzzle;
    Ref<SceneObject> m_FireLocation;
    Ref<SceneObject> m_FireLocation_NeedleHunter;
    Ref<Template> m_template_Bullets;
    int nPoolAmount = 64;
    std::vector<Ref<BulletProjectiles>> _pool;
    std::vector<BulletHellPattern> mAllPattern;
    std::vector<Ref<SceneObject>> m_allTargets;
    std::vector<Ref<Player>> _AllTargets;
    std::vector<Ref<SceneObject>> _AllTransformTarget;
    float m_bulletZOffset = 0;
    Ref<SceneObject> m_WarningIcon;
    Ref<BulletReflectiveController> m_BulletReflectiveController;

    std::string sfx_Summon_5_Projectile;
    std::string sfx_Fire_Normal;
    std::string sfx_Fire_5_Projectile;
    std::string sfx_Fire_Snake;
    std::string sfx_Projectile_HitPlayer_Normal;
    std::string sfx_Projectile_HitPlayer_5_Projectile;
    std::string sfx_Projectile_ImpactGround_Normal;
    std::string sfx_Projectile_ImpactGround_5_Projectile;
    std::string sfx_Projectile_ImpactGround_Snake;

    int _BulletSorting = 999;
    int _BulletSorting_Start = 999;
    int nLastBulletIndex = 0;
    int nFireAfterDelay_CurrentlyShot = 0;
    int nFireAfterDelay_LastShot = 0;
    bool bFireAtPlayer = false;
    int m_HowManyBounceBeforeDestroy = 0;
    RoutineHandle _latestPattern;
    RoutineHandle _sequencer;
    /// From the firing of a pattern until it is stopped, even after its routines have run out: aimed shots may still
    /// be waiting to leave then.
    bool _patternUnderWay = false;
    int m_delayAndFire_currentTarget = -1;
    Ref<SceneObject> mTransfromNeedleHunterTarget;
    std::function<void()> m_ActionBulletHellFinish;
    int m_GroupsToFire = 0;
    std::deque<VfxObject> q_VfxObjectTurnOff;
    RoutineHandle _watcher;
};

} // namespace TVX
