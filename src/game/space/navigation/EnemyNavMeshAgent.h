#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "game/core/Game.h"

namespace engine {
class OffMeshLink;
} // namespace engine

namespace TVX {

/// Keeps an enemy's path and its progress along it. It moves nothing: the enemy's brain presses the buttons.
class EnemyNavMeshAgent : public Component {
public:
    static void Describe(Type<EnemyNavMeshAgent>& type);

    /// Within `fDistance` in x and in z.
    static bool IsCloseEnought(Vec3 pos1, Vec3 pos2, float fDistance);

    void InitFromEnemyEntity(Component& enemy) { m_TransformEnemy = enemy.GetObject(); }

    /// Call it every frame: unless forced it only asks now and then. True when there is a new path.
    bool CalculatePath(Vec3 Destination, bool bIncludeJump, bool bIncludeClimb, bool bForceCalculate);
    /// The first half of CalculatePath, for a caller whose destination is costly to work out: counts the time down
    /// and answers whether a search is due now, restarting the count if it is. SearchPath is the second half.
    bool TakePathTurn(bool bForceCalculate);
    /// Searches at once. True when there is a new path.
    bool SearchPath(Vec3 Destination, bool bIncludeJump, bool bIncludeClimb);
    void ResetPath(Vec3 vec3Destination) { CalculatePath(vec3Destination, true, true, true); }
    void ResetPath() { ResetPath(m_vec3Destination); }
    void ResetTimer() { m_TimerNavmeshCalculate_Countdown = m_TimerNavmeshCalculate; }
    void ForceCalculateNext() { m_TimerNavmeshCalculate_Countdown = -1; }

    /// True on reaching the next corner, which it then passes. `Area` is that of the link that starts there, if any.
    bool DoWeSwitchLocation(std::optional<NavArea>& Area);
    /// Whether it has reached a corner where a link starts. It passes only other corners.
    bool DoCurrentPathHaveOffLink();
    /// Past the path's end, both give the agent's own position.
    Vec3 GetNextCorner() const { return Corner(nCurrentLocationIndex); }
    Vec3 GetCornerAfterNext() const { return Corner(nCurrentLocationIndex + 1); }
    bool AtDestination(float fDistance) const;
    bool DoPathChangeYPosition(float fToleranceY) const;
    Vec3 GetDestination() const { return m_vec3Destination; }
    const std::vector<Vec3>& GetPath() const { return mCurrentPaths; }

    /// Cleared only by many failures in a row.
    bool IsLastCalculationSuccessful = false;

private:
    void Awake() override;

    Vec3 Corner(int index) const { return HasIndex(mCurrentPaths, index) ? mCurrentPaths[index] : Position(); }
    bool IsAtNextCorner() const;
    std::optional<NavArea> LinkAtNextCorner() const;
    void PassCorner();

    Ref<SceneObject> m_TransformEnemy;
    std::vector<Ref<OffMeshLink>> allOffMeshLink;
    std::vector<Vec3> mCurrentPaths;
    std::vector<Vec3> mPathTemp;
    int nCurrentLocationIndex = 0;
    Vec3 m_vec3Destination;
    float m_TimerNavmeshCalculate = 0.5f;
    float m_TimerNavmeshCalculate_Countdown = 0;
    int nCannotCalculateCount = 0;
};

} // namespace TVX
