/*
 * Finds paths for an enemy and tracks which corner it is heading for. CalculatePath joins a
 * countdown, TakePathTurn, to the search itself, SearchPath, which replaces the path only on
 * success. DoWeSwitchLocation and DoCurrentPathHaveOffLink then advance the index as corners are
 * reached, and match corners against the links gathered in Awake. InitFromEnemyEntity must come
 * before these, as the enemy's object is read without a check.
 */
#include "game/space/navigation/EnemyNavMeshAgent.h"

#include <cmath>

#include "engine/navigation/Navigation.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"

namespace TVX {
namespace {

// At the default interval of 0.5 s, unforced searches need roughly ten seconds to fail this often.
constexpr int kFailuresToGiveUp = 20;
constexpr float kCornerReach = 0.2f;
// Measures link ends against path corners, while the wider reach above is for the moving enemy.
constexpr float kLinkReach = 0.1f;

} // namespace

REGISTER_TYPE(EnemyNavMeshAgent);

void EnemyNavMeshAgent::Describe(Type<EnemyNavMeshAgent>& type) {
    type.Field("m_TransformEnemy", &EnemyNavMeshAgent::m_TransformEnemy)
        .Field("m_TimerNavmeshCalculate", &EnemyNavMeshAgent::m_TimerNavmeshCalculate);
}

void EnemyNavMeshAgent::Awake() {
    // Gathered once, so links created later are not recognised.
    allOffMeshLink = Scenes::FindAll<OffMeshLink>();
}

bool EnemyNavMeshAgent::IsCloseEnought(Vec3 pos1, Vec3 pos2, float fDistance) {
    // The area is a square, not a circle: offsets of 0.15 in both axes pass a distance of 0.2,
    // though the point is 0.21 away.
    return std::abs(pos1.x - pos2.x) <= fDistance && std::abs(pos1.z - pos2.z) <= fDistance;
}

bool EnemyNavMeshAgent::CalculatePath(Vec3 Destination, bool bIncludeJump, bool bIncludeClimb, bool bForceCalculate) {
    return TakePathTurn(bForceCalculate) && SearchPath(Destination, bIncludeJump, bIncludeClimb);
}

bool EnemyNavMeshAgent::TakePathTurn(bool bForceCalculate) {
    if (!bForceCalculate) {
        // Each call takes off a whole frame's time, so skipped frames delay the search and two
        // calls in a frame hasten it.
        m_TimerNavmeshCalculate_Countdown -= Time::DeltaTime();
        if (m_TimerNavmeshCalculate_Countdown > 0) return false;
    }
    ResetTimer();
    return true;
}

bool EnemyNavMeshAgent::SearchPath(Vec3 Destination, bool bIncludeJump, bool bIncludeClimb) {
    const NavAreas areas = kWalkableArea | (bIncludeJump ? kJumpArea : 0) | (bIncludeClimb ? kClimbArea : 0);
    // The result goes into a spare list, so a failed search leaves the enemy its old path and
    // index.
    if (Navigation::FindPath(m_TransformEnemy->Position(), Destination, areas, mPathTemp) == NavPathStatus::Invalid) {
        if (++nCannotCalculateCount >= kFailuresToGiveUp) IsLastCalculationSuccessful = false;
        return false;
    }
    mCurrentPaths.swap(mPathTemp);
    // Corner 0 is where the search began, so the enemy heads for the one after it.
    nCurrentLocationIndex = 1;
    // Taken from the path and not from the argument, so ResetPath without one aims at the point
    // where this path ends.
    m_vec3Destination = mCurrentPaths.back();
    IsLastCalculationSuccessful = true;
    nCannotCalculateCount = 0;
    return true;
}

bool EnemyNavMeshAgent::DoWeSwitchLocation(std::optional<NavArea>& Area) {
    Area.reset();
    if (!IsAtNextCorner()) return false;
    // Must be read before PassCorner, which moves the index that the lookup depends on.
    Area = LinkAtNextCorner();
    PassCorner();
    return true;
}

bool EnemyNavMeshAgent::DoCurrentPathHaveOffLink() {
    if (!IsAtNextCorner()) return false;
    // The corner is left unpassed, so DoWeSwitchLocation can still report the link's area.
    if (LinkAtNextCorner()) return true;
    PassCorner();
    return false;
}

bool EnemyNavMeshAgent::AtDestination(float fDistance) const {
    // A path of one point leaves the index at 1, past its end, where the test below could not
    // hold.
    if (mCurrentPaths.size() == 1) return true;
    return nCurrentLocationIndex == Count(mCurrentPaths) - 1 &&
           IsCloseEnought(m_TransformEnemy->Position(), GetNextCorner(), fDistance);
}

bool EnemyNavMeshAgent::DoPathChangeYPosition(float fToleranceY) const {
    if (!IsLastCalculationSuccessful) return false;
    float height = m_TransformEnemy->Position().y;
    for (const Vec3& corner : mCurrentPaths) {
        // Compares neighbours and not the total rise: with a tolerance of 0.5, heights of 0, 0.3
        // and 0.6 give false.
        if (std::abs(corner.y - height) >= fToleranceY) return true;
        height = corner.y;
    }
    return false;
}

bool EnemyNavMeshAgent::IsAtNextCorner() const {
    const Vec3 position = m_TransformEnemy->Position();
    const Vec3 corner = GetNextCorner();
    return IsCloseEnought(position, corner, kCornerReach) && std::abs(position.y - corner.y) <= kCornerReach;
}

std::optional<NavArea> EnemyNavMeshAgent::LinkAtNextCorner() const {
    const Vec3 from = GetNextCorner();
    const Vec3 to = GetCornerAfterNext();
    const auto joins = [&](const SceneObject& first, const SceneObject& second) {
        return IsCloseEnought(first.Position(), from, kLinkReach) && IsCloseEnought(second.Position(), to, kLinkReach);
    };
    std::optional<NavArea> area;
    for (const Ref<OffMeshLink>& link : allOffMeshLink) {
        if (!link) continue;
        // Paths take a two-way link from either end, so its end may be where the jump starts.
        if (joins(*link->StartObject(), *link->EndObject()) ||
            (link->IsTwoWay() && joins(*link->EndObject(), *link->StartObject()))) {
            // The loop runs on, so the last of several matching links decides.
            area = link->Area();
        }
    }
    return area;
}

void EnemyNavMeshAgent::PassCorner() {
    // The index stays on the last corner, which AtDestination measures against.
    if (nCurrentLocationIndex < Count(mCurrentPaths) - 1) ++nCurrentLocationIndex;
}

} // namespace TVX
