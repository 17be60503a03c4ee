/*
 * Fires a boss's bullet patterns from a fixed pool of bullets. FireBulletHell starts a sequence
 * that launches the groups of one pattern at set intervals, and each group runs as a routine that
 * picks angles and takes bullets from the pool. A group reports its end through EndGroup, and the
 * last one to do so calls the caller's finish action. Aimed bullets differ in that they are handed
 * a target and a delay, and call back when they fire, which also drives the muzzle effect. A
 * separate watcher routine switches off bullet body effects that have stopped moving.
 */
#include "game/combat/projectiles/BulletHellController.h"

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/types/Type.h"
#include "game/combat/projectiles/BulletHellPatterns.h"
#include "game/combat/projectiles/BulletProjectiles.h"
#include "game/combat/projectiles/BulletReflectiveController.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

constexpr float kFullTurn = 360;
constexpr float kDegreesToRadians = 3.14159265f / 180;
// The distance between the sort values of bullets fired one after another.
constexpr int kSortStep = 3;
constexpr Vec3 kWarningAbove{0, 1, 0};
constexpr float kOrbDelay = 3;
constexpr float kOrbSpeed = 10;
constexpr float kOrbZOffset = -0.1f;
constexpr float kWatchEvery = 0.1f;
// An effect that moves no more than kStillDistance along each axis in this time counts as left
// behind. That is a speed of 0.04 a second or less.
constexpr float kWatchStill = 0.25f;
constexpr float kStillDistance = 0.01f;

/// 0 is straight down, 90 right, 180 up and 270 left, in the screen's plane.
Vec3 VelocityAt(float degrees, float speed) {
    const float radians = degrees * kDegreesToRadians;
    // At speed 10, 0 degrees gives (0, -10, 0) and 90 degrees gives about (10, 0, 0). Angles grow
    // from down towards the right, which is why the cosine is negated and drives y.
    return {speed * std::sin(radians), -speed * std::cos(radians), 0};
}

} // namespace

REGISTER_TYPE(BulletHellController);

void BulletHellController::SingleBulletVarGroup::Describe(Type<SingleBulletVarGroup>& type) {
    type.Field("m_Pattern", &SingleBulletVarGroup::m_Pattern);
}

void BulletHellController::SingleBulletVar::Describe(Type<SingleBulletVar>& /*type*/) {}

void BulletHellController::BulletHellPattern::Describe(Type<BulletHellPattern>& type) {
    type.Field("fWaitForNext", &BulletHellPattern::fWaitForNext)
        .Field("allBulletGroup", &BulletHellPattern::allBulletGroup)
        .Field("bPlaySummonSFX", &BulletHellPattern::bPlaySummonSFX);
}

void BulletHellController::Describe(Type<BulletHellController>& type) {
    type.Field("mTemplate_MuzzleVFX", &BulletHellController::mTemplate_MuzzleVFX)
        .Field("m_FireLocation", &BulletHellController::m_FireLocation)
        .Field("m_FireLocation_NeedleHunter", &BulletHellController::m_FireLocation_NeedleHunter)
        .Field("m_template_Bullets", &BulletHellController::m_template_Bullets)
        .Field("nPoolAmount", &BulletHellController::nPoolAmount)
        .Field("mAllPattern", &BulletHellController::mAllPattern)
        .Field("_AllTransformTarget", &BulletHellController::_AllTransformTarget)
        .Field("m_bulletZOffset", &BulletHellController::m_bulletZOffset)
        .Field("m_WarningIcon", &BulletHellController::m_WarningIcon)
        .Field("m_BulletReflectiveController", &BulletHellController::m_BulletReflectiveController)
        .Field("sfx_Summon_5_Projectile", &BulletHellController::sfx_Summon_5_Projectile)
        .Field("sfx_Fire_Normal", &BulletHellController::sfx_Fire_Normal)
        .Field("sfx_Fire_5_Projectile", &BulletHellController::sfx_Fire_5_Projectile)
        .Field("sfx_Fire_Snake", &BulletHellController::sfx_Fire_Snake)
        .Field("sfx_Projectile_HitPlayer_Normal", &BulletHellController::sfx_Projectile_HitPlayer_Normal)
        .Field("sfx_Projectile_HitPlayer_5_Projectile", &BulletHellController::sfx_Projectile_HitPlayer_5_Projectile)
        .Field("sfx_Projectile_ImpactGround_Normal", &BulletHellController::sfx_Projectile_ImpactGround_Normal)
        .Field("sfx_Projectile_ImpactGround_5_Projectile",
               &BulletHellController::sfx_Projectile_ImpactGround_5_Projectile)
        .Field("sfx_Projectile_ImpactGround_Snake", &BulletHellController::sfx_Projectile_ImpactGround_Snake)
        .Field("_BulletSorting_Start", &BulletHellController::_BulletSorting_Start);
}

void BulletHellController::Check() {
    // A pattern without groups, or a group without a pattern, would leave its caller waiting for ever.
    for (const BulletHellPattern& pattern : mAllPattern) {
        if (pattern.allBulletGroup.empty()) GetObject().Source().Fail("a bullet pattern needs at least one group");
        for (const SingleBulletVarGroup& group : pattern.allBulletGroup) {
            if (!group.m_Pattern) GetObject().Source().Fail("a bullet group needs a pattern component");
        }
    }
    // The pool and the shots use these two without testing them, whereas the muzzle effect and the
    // warning icon may be left out.
    if (!m_template_Bullets) GetObject().Source().Fail("a bullet pattern shooter needs m_template_Bullets");
    if (!m_FireLocation) GetObject().Source().Fail("a bullet pattern shooter needs m_FireLocation");
}

// Life

void BulletHellController::Awake() {
    if (mTemplate_MuzzleVFX && m_FireLocation) {
        // The effect hangs under the fire location and moves with it. It starts switched off and
        // is lit by the patterns through SetMuzzle.
        _muzzle = Instantiate(mTemplate_MuzzleVFX, &*m_FireLocation);
        _muzzle->SetLocalPosition({});
        _muzzle->SetActive(false);
    }
}

void BulletHellController::Start() {
    // The bullets are made up front, since firing only reuses them and never adds to the pool.
    CreatePoolOfBullets();
    _watcher = StartRoutine(CoCheckPositionOfVFXObjectAndTurnOffIfSame());
}

void BulletHellController::OnDestroy() {
    // The watcher loops without an end of its own, so it has to be stopped here.
    _watcher.Stop();
}

void BulletHellController::CreatePoolOfBullets() {
    for (int i = 0; i < nPoolAmount; ++i) {
        const Ref<SceneObject> copy = Instantiate(m_template_Bullets, &GetObject());
        copy->SetLocalPosition({});
        const auto bullet = copy->GetComponent<BulletProjectiles>();
        // A copy without a bullet component does not join the pool, so the pool can be smaller
        // than nPoolAmount.
        if (!bullet) continue;
        // Not set up yet, so going out shows nothing.
        bullet->bPlayMuzzleDisburseVFXOnMuzzleOff = false;
        copy->SetActive(false);
        bullet->bPlayMuzzleDisburseVFXOnMuzzleOff = true;
        bullet->bInit = true;
        copy->SetPosition(m_FireLocation->Position());
        _pool.push_back(bullet);
    }
}

void BulletHellController::SetMuzzle(bool enable) {
    // Does nothing without a muzzle effect or when it is already in the wanted state, so
    // overlapping groups may call it freely.
    if (_muzzle && _muzzle->ActiveSelf() != enable) _muzzle->SetActive(enable);
}

// Patterns

void BulletHellController::FireBulletHell(int nVersion, std::function<void()> inActionFinish, float fWaitBeforeFiring) {
    // Each sequence sorts its bullets from the same start value; otherwise the values would climb
    // from one attack to the next.
    _BulletSorting = _BulletSorting_Start;
    _patternUnderWay = true;
    _sequencer = StartRoutine(FireBulletsGroup(nVersion, std::move(inActionFinish), fWaitBeforeFiring));
}

Routine BulletHellController::FireBulletsGroup(int nVersion, std::function<void()> inActionFinish,
                                               float fWaitBeforeFiring) {
    if (!HasIndex(mAllPattern, nVersion)) co_return Log::Error("{} has no bullet pattern {}", Name(), nVersion);
    // A copy, because the loop below is suspended between groups and must not depend on
    // mAllPattern staying as it is.
    const BulletHellPattern pattern = mAllPattern[static_cast<size_t>(nVersion)];
    if (pattern.bPlaySummonSFX) TVXAudio::PlayOneShot(sfx_Fire_Normal, m_FireLocation->Position());
    co_await NextFrame();
    co_await Seconds(fWaitBeforeFiring);
    // The full number is set before the first group starts. Counting groups as they start would
    // let a short first group bring the count to zero and end the attack while others are still to
    // come.
    m_GroupsToFire = Count(pattern.allBulletGroup);
    m_ActionBulletHellFinish = std::move(inActionFinish);
    for (const SingleBulletVarGroup& group : pattern.allBulletGroup) {
        FireGroup(group);
        // Counted from the start of the group, not from its end, so with a wait shorter than the
        // group's own run the next one overlaps it.
        co_await Seconds(pattern.fWaitForNext);
    }
}

void BulletHellController::FireGroup(const SingleBulletVarGroup& group) {
    bFireAtPlayer = false;
    // Blast and Spiral take their first angle from this rotation, so clearing it makes them start
    // from straight down.
    m_FireLocation->SetRotation({});
    const Ref<BulletHellPattern_base> pattern = group.m_Pattern;
    if (!pattern) return;
    // Kept on the controller for Load, which copies it to each bullet as it is taken.
    m_HowManyBounceBeforeDestroy = pattern->HowManyBounceBeforeDestroy;
    // The pattern's class selects the routine. A new kind of pattern needs a branch here and a
    // routine that ends with EndGroup, or its group is never counted as finished.
    if (const auto blast = pattern.As<BulletHellPattern_blast>()) {
        SetMuzzle(true);
        _latestPattern = StartRoutine(Blast(blast, m_FireLocation));
    } else if (const auto spiral = pattern.As<BulletHellPattern_spiral>()) {
        SetMuzzle(true);
        _latestPattern = StartRoutine(Spiral(spiral, m_FireLocation));
    } else if (const auto burst = pattern.As<BulletHellPattern_burst>()) {
        SetMuzzle(true);
        _latestPattern = StartRoutine(Burst(burst, m_FireLocation));
    } else if (const auto flower = pattern.As<BulletHellPattern_flower>()) {
        SetMuzzle(true);
        // Chance decides which way the flower turns: a rotTime of 5 gives a step of 5 or -5
        // degrees.
        const float step = Random.Range(0, 2) == 1 ? -flower->rotTime : flower->rotTime;
        _latestPattern = StartRoutine(Flower2(flower, m_FireLocation, step));
    } else if (const auto aimed = pattern.As<BulletHellPattern_delayAimAtTarget>()) {
        // DelayAndFire waits one gap before each shot, and the extra 2 leaves time after the last.
        // Five shots in 7 seconds get a gap of 1 and go out at 1 to 5 seconds. The muzzle is not
        // lit here, as the bullets' callback does that.
        const float gap = aimed->m_AllShootDuration / static_cast<float>(aimed->shotNum + 2);
        _latestPattern = StartRoutine(DelayAndFire(aimed, m_FireLocation, gap));
    }
}

Routine BulletHellController::EndGroup(float endDelay) {
    // After aimed shots the muzzle is left alone: their bullets may still be waiting to fire, and
    // OnFireAfterDelay_Callback puts it out with the last one.
    if (!bFireAtPlayer) SetMuzzle(false);
    co_await Seconds(endDelay);
    FinishGroup();
}

void BulletHellController::FinishGroup() {
    // Groups may finish in any order; the one that brings the count to zero calls the action. An
    // empty action is skipped.
    if (--m_GroupsToFire <= 0 && m_ActionBulletHellFinish) m_ActionBulletHellFinish();
}

int BulletHellController::FreeSlot(int from) const {
    // A bullet is free while its object is inactive, so switching it off is what returns it to the
    // pool. A start equal to the pool's size is allowed and finds nothing, as does an empty pool;
    // both give -1.
    for (int slot = std::clamp(from, 0, Count(_pool)); slot < Count(_pool); ++slot) {
        const Ref<BulletProjectiles>& bullet = _pool[static_cast<size_t>(slot)];
        if (bullet && !bullet->GetObject().ActiveSelf()) return slot;
    }
    return -1;
}

void BulletHellController::Load(BulletProjectiles& bullet, Vec3 position, const std::string& hitPlayerSound,
                                const std::string& hitWallSound) const {
    // Bullets are reused, so whatever the last flight changed has to be set anew. The bounce count
    // in particular is used up on the bullet as it bounces.
    bullet.SetPosition({position.x, position.y, position.z + m_bulletZOffset});
    bullet.mSFX_WhenHitPlayer = hitPlayerSound;
    bullet.mSFX_WhenHitWall = hitWallSound;
    bullet.m_BounceCountBeforeDestroy = m_HowManyBounceBeforeDestroy;
}

void BulletHellController::GetBullet(Vec3 position, float angle, float speed) {
    // On from the last one taken, and round again from the first.
    int found = FreeSlot(nLastBulletIndex);
    // With three bullets and slot 2 taken last, the search starts at 3, finds nothing and begins
    // again at 0. Going round like this gives a bullet that has just gone out the longest rest
    // before it is used again.
    if (found < 0) found = FreeSlot(0);
    // With all bullets in flight the shot is dropped. The callers play their fire sound
    // themselves, so that is heard all the same.
    if (found < 0) return;

    BulletProjectiles& bullet = *_pool[static_cast<size_t>(found)];
    Load(bullet, position, sfx_Projectile_HitPlayer_Normal, sfx_Projectile_ImpactGround_Normal);
    const Vec3 velocity = VelocityAt(angle, speed);
    bullet.SetVelocity(velocity.x, velocity.y, velocity.z);
    bullet.GetObject().SetRotation({});
    bullet.GetObject().SetActive(true);
    // From a start value of 100, successive bullets get 100, 103, 106 and so on.
    bullet._OverrideSortValue = _BulletSorting;
    _BulletSorting += kSortStep;
    // The body effect could stay behind when its bullet goes, so it is handed to the watcher.
    if (const VfxObject body = bullet.TurnOnVFXBody(true, false)) WatchVFXToTurnOff(body);
    // Holds the slot to try next, one past the bullet just taken.
    nLastBulletIndex = found + 1;
}

Routine BulletHellController::Blast(Ref<BulletHellPattern_blast> pattern, Ref<SceneObject> shooter) {
    const float base = shooter->Rotation().y;
    // The captures by reference stay valid across the waits, because the parameters and this
    // lambda live in the routine's own frame.
    const auto fire = [&](float angle) {
        TVXAudio::PlayOneShot(sfx_Fire_Normal, shooter->Position());
        GetBullet(shooter->Position(), angle, pattern->bulletspeed);
    };
    // A single shot goes straight along the base angle, without volleys. It also has to stay out
    // of the loop, which divides by shotNum - 1.
    if (pattern->shotNum < 2) {
        fire(base);
    } else {
        for (int volley = 0; volley < pattern->volly; ++volley) {
            // The fan is centred on the base angle and includes both edges: a spread of 90 with 4
            // shots gives -45, -15, 15 and 45 around it.
            float angle = base - pattern->spread / 2;
            for (int shot = 0; shot < pattern->shotNum; ++shot) {
                fire(angle);
                angle += pattern->spread / static_cast<float>(pattern->shotNum - 1);
                // Without a shotTime there is no wait, and the whole fan leaves in the same frame.
                if (pattern->shotTime > 0) co_await Seconds(pattern->shotTime);
            }
        }
    }
    co_await EndGroup(pattern->m_EndDelay);
}

Routine BulletHellController::Spiral(Ref<BulletHellPattern_spiral> pattern, Ref<SceneObject> shooter) {
    float angle = shooter->Rotation().y;
    // Twelve shots are 30 degrees apart. The angle is not reset between volleys, so each volley
    // carries on where the last one ended, after a full turn.
    const float step = kFullTurn / static_cast<float>(pattern->shotNum);
    for (int volley = 0; volley < pattern->volly; ++volley) {
        for (int shot = 0; shot < pattern->shotNum; ++shot) {
            TVXAudio::PlayOneShot(sfx_Fire_Normal, shooter->Position());
            GetBullet(shooter->Position(), angle, pattern->bulletspeed);
            angle += pattern->clockwise ? step : -step;
            if (pattern->shotTime > 0) co_await Seconds(pattern->shotTime);
        }
    }
    co_await EndGroup(pattern->m_EndDelay);
}

Routine BulletHellController::Burst(Ref<BulletHellPattern_burst> pattern, Ref<SceneObject> shooter) {
    for (int volley = 0; volley < pattern->volly; ++volley) {
        TVXAudio::PlayOneShot(sfx_Fire_Normal, shooter->Position());
        float angle = 0;
        for (int shot = 0; shot < pattern->shotNum; ++shot) {
            // Both ends of the range are left out too. In a ring of 8, a range of 90 to 180 drops
            // the bullets at 90, 135 and 180 and keeps five.
            const bool ignored =
                pattern->ignoreRange && pattern->fIgnoreRangeMin <= angle && angle <= pattern->fIgnoreRangeMax;
            if (!ignored) GetBullet(shooter->Position(), angle, pattern->bulletspeed);
            // Moves on for a skipped bullet as well, so the others keep their places and the gap
            // stays open.
            angle += kFullTurn / static_cast<float>(pattern->shotNum);
        }
        co_await Seconds(pattern->vollyTime);
    }
    co_await EndGroup(pattern->m_EndDelay);
}

Routine BulletHellController::Flower2(Ref<BulletHellPattern_flower> pattern, Ref<SceneObject> shooter,
                                      float rotationStep) {
    co_await NextFrame();
    const int perBurst = pattern->m_nBulletPerBurst;
    // The steps of all bursts plus the gaps between them, with no gap after the last. Two bursts
    // of 3 with a gap of 2 make 8 steps: 0 to 2 fire, 3 and 4 are silent, 5 to 7 fire.
    const int total =
        perBurst * pattern->m_nAmountOfBurst + pattern->m_nBulletGapBetweenBurst * (pattern->m_nAmountOfBurst - 1);
    const int cycle = perBurst + pattern->m_nBulletGapBetweenBurst;
    float angle = 0;
    for (int step = 0; step < total; ++step) {
        // The place within the current burst and its gap. The test for zero avoids a remainder by
        // zero.
        const int inCycle = cycle == 0 ? step : step % cycle;
        // A step is silent if it is listed as an inner gap or lies past the burst's last shot.
        const bool silent = Contains(pattern->m_nInnerGapBetweenBurst, inCycle) || inCycle > perBurst - 1;
        if (!silent) {
            TVXAudio::PlayOneShot(sfx_Fire_Normal, shooter->Position());
            for (int direction = 0; direction < pattern->directions; ++direction) {
                GetBullet(shooter->Position(), angle, pattern->bulletspeed);
                angle += kFullTurn / static_cast<float>(pattern->directions);
            }
        }
        // Silent steps turn the flower too, so after a gap it goes on as if it had never stopped
        // firing.
        angle += rotationStep;
        // A fired ring has already added a full turn. Starting from 0 with a step of 5, the angle
        // reaches 365 and comes back to 5.
        if (angle > kFullTurn) {
            angle -= kFullTurn;
        } else if (angle < 0) {
            angle += kFullTurn;
        }
        co_await Seconds(pattern->waitTime);
    }
    co_await EndGroup(pattern->m_EndDelay);
}

Routine BulletHellController::DelayAndFire(Ref<BulletHellPattern_delayAimAtTarget> pattern, Ref<SceneObject> shooter,
                                           float shotGap) {
    // -1 makes GetTarget draw a new random starting point for this volley.
    m_delayAndFire_currentTarget = -1;
    // OnFireAfterDelay_Callback uses these two to recognise the first and the last bullet to fire,
    // which can be well after this loop has moved on.
    nFireAfterDelay_CurrentlyShot = 0;
    nFireAfterDelay_LastShot = pattern->shotNum;
    const bool ownMuzzle = pattern->m_bTurnOnMuzzleUntilFire;
    const std::string& fireSound = ownMuzzle ? sfx_Fire_5_Projectile : sfx_Fire_Snake;
    // Held by value, because one branch makes a temporary; the fire sound above can be a reference
    // to a member.
    const std::string summonSound = ownMuzzle ? sfx_Summon_5_Projectile : std::string();
    for (int shot = 0; shot < pattern->shotNum; ++shot) {
        co_await Seconds(shotGap);
        const Ref<SceneObject> target = GetTarget();
        // With nobody to aim at the volley stops, but its group still finishes, or the caller would wait for ever.
        if (!target) break;
        if (shot == 0 && m_WarningIcon) {
            // Placed only for the first shot, so later shots aimed at the icon go to where the
            // first target stood then, even if the targets move or take turns.
            m_WarningIcon->SetPosition(target->Position() + kWarningAbove);
            if (!pattern->m_bFollowTarget && pattern->m_fShowWarning > 0)
                StartRoutine(ShowWarningIcon(pattern->m_fShowWarning));
        }
        // A following bullet gets the target itself and the others get the icon. Without an icon
        // the target has to serve for both.
        const Ref<SceneObject> aim = pattern->m_bFollowTarget || !m_WarningIcon ? target : m_WarningIcon;
        CreateBulletToAimAtPlayer(shooter->Position(), aim, pattern->delayTime, pattern->bulletspeed, ownMuzzle,
                                  fireSound, summonSound);
    }
    co_await EndGroup(pattern->m_EndDelay);
}

Routine BulletHellController::ShowWarningIcon(float seconds) {
    // Runs as a routine of its own, so the time the icon is shown does not hold up the shots.
    m_WarningIcon->SetActive(true);
    co_await Seconds(seconds);
    m_WarningIcon->SetActive(false);
}

void BulletHellController::CreateBulletToAimAtPlayer(Vec3 position, Ref<SceneObject> target, float delay, float speed,
                                                     bool bTurnOnMuzzleVFX, const std::string& fireSound,
                                                     const std::string& summonSound) {
    // Tells EndGroup to leave the muzzle to the callback.
    bFireAtPlayer = true;
    const int found = FreeSlot(0);
    if (found < 0) return;
    BulletProjectiles& bullet = *_pool[static_cast<size_t>(found)];
    // The muzzle switch also selects the sounds, so the two styles of aimed bullet sound different
    // when they hit.
    Load(bullet, position, bTurnOnMuzzleVFX ? sfx_Projectile_HitPlayer_5_Projectile : sfx_Projectile_HitPlayer_Normal,
         bTurnOnMuzzleVFX ? sfx_Projectile_ImpactGround_5_Projectile : sfx_Projectile_ImpactGround_Snake);
    bullet.GetObject().SetActive(true);
    TVXAudio::PlayOneShot(summonSound, bullet.Position());
    bullet.FireBullet(
        target, delay, speed, m_bulletZOffset, bTurnOnMuzzleVFX, [this] { OnFireAfterDelay_Callback(); }, fireSound, 0);
}

void BulletHellController::OnFireAfterDelay_Callback() {
    // With five shots, the call that finds 0 lights the muzzle and the one that finds 4 puts it
    // out. A bullet that was already waiting when the attack was stopped must not light it again,
    // hence the test of _patternUnderWay.
    if (nFireAfterDelay_CurrentlyShot == 0 && _patternUnderWay) SetMuzzle(true);
    if (nFireAfterDelay_CurrentlyShot == nFireAfterDelay_LastShot - 1) SetMuzzle(false);
    ++nFireAfterDelay_CurrentlyShot;
}

void BulletHellController::StopCorutine_FireProjectile() {
    _latestPattern.Stop();
    _sequencer.Stop();
    // Bullets already out are not called back, and their callbacks may still arrive; clearing this
    // keeps them from lighting the muzzle after it is put out below.
    _patternUnderWay = false;
    SetMuzzle(false);
}

// Targets

void BulletHellController::GetTargets() {
    // Both lists are built afresh for each request, so players who have come or gone and targets
    // that are no longer there are taken into account.
    _AllTargets.clear();
    if (const auto players = PlayerManager::Instance()) {
        for (const Ref<Player>& player : {players->PlayerOne(), players->PlayerTwo()}) {
            if (player) _AllTargets.push_back(player);
        }
    }
    m_allTargets.clear();
    for (const Ref<Player>& player : _AllTargets) m_allTargets.push_back(player->GetObject());
    for (const Ref<SceneObject>& target : _AllTransformTarget) {
        if (target) m_allTargets.push_back(target);
    }
}

Ref<SceneObject> BulletHellController::GetTarget() {
    GetTargets();
    const int count = Count(m_allTargets);
    if (count == 0) return nullptr;
    // Only the first target is random, then they take turns. With two targets and a draw of 0, the
    // order is 1, 0, 1. The remainder also keeps the index in range if the number of targets has
    // changed since the last shot.
    if (m_delayAndFire_currentTarget == -1) m_delayAndFire_currentTarget = Random.Range(0, count);
    m_delayAndFire_currentTarget = (m_delayAndFire_currentTarget + 1) % count;
    return m_allTargets[static_cast<size_t>(m_delayAndFire_currentTarget)];
}

// The orb

void BulletHellController::FireReflector(std::function<void()> inAction_Missed, std::function<void()> inAction_Hit) {
    // Remembered so that Fire_NeedleHunter can later send the orb at the same target.
    mTransfromNeedleHunterTarget = GetTarget();
    m_BulletReflectiveController->FireBullet(m_FireLocation_NeedleHunter->Position(), mTransfromNeedleHunterTarget,
                                             kOrbDelay, kOrbSpeed, kOrbZOffset, true, std::move(inAction_Missed),
                                             std::move(inAction_Hit));
}

void BulletHellController::Fire_NeedleHunter() {
    // Passes a delay of 0 in place of kOrbDelay, with the same speed and offset as before.
    m_BulletReflectiveController->FireBullet_NowGo(mTransfromNeedleHunterTarget, 0, kOrbSpeed, kOrbZOffset);
}

// Body effects left behind by bullets that are gone

void BulletHellController::WatchVFXToTurnOff(VfxObject effect) {
    // A reused bullet may bring an effect that is still queued. Queueing it twice would only make
    // each round of the watcher longer.
    const auto same = [&](const VfxObject& queued) { return queued.Vfx() == effect.Vfx(); };
    if (std::none_of(q_VfxObjectTurnOff.begin(), q_VfxObjectTurnOff.end(), same)) q_VfxObjectTurnOff.push_back(effect);
}

Routine BulletHellController::CoCheckPositionOfVFXObjectAndTurnOffIfSame() {
    while (true) {
        co_await Seconds(kWatchEvery);
        if (q_VfxObjectTurnOff.empty()) continue;
        // Copied before the pop, which destroys the entry in the queue.
        const VfxObject effect = q_VfxObjectTurnOff.front();
        q_VfxObjectTurnOff.pop_front();
        const Ref<SceneObject> copy = effect.Vfx();
        // An effect that is gone or already off is dropped from the queue; GetBullet queues it
        // again when it is next turned on.
        if (!copy || !copy->ActiveSelf()) continue;
        const Vec3 before = copy->Position();
        // One effect is measured at a time, about 0.35 seconds each with the wait above, so ten
        // moving ones take some 3.5 seconds a round.
        co_await Seconds(kWatchStill);
        // Asked again, because the effect may have been destroyed or switched off during the wait.
        if (!copy || !copy->ActiveSelf()) continue;
        const Vec3 moved = glm::abs(copy->Position() - before);
        if (moved.x > kStillDistance || moved.y > kStillDistance || moved.z > kStillDistance) {
            // Still moving, so it goes to the back of the queue and the others get their turn
            // first.
            q_VfxObjectTurnOff.push_back(effect);
        } else {
            copy->SetActive(false);
        }
    }
}

} // namespace TVX
