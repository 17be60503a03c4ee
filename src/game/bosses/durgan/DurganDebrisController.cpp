/*
 * Chooses where the yard's rocks fall and when. A big-rock drop reopens the grid if asked, closes
 * sites by the anchor, reserves random sites and hands them to idle rocks of the pool. The rain is
 * a routine that picks floor points near a player or across the room, spawns a small rock above
 * each and throws it after a hold. DropRocks joins the two: it starts the rain first, and the
 * landing of a big rock ends it. The mCanBeDropOn flags carry reservations from one drop to the
 * next until a reset.
 */
#include "game/bosses/durgan/DurganDebrisController.h"

#include <limits>

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/types/Type.h"
#include "game/bosses/durgan/DurganRock.h"
#include "game/bosses/durgan/DurganRockObjects.h"
#include "game/hud/PortraitConversation.h"
#include "game/hud/announcer/UI_BossFightAnnouncer.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/camera/GameplayCamera.h"

namespace TVX {
namespace {

// Sites are picked blindly, so the cap is what ends the search when the grid has no open site
// left.
constexpr int kSiteTries = 100;
constexpr int kPointTries = 11;
constexpr float kFloorReach = 1;
constexpr float kRainRetrySeconds = 1;
/// Rain rocks never appear in front of the yard's front edge.
constexpr float kFrontMostDepth = -6;

} // namespace

REGISTER_TYPE(DurganRockFallLocation);
REGISTER_TYPE(DurganDebrisController);

void DurganRockFallLocation::Describe(Type<DurganRockFallLocation>& type) {
    type.Field("mCanBeDropOn_Start", &DurganRockFallLocation::mCanBeDropOn_Start)
        .Field("mDurganGrab_Left", &DurganRockFallLocation::mDurganGrab_Left)
        .Field("mDurganGrab_Right", &DurganRockFallLocation::mDurganGrab_Right)
        .Field("mCanBeDropOn", &DurganRockFallLocation::mCanBeDropOn);
}

void DurganDebrisController::ArrayDurganRockFallLocation::Describe(Type<ArrayDurganRockFallLocation>& type) {
    type.Field("m_RockFallLocation", &ArrayDurganRockFallLocation::m_RockFallLocation);
}

void DurganDebrisController::Describe(Type<DurganDebrisController>& type) {
    type.Field("m_IgnorInRangeOfX", &DurganDebrisController::m_IgnorInRangeOfX)
        .Field("m_AllDropLocation", &DurganDebrisController::m_AllDropLocation)
        .Field("m_AllRockToDrop", &DurganDebrisController::m_AllRockToDrop)
        .Field("mTransformToIgnoreDrop", &DurganDebrisController::mTransformToIgnoreDrop)
        .Field("_waitTime", &DurganDebrisController::_waitTime)
        .Field("mTemplate_SmallRockThrowObject", &DurganDebrisController::mTemplate_SmallRockThrowObject)
        .Field("mMinMaxDropInterval", &DurganDebrisController::mMinMaxDropInterval)
        .Field("mPercentageDropNearPlayer", &DurganDebrisController::mPercentageDropNearPlayer)
        .Field("mWhereNotToDropNearDurgan", &DurganDebrisController::mWhereNotToDropNearDurgan)
        .Field("mWhereToDropNearPlayer", &DurganDebrisController::mWhereToDropNearPlayer)
        .Field("mWhereNotToDropFarFromPlayer_RoomArea_Min",
               &DurganDebrisController::mWhereNotToDropFarFromPlayer_RoomArea_Min)
        .Field("mDropHeight", &DurganDebrisController::mDropHeight)
        .Field("mHoldBeforeDropping", &DurganDebrisController::mHoldBeforeDropping)
        .Field("mHoldBeforeDropping_AlongWithBigRock", &DurganDebrisController::mHoldBeforeDropping_AlongWithBigRock)
        .Field("mCameraShakeDesc", &DurganDebrisController::mCameraShakeDesc)
        .Method("OnOutroScreenFilledUpCallback", &DurganDebrisController::OnOutroScreenFilledUpCallback);
}

void DurganDebrisController::Check() {
    const Node& source = GetObject().Source();
    if (m_AllDropLocation.empty()) source.Fail("the yard needs a grid of drop sites");
    for (const ArrayDurganRockFallLocation& row : m_AllDropLocation) {
        if (row.m_RockFallLocation.empty()) source.Fail("each row of drop sites needs a site");
        for (const Ref<DurganRockFallLocation>& site : row.m_RockFallLocation) {
            // A rock that nobody may lift would leave the foreman waiting beside it for good.
            if (site && !site->mDurganGrab_Left && !site->mDurganGrab_Right)
                source.Fail(fmt::format("the drop site {} can be lifted from neither side", site->GetObject().Name()));
        }
    }
    if (m_AllRockToDrop.empty()) source.Fail("the yard needs a pool of big rocks");
    if (!mTemplate_SmallRockThrowObject) source.Fail("the yard needs a small rock to rain");
    // The rectangle is packed as two corners, the lowest first: {-8, -4, 8, 4} spans x from -8 to
    // 8 and z from -4 to 4. The all-zero default has no area and fails here, so each yard must
    // author its own.
    const Vec4 room = mWhereNotToDropFarFromPlayer_RoomArea_Min;
    if (room.x >= room.z || room.y >= room.w)
        source.Fail("the room rectangle is lowest x, lowest z, highest x, highest z");
}

// Listens to the pool's rocks as they are at this moment; a rock added to m_AllRockToDrop later
// would not end the rain when it lands.
void DurganDebrisController::Start() {
    for (const Ref<DurganRock>& rock : m_AllRockToDrop) {
        if (rock) rock->OnRockDropLanded.Add(this, &DurganDebrisController::OnBigRockLanded);
    }
    StartRoutine(HookOutro());
}

void DurganDebrisController::OnDestroy() {
    if (!_hooked) return;
    if (const Ref<UI_BossFightAnnouncer> announcer = UI_BossFightAnnouncer::FindInstance())
        announcer->OnOutroScreenFilledUp.RemoveAll(this);
}

// Looks for the announcer once, after _waitTime. If there is none by then, nothing is hooked and
// no further attempt is made; _hooked records the outcome for OnDestroy.
Routine DurganDebrisController::HookOutro() {
    co_await WaitForTicker(_waitTime);
    if (const Ref<UI_BossFightAnnouncer> announcer = UI_BossFightAnnouncer::FindInstance()) {
        announcer->OnOutroScreenFilledUp.Add(this, &DurganDebrisController::OnOutroScreenFilledUpCallback);
        _hooked = true;
    }
}

// Grab spots

Ref<SceneObject> DurganDebrisController::GetClosestLocation(Vec3 p) const {
    Ref<SceneObject> closest;
    float best = std::numeric_limits<float>::max();
    // Scans the rocks that are on and keeps the best spot so far; on a tie the earlier one stays.
    // Distance is summed per axis, so a spot 6 away along x alone (6) beats one 3 away in x and 4
    // in z (7), although the second is nearer in a straight line.
    for (const Ref<DurganRock>& rock : m_AllRockToDrop) {
        if (!rock || !rock->IsOn()) continue;
        for (size_t j = 0; j < rock->mLocations.size(); ++j) {
            const Ref<SceneObject>& spot = rock->mLocations[j];
            // The index carries meaning: spot 0 is for lifting from the left and spot 1 from the
            // right, and each counts only if the rock allows that side. Reordering mLocations
            // would swap the sides.
            if (!spot || (j == 0 && !rock->mbDurganLeftSide) || (j == 1 && !rock->mbDurganRightSide)) continue;
            const Vec3 at = spot->Position();
            const float distance = std::abs(at.x - p.x) + std::abs(at.z - p.z);
            if (distance < best) {
                best = distance;
                closest = spot;
            }
        }
    }
    return closest;
}

int DurganDebrisController::GetNumberOfRocksOnGround() const {
    return static_cast<int>(
        std::ranges::count_if(m_AllRockToDrop, [](const Ref<DurganRock>& rock) { return rock && rock->IsOn(); }));
}

void DurganDebrisController::RemoveAllRocksOnGround() {
    for (const Ref<DurganRock>& rock : m_AllRockToDrop) {
        if (rock && rock->IsOn()) rock->RemoveRock(false);
    }
}

// The first landing stops the rain and the camera shake. When the other rocks of the same drop
// land, the rain is no longer running and the call changes nothing more.
void DurganDebrisController::OnBigRockLanded(DurganRock& /*rock*/) {
    Enable_FallSmallDebris(false, false);
}

void DurganDebrisController::OnOutroScreenFilledUpCallback() {
    RemoveAllRocksOnGround();
}

// Big-rock drops

void DurganDebrisController::Durgan_DropRocks_Version1() {
    if (mTransformToIgnoreDrop) DropRocks_NonSmallRock(mTransformToIgnoreDrop->Position(), 2, true, true);
}

void DurganDebrisController::Durgan_DropRocks_Version2() {
    if (mTransformToIgnoreDrop) DropRocks_NonSmallRock(mTransformToIgnoreDrop->Position(), 4, false, true);
}

void DurganDebrisController::Durgan_DropRocks_Version3() {
    // Reopens the grid only when no big rock is on. Otherwise the sites closed by earlier drops
    // stay closed, so the new rocks keep off the rows and columns already taken.
    if (mTransformToIgnoreDrop) DropRocks_NonSmallRock(mTransformToIgnoreDrop->Position(), 2, false, !AnyRockInUse());
}

void DurganDebrisController::DropRocks(Vec3 inPosToIgnore, int nAmountToDrop, bool diagonally,
                                       bool resetCanBeDropOnStart) {
    // The rain has to start before the big rocks drop, since a big rock's landing is what switches
    // it off.
    Enable_FallSmallDebris(true, true);
    DropRocks_NonSmallRock(inPosToIgnore, nAmountToDrop, diagonally, resetCanBeDropOnStart);
}

// Works in a fixed order: reset the flags, close the sites by the anchor, then reserve. A reset
// after the closing would open the anchor's sites again, and reserving earlier could pick one of
// them.
void DurganDebrisController::DropRocks_NonSmallRock(Vec3 anchor, int nAmountToDrop, bool diagonally,
                                                    bool resetCanBeDropOnStart) {
    Log::Info("Durgan_DropRocks_Version3 drop start");
    if (resetCanBeDropOnStart) {
        for (const ArrayDurganRockFallLocation& row : m_AllDropLocation) {
            for (const Ref<DurganRockFallLocation>& site : row.m_RockFallLocation) {
                if (site) site->SetCanBeDropOnStart();
            }
        }
    }
    Log::Info("Durgan_DropRocks_Version3 drop 1");
    int anchorRow = -1;
    float nearest = std::numeric_limits<float>::max();
    // The anchor's row is the one whose first site is nearest in z, so the first site stands for
    // the depth of its whole row. A row with an empty first slot can't be chosen here.
    for (int row = 0; row < Count(m_AllDropLocation); ++row) {
        const auto& sites = m_AllDropLocation[static_cast<size_t>(row)].m_RockFallLocation;
        if (sites.empty() || !sites.front()) continue;
        const float distance = std::abs(sites.front()->Position().z - anchor.z);
        if (distance < nearest) {
            nearest = distance;
            anchorRow = row;
        }
    }
    Log::Info("Durgan_DropRocks_Version3 drop 2");
    std::vector<Ref<DurganRockFallLocation>> nearAnchor;
    if (anchorRow >= 0) {
        for (const Ref<DurganRockFallLocation>& site :
             m_AllDropLocation[static_cast<size_t>(anchorRow)].m_RockFallLocation) {
            if (site && site->mCanBeDropOn && site->Position().x - anchor.x <= m_IgnorInRangeOfX)
                nearAnchor.push_back(site);
        }
    }
    Log::Info("Durgan_DropRocks_Version3 drop 3");
    for (const Ref<DurganRockFallLocation>& site : nearAnchor) site->mCanBeDropOn = false;
    Log::Info("Durgan_DropRocks_Version3 drop 4");
    const std::vector<Ref<DurganRockFallLocation>> sites = GetPlaceToDrop(nAmountToDrop, diagonally);
    Log::Info("Durgan_DropRocks_Version3 drop 5");
    size_t next = 0;
    // Pairs idle rocks with the reserved sites in pool order. Rocks already on are passed over
    // without using up a site, and when the idle rocks run out the remaining sites get none.
    for (const Ref<DurganRock>& rock : m_AllRockToDrop) {
        if (next >= sites.size()) break;
        if (!rock || rock->IsOn()) continue;
        const Ref<DurganRockFallLocation>& site = sites[next++];
        rock->StartDrop(site->Position(), site->mDurganGrab_Left, site->mDurganGrab_Right);
    }
    Log::Info("Durgan_DropRocks_Version3 drop end");
}

// May return fewer sites than asked for, even none. Each pick closes its row and column, so a grid
// of three rows yields at most three sites when four are wanted.
std::vector<Ref<DurganRockFallLocation>> DurganDebrisController::GetPlaceToDrop(int nAmountToDrop, bool diagonally) {
    Log::Info("GetPlaceToDrop start");
    std::vector<Ref<DurganRockFallLocation>> found;
    for (int i = 0; i < nAmountToDrop; ++i) {
        if (const Ref<DurganRockFallLocation> site = GetPositionToDropAndTurnOffAjacent(diagonally))
            found.push_back(site);
    }
    Log::Info("GetPlaceToDrop lstReturn count = {0}", found.size());
    return found;
}

// Tries random cells until one is open, then closes it along with its row and column. With
// diagonally set, the four corner neighbours close too: picking row 1, column 2 also shuts (0,1),
// (0,3), (2,1) and (2,3). Because the tries are random, a null result does not prove that the grid
// is full.
Ref<DurganRockFallLocation> DurganDebrisController::GetPositionToDropAndTurnOffAjacent(bool diagonally) {
    const int rows = Count(m_AllDropLocation);
    if (rows == 0) return nullptr;
    for (int attempt = 0; attempt < kSiteTries; ++attempt) {
        const int row = Random.Range(0, rows);
        const int columns = Count(m_AllDropLocation[static_cast<size_t>(row)].m_RockFallLocation);
        if (columns == 0) continue;
        const int col = Random.Range(0, columns);
        const Ref<DurganRockFallLocation> site = GetRockFallLocation(row, col);
        if (!site || !site->mCanBeDropOn) continue;
        site->mCanBeDropOn = false;
        for (int other = 0; other < rows; ++other) CloseSite(other, col);
        for (int other = 0; other < columns; ++other) CloseSite(row, other);
        if (diagonally) {
            for (const int dr : {-1, 1}) {
                for (const int dc : {-1, 1}) CloseSite(row + dr, col + dc);
            }
        }
        return site;
    }
    return nullptr;
}

void DurganDebrisController::CloseSite(int row, int col) {
    SetRockFallCanBeDropOn(row, col, false);
}

void DurganDebrisController::SetRockFallCanBeDropOn(int row, int col, bool bCanBeDropOn) {
    if (const Ref<DurganRockFallLocation> site = GetRockFallLocation(row, col)) site->mCanBeDropOn = bCanBeDropOn;
}

// Answers null for an index outside the grid as well as for an empty slot. The closing loops rely
// on this: they step past the edges, and rows may differ in length.
Ref<DurganRockFallLocation> DurganDebrisController::GetRockFallLocation(int row, int col) const {
    if (row < 0 || col < 0 || row >= Count(m_AllDropLocation)) return nullptr;
    const auto& sites = m_AllDropLocation[static_cast<size_t>(row)].m_RockFallLocation;
    return col < Count(sites) ? sites[static_cast<size_t>(col)] : nullptr;
}

// The rain

void DurganDebrisController::Enable_FallSmallDebris(bool bEnable, bool bAlongWithBigRock) {
    const Ref<GameplayCamera> camera = GameplayCamera::FindInstance();
    if (!bEnable) {
        bFallSmallDebris = false;
        if (mCorutine_SmallDebris.IsRunning()) {
            // Dropping the handle lets a new rain start at once, even while the old routine is
            // still in a pause. Raising the generation makes that old routine quit when it wakes,
            // although bFallSmallDebris may be true again by then.
            mCorutine_SmallDebris = {};
            ++_rainGeneration;
            if (camera) camera->StopShake();
        }
        return;
    }
    bFallSmallDebris = true;
    // A rain already running goes on with the hold time it started with; bAlongWithBigRock counts
    // only when a new one begins.
    if (mCorutine_SmallDebris.IsRunning()) return;
    mToUse_HoldBeforeDropping = bAlongWithBigRock ? mHoldBeforeDropping_AlongWithBigRock : mHoldBeforeDropping;
    mCorutine_SmallDebris = StartRoutine(RainSmallDebris());
    if (camera) camera->Shake(mCameraShakeDesc);
}

Routine DurganDebrisController::RainSmallDebris() {
    // A rain switched off and on again within one pause is a new rain; this one ends at its next look.
    const int generation = _rainGeneration;
    const auto stillOn = [&] { return bFallSmallDebris && generation == _rainGeneration; };
    co_await NextFrame();
    while (true) {
        // At the default of 0.2, about one rock in five is aimed near a player and the rest fall
        // anywhere in the room window.
        const bool nearPlayer = Random.Range(0.0f, 1.0f) <= mPercentageDropNearPlayer;
        const Vec3 point = nearPlayer ? FindLocationAroundPlayer() : FindLocationOutsideOfDurgan();
        // A failed search costs a short pause and then a fresh draw. Without the pause, a yard
        // with no free point would loop here without ever giving up the frame.
        if (IsNoPoint(point)) {
            co_await Seconds(kRainRetrySeconds);
            if (!stillOn()) co_return;
            continue;
        }
        if (const Ref<DurganStage_SmallRockObject> rock =
                SpawnSmallRock({point.x, mDropHeight, std::max(point.z, kFrontMostDepth)}))
            StartRoutine(HoverThenFall(rock));
        if (!stillOn()) co_return;
        co_await Seconds(Random.Range(mMinMaxDropInterval.x, mMinMaxDropInterval.y));
        if (!stillOn()) co_return;
    }
}

// The hold is a shared member, so rocks from RandomSmallRock and CreateAndFireSmallRock wait as
// long as the most recently started rain set it, or the default before any rain. The rock is
// tested again after the wait because it may be gone by then.
Routine DurganDebrisController::HoverThenFall(Ref<DurganStage_SmallRockObject> rock) {
    co_await Seconds(mToUse_HoldBeforeDropping);
    if (rock) rock->Throw(false, false);
}

Ref<DurganStage_SmallRockObject> DurganDebrisController::RandomSmallRock() {
    const Vec3 point = FindLocationOutsideOfDurgan();
    // Without a floor point the rock would appear far below the yard and never land.
    if (IsNoPoint(point)) return nullptr;
    return CreateAndFireSmallRock(point);
}

// Takes only x and z from the point; the height is replaced by mDropHeight. The rock is returned
// while it still hovers, before its throw.
Ref<DurganStage_SmallRockObject> DurganDebrisController::CreateAndFireSmallRock(Vec3 p) {
    const Ref<DurganStage_SmallRockObject> rock = SpawnSmallRock({p.x, mDropHeight, p.z});
    if (rock) StartRoutine(HoverThenFall(rock));
    return rock;
}

Ref<DurganStage_SmallRockObject> DurganDebrisController::SpawnSmallRock(Vec3 at) {
    if (!mTemplate_SmallRockThrowObject) return nullptr;
    const Ref<SceneObject> object = Instantiate(mTemplate_SmallRockThrowObject, at);
    const Ref<DurganStage_SmallRockObject> rock =
        object ? object->GetComponent<DurganStage_SmallRockObject>() : nullptr;
    if (!rock) return nullptr;
    rock->bFallingAsThrow = true;
    rock->ZeroVelocity();
    return rock;
}

// Floor points

Vec3 DurganDebrisController::FindLocationAroundPlayer() const {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    Ref<Player> player = players ? players->GetRandomAlivePlayer() : nullptr;
    // When no living player is offered, the first player is used, or the second if there is no
    // first, so the rain still has a centre to aim at.
    if (!player && players) player = players->PlayerOne() ? players->PlayerOne() : players->PlayerTwo();
    if (!player) return kNoPoint;
    const Vec3 at = player->Position();
    const Vec2 centre{at.x, at.z};
    // The setting is a half-size: with {2, 1} and a player at x 10, z 4, the window runs from x 8
    // to 12 and z 3 to 5. It is not cut to the room rectangle.
    return FindLocationIn(centre - mWhereToDropNearPlayer, centre + mWhereToDropNearPlayer);
}

Vec3 DurganDebrisController::FindLocationOutsideOfDurgan() const {
    const Vec4 room = mWhereNotToDropFarFromPlayer_RoomArea_Min;
    return FindLocationIn({room.x, room.y}, {room.z, room.w});
}

Vec3 DurganDebrisController::FindLocationIn(Vec2 minCorner, Vec2 maxCorner) const {
    // Without an anchor, kNoPoint stands in for it. It lies so far off that the test below rejects
    // nothing in the yard.
    const Vec3 anchor = mTransformToIgnoreDrop ? mTransformToIgnoreDrop->Position() : kNoPoint;
    for (int attempt = 0; attempt < kPointTries; ++attempt) {
        const float x = Random.Range(minCorner.x, maxCorner.x);
        const float z = Random.Range(minCorner.y, maxCorner.y);
        // Both axes must be close for a point to be refused. With {2, 1} and the anchor at x 5, z
        // 0, the point x 6, z 0.5 is refused, but x 6, z 3 passes.
        const bool nearAnchor =
            x > anchor.x - mWhereNotToDropNearDurgan.x && x < anchor.x + mWhereNotToDropNearDurgan.x &&
            z > anchor.z - mWhereNotToDropNearDurgan.y && z < anchor.z + mWhereNotToDropNearDurgan.y;
        if (nearAnchor) continue;
        // The navigation lookup serves only as a yes or no. The random point itself is returned,
        // at height 0, not the point that was found.
        if (Navigation::NearestPoint({x, 0, z}, kFloorReach)) return {x, 0, z};
    }
    // Callers must test this with IsNoPoint before using it as a place.
    return kNoPoint;
}

} // namespace TVX
