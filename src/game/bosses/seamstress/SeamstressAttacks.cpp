/*
 * Runs the boss's attacks as routines that raise a busy flag, hand the work to a flight, the
 * bullet shooter or the stitches, and poll each frame until that flag drops. Callbacks given to
 * the shooter and the stitches lower their flags, so an attack can overlap several kinds of work
 * and still end only when the slowest is done. A phase routine picks the next attack, waits for it
 * and then clears m_CurrentAttackPhase. All attacks share nCurrentLocation, which is set as a
 * flight begins and so names where she is heading, not where she is.
 */
#include <array>
#include <vector>

#include "engine/base/Random.h"
#include "game/bosses/seamstress/NeedleStichs.h"
#include "game/bosses/seamstress/SeamstressController.h"
#include "game/bosses/seamstress/SeamstressEntity.h"
#include "game/combat/projectiles/BulletHellController.h"
#include "game/enemies/hazards/FloatingChasingObjectManager.h"

// The Seamstress's attacks: fixed cycles by phase, each attack a mix of bullet patterns, side flights, stitches and
// chasers.

namespace TVX {
namespace {

/// The patterns of her shooter, by what they look like.
enum Pattern {
    // Each value is passed on unchanged as the index for FireBulletHell, so renumbering one
    // selects a different pattern. 1 and 6 have no name here.
    kBlast = 0,
    kBurst = 2,
    kFlower = 3,
    kFiveSeekers = 4,
    kSnake = 5,
    kSweepRight = 7,
    kSweepLeft = 8,
    kSpiral = 9,
};

// Anchor indices, as taken by Anchor() and kept in nCurrentLocation.
constexpr int kTopLeft = 0;
constexpr int kTopRight = 2;
// Must stay below kAnchors: the spiral never returns to an anchor, its starting one included, and
// draws until it finds a free one.
constexpr int kSpiralStops = 4;
constexpr int kAnchors = 6;
constexpr float kSideFlight = 2;
constexpr float kLongSideFlight = 5;
constexpr float kSpiralHop = 0.5f;
constexpr int kStitchWithPattern = 2;

/// Steps the cycle on, back to its start after its last attack.
int NextInCycle(int& current, int length) {
    // Steps before it reads, so with a length of 3 a stored 0 gives 1, then 2, then 0. The test is
    // >= so that a count left over from a longer cycle also wraps to 0.
    if (++current >= length) current = 0;
    return current;
}

} // namespace

// Building blocks

void SeamstressController::AI_FireAttackPattern(int index, float fWaitBeforeFiring) {
    // Both flags go up before the shooter is called, so that its end callback can't have its work
    // undone by a later assignment here.
    _IsDoingAttack_BulletHell = true;
    m_AI_FireBulletHellPattern = true;
    Play("conjure_start");
    if (m_myCombatEntity) m_myCombatEntity->SetShadowTrail(false, 0);
    if (m_BulletHellController)
        m_BulletHellController->FireBulletHell(
            index, [this] { AI_FireAttackPattern_End(); }, fWaitBeforeFiring);
}

// Only the first flag drops here. m_AI_FireBulletHellPattern stays up until the closing animation
// has played, so WaitForPattern covers that animation too.
void SeamstressController::AI_FireAttackPattern_End() {
    _IsDoingAttack_BulletHell = false;
    Play("conjure_stop");
    StartRoutine(FinishPlayingConjure_Stop());
}

Routine SeamstressController::FinishPlayingConjure_Stop() {
    // Lets a frame pass so that AnimationDone isn't asked in the same frame in which conjure_stop
    // was started.
    co_await NextFrame();
    while (!AnimationDone()) co_await NextFrame();
    m_AI_FireBulletHellPattern = false;
    // A pattern can end in mid-flight, as the long side flights overlap the firing; she then goes
    // back to the moving animation instead of idling in the air.
    if (m_bCurrentlyMoving) {
        SetMovingAnimationAndDirrection(MoveAnimationType::Normal);
    } else {
        Play("idle");
    }
}

// Flies to a top corner without waiting for arrival. From one top corner she goes to the other, so
// she always crosses the arena; only from elsewhere is the corner drawn at random.
void SeamstressController::RandomMovingBeforeFiring(float fDurationOfMove) {
    int corner = kTopLeft;
    if (nCurrentLocation == kTopRight) {
        corner = kTopLeft;
    } else if (nCurrentLocation == kTopLeft) {
        corner = kTopRight;
    } else {
        corner = Random.Range(0, 2) == 0 ? kTopLeft : kTopRight;
    }
    nCurrentLocation = corner;
    AI_FlyToTheTopCenter(Anchor(corner), fDurationOfMove, MoveAnimationType::Normal);
}

// Returns at once when no flight is under way, so the flight must be started before this is
// awaited. The two waits below work the same way.
Routine SeamstressController::WaitForFlight() {
    while (m_AI_FlytoTop) co_await NextFrame();
}

Routine SeamstressController::WaitForPattern() {
    while (m_AI_FireBulletHellPattern) co_await NextFrame();
}

Routine SeamstressController::WaitForStitches() {
    while (m_AI_NeedleStichs) co_await NextFrame();
}

// Lets the stitches choose their layout at random, with no callback per stitch, so no bullet
// pattern joins in.
void SeamstressController::AI_FireNeedleStich() {
    m_AI_NeedleStichs = true;
    if (m_needleStichsController)
        m_needleStichsController->StartShooting([this] { AI_FireNeedleStich_End(); }, true, 0, nullptr);
}

void SeamstressController::AI_FireNeedleStich_NonRandom(int inNeedleStichIndex, int inBulletPatternIndex) {
    // Stored before the run starts because FireNeedleStichWithBullet reads it when a stitch is
    // reported.
    mBulletPatternIndex = inBulletPatternIndex;
    m_AI_NeedleStichs = true;
    if (m_needleStichsController) {
        m_needleStichsController->StartShooting([this] { AI_FireNeedleStich_End(); }, false, inNeedleStichIndex,
                                                [this](int stitch) { FireNeedleStichWithBullet(stitch); });
    }
}

// Called for the stitches of a run, but only number 2 sets off the pattern, so it fires once amid
// the stitches. A negative pattern index gives stitches alone.
void SeamstressController::FireNeedleStichWithBullet(int WhichThreadIsShooting) {
    if (WhichThreadIsShooting == kStitchWithPattern && mBulletPatternIndex >= 0)
        AI_FireAttackPattern(mBulletPatternIndex, 1);
}

void SeamstressController::AI_FireNeedleStich_End() {
    // During the damage phase on the ground the flag stays up even though the run has ended, which
    // keeps a routine in WaitForStitches from moving on to the next attack.
    if (!_InDamageGroundPhase) m_AI_NeedleStichs = false;
}

void SeamstressController::AI_FireNeedleStichWithBulletsRandom() {
    AI_FireNeedleStich_NonRandom(Random.Range(0, 2), Random.Range(0, 3));
}

// Schedules

Routine SeamstressController::AI_Attack_Random_Phase1() {
    // These attacks are plain calls that return at once, so this routine does the waiting itself.
    // Waits for work that the chosen attack didn't start fall straight through.
    switch (NextInCycle(nCurrentAttack, 3)) {
        case 0: AI_Attack_BurstV1(); break;
        case 1: AI_Attack_BlastV1(); break;
        default: AI_Attack_FiveSeekersV1(); break;
    }
    co_await NextFrame();
    co_await WaitForFlight();
    co_await WaitForPattern();
    co_await WaitForStitches();
    m_CurrentAttackPhase = {};
}

// Here each attack is a routine of its own, started with true so that it clears
// mCorutine_CurrentAI_Attack when done; the loop below watches that handle.
Routine SeamstressController::AI_Attack_Random_Phase2() {
    switch (NextInCycle(nCurrentAttack, 5)) {
        case 0: mCorutine_CurrentAI_Attack = StartRoutine(AI_Attack_NeedleTheadingV1(true, true)); break;
        case 1: mCorutine_CurrentAI_Attack = StartRoutine(AI_Attack_SnakeV1(true)); break;
        case 2: mCorutine_CurrentAI_Attack = StartRoutine(AI_Attack_BlastV2(true)); break;
        case 3: mCorutine_CurrentAI_Attack = StartRoutine(AI_Attack_SpiralV1(true)); break;
        default: mCorutine_CurrentAI_Attack = StartRoutine(AI_Attack_FiveSeakersV2(true)); break;
    }
    co_await NextFrame();
    while (mCorutine_CurrentAI_Attack.IsRunning()) co_await NextFrame();
    m_CurrentAttackPhase = {};
}

Routine SeamstressController::AI_Attack_Random_Phase3() {
    switch (NextInCycle(nCurrentAttack, 5)) {
        case 0: mCorutine_CurrentAI_Attack = StartRoutine(AI_Attack_NeedleTheadingV2()); break;
        case 1: mCorutine_CurrentAI_Attack = StartRoutine(AI_Attack_FlowerV2()); break;
        case 2: mCorutine_CurrentAI_Attack = StartRoutine(AI_Attack_SpiralV2()); break;
        case 3: mCorutine_CurrentAI_Attack = StartRoutine(AI_Attack_BlastV3()); break;
        default: mCorutine_CurrentAI_Attack = StartRoutine(AI_Attack_FiveSeakersV3()); break;
    }
    co_await NextFrame();
    while (mCorutine_CurrentAI_Attack.IsRunning()) co_await NextFrame();
    m_CurrentAttackPhase = {};
}

// Attacks

void SeamstressController::AI_Attack_BurstV1() {
    AI_FireAttackPattern(kBurst, 1);
}

void SeamstressController::AI_Attack_BlastV1() {
    AI_FireAttackPattern(kBlast, 1);
}

void SeamstressController::AI_Attack_FiveSeekersV1() {
    // No wait before firing, so the seekers are loosed while she is still flying.
    RandomMovingBeforeFiring(kSideFlight);
    AI_FireAttackPattern(kFiveSeekers, 0);
}

// The parameter says who owns mCorutine_CurrentAI_Attack. Pass true when this routine is the
// current attack, and false when a larger attack runs it as a part; otherwise the phase would see
// the handle cleared and move on while the larger attack still had work left.
Routine SeamstressController::AI_Attack_SnakeV1(bool bRemoveCorutineWhenDone) {
    AI_FireAttackPattern(kSnake, 1);
    co_await WaitForPattern();
    if (bRemoveCorutineWhenDone) mCorutine_CurrentAI_Attack = {};
    mCorutine_Snake = {};
}

Routine SeamstressController::AI_Attack_BlastV2(bool bRemoveCorutineWhenDone) {
    RandomMovingBeforeFiring(kLongSideFlight);
    AI_FireAttackPattern(kBlast, 1);
    // Flight and firing overlap, so both are awaited and the attack lasts as long as the slower
    // one.
    co_await WaitForFlight();
    co_await WaitForPattern();
    if (bRemoveCorutineWhenDone) mCorutine_CurrentAI_Attack = {};
    mCorutine_Blast = {};
}

Routine SeamstressController::AI_Attack_FiveSeakersV2(bool bRemoveCorutineWhenFinish) {
    // Two crossings, each finished before the next begins. Starting at anchor 2, she flies to 0
    // and then back to 2.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass > 0) co_await Seconds(0);
        RandomMovingBeforeFiring(kSideFlight);
        AI_FireAttackPattern(kFiveSeekers, 0);
        co_await WaitForFlight();
        co_await WaitForPattern();
        co_await WaitForStitches();
    }
    if (bRemoveCorutineWhenFinish) mCorutine_CurrentAI_Attack = {};
    mCorutine_FiveSeaker = {};
}

Routine SeamstressController::AI_Attack_SpiralV1(bool bRemoveCorutineWhenFinish) {
    // The starting anchor counts as visited, so the first stop is always a real move. Starting at
    // 0, the stops could be 3, 5, 1 and 2, leaving 4 unused.
    std::vector<int> visited{nCurrentLocation};
    for (int stop = 0; stop < kSpiralStops; ++stop) {
        // Begins with an anchor already in the list, which forces at least one draw.
        int location = nCurrentLocation;
        while (Contains(visited, location)) location = Random.Range(0, kAnchors);
        visited.push_back(location);
        nCurrentLocation = location;
        AI_FlyToTheTopCenter(Anchor(location), kSpiralHop, MoveAnimationType::Normal);
        // Unlike the side flights, she arrives before she fires, so each spiral comes from a
        // standing position.
        co_await WaitForFlight();
        AI_FireAttackPattern(kSpiral, 1);
        co_await WaitForPattern();
    }
    if (bRemoveCorutineWhenFinish) mCorutine_CurrentAI_Attack = {};
    mCorutine_Spiral = {};
}

// Waits for the stitches only; chasers spawned here may outlast the attack.
Routine SeamstressController::AI_Attack_NeedleTheadingV1(bool bRemoveCorutineWhenDone, bool bSpawnPincussion) {
    if (bSpawnPincussion && m_FloatingChasingObjectManager) m_FloatingChasingObjectManager->SpawnOnAllPosition();
    AI_FireNeedleStich();
    co_await WaitForStitches();
    if (bRemoveCorutineWhenDone) mCorutine_CurrentAI_Attack = {};
    mCorutine_NeedlTheading = {};
}

Routine SeamstressController::AI_Attack_FlowerV2() {
    RandomMovingBeforeFiring(kLongSideFlight);
    AI_FireAttackPattern(kFlower, 1);
    co_await WaitForFlight();
    co_await WaitForPattern();
    co_await WaitForStitches();
    mCorutine_CurrentAI_Attack = {};
}

Routine SeamstressController::AI_Attack_SpiralV2() {
    if (m_FloatingChasingObjectManager) m_FloatingChasingObjectManager->SpawnOnAllPosition();
    // Passes false, as this routine clears the current attack itself once the spiral is over.
    mCorutine_Spiral = StartRoutine(AI_Attack_SpiralV1(false));
    while (mCorutine_Spiral.IsRunning()) co_await NextFrame();
    mCorutine_CurrentAI_Attack = {};
}

Routine SeamstressController::AI_Attack_BlastV3() {
    // The first blast and a single run of stitches start together. The second blast follows as
    // soon as the first is done, whether or not the stitches are, and the attack ends when both
    // the second blast and the stitches have finished.
    mCorutine_Blast = StartRoutine(AI_Attack_BlastV2(false));
    mCorutine_NeedlTheading = StartRoutine(AI_Attack_NeedleTheadingV1(false, false));
    while (mCorutine_Blast.IsRunning()) co_await NextFrame();
    mCorutine_Blast = StartRoutine(AI_Attack_BlastV2(false));
    while (mCorutine_Blast.IsRunning() || mCorutine_NeedlTheading.IsRunning()) co_await NextFrame();
    mCorutine_CurrentAI_Attack = {};
}

Routine SeamstressController::AI_Attack_FiveSeakersV3() {
    mCorutine_FiveSeaker = StartRoutine(AI_Attack_FiveSeakersV2(false));
    while (mCorutine_FiveSeaker.IsRunning()) co_await NextFrame();
    mCorutine_CurrentAI_Attack = {};
}

Routine SeamstressController::AI_Attack_NeedleTheadingV2() {
    AI_FireNeedleStich();
    if (m_FloatingChasingObjectManager_CreateFour) m_FloatingChasingObjectManager_CreateFour->SpawnOnAllPosition();
    co_await WaitForStitches();
    mCorutine_CurrentAI_Attack = {};
}

Routine SeamstressController::AI_Attack_SnakeV2() {
    // Each round waits for the last, closing animation included, so the snakes never overlap.
    for (int round = 0; round < 3; ++round) {
        mCorutine_Snake = StartRoutine(AI_Attack_SnakeV1(false));
        while (mCorutine_Snake.IsRunning()) co_await NextFrame();
    }
    mCorutine_CurrentAI_Attack = {};
}

Routine SeamstressController::AI_Attack_BurstV2() {
    RandomMovingBeforeFiring(kSideFlight);
    AI_FireAttackPattern(kBurst, 1);
    co_await WaitForFlight();
    co_await WaitForPattern();
    mCorutine_CurrentAI_Attack = {};
}

Routine SeamstressController::AI_Attack_SpiralV2_A() {
    // The sweep starts from a top corner, so from anchor 1 she first moves to one of the two.
    if (nCurrentLocation == 1) {
        nCurrentLocation = Random.Range(0, 2) == 0 ? kTopRight : kTopLeft;
        AI_FlyToTheTopCenter(Anchor(nCurrentLocation), kSideFlight, MoveAnimationType::Normal);
    }
    co_await WaitForFlight();
    const bool fromRight = nCurrentLocation != kTopLeft;
    // Down her own side, along the bottom and up the far side. From the top left that is bottom
    // left, bottom right, top right, with the sweep to the right.
    const std::array<Ref<SceneObject>, 3> path =
        fromRight ? std::array{m_transfromFlyTowardsLocation_BottomRight, m_transfromFlyTowardsLocation_BottomLeft,
                               m_transfromFlyTowardsLocation_TopLeft}
                  : std::array{m_transfromFlyTowardsLocation_BottomLeft, m_transfromFlyTowardsLocation_BottomRight,
                               m_transfromFlyTowardsLocation_TopRight};
    // Set to the final corner before the flights begin; fromRight was read beforehand because this
    // overwrites the value it depends on.
    nCurrentLocation = fromRight ? kTopLeft : kTopRight;
    AI_FireAttackPattern(fromRight ? kSweepLeft : kSweepRight, 1);
    // Matches the wait of 1 given to the pattern, so she sets off about when the firing starts.
    co_await Seconds(1);
    // The long duration belongs to the middle leg, the crossing along the bottom; the legs total 2
    // + 5 + 2 = 9.
    const std::array<float, 3> durations{kSideFlight, kLongSideFlight, kSideFlight};
    for (size_t leg = 0; leg < path.size(); ++leg) {
        AI_FlyToTheTopCenter(path[leg], durations[leg], MoveAnimationType::Normal);
        co_await WaitForFlight();
    }
    co_await WaitForPattern();
    mCorutine_CurrentAI_Attack = {};
}

} // namespace TVX
