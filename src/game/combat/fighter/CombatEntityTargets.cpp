#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/CombatEntity.h"

namespace TVX {

Ref<CombatEntity> CombatEntity::GetEnemyTarget() const {
    return CombatEnitityMainManager::GetInstance(true)->GetCombatEnitityByClosest_Excluding(Position(), false,
                                                                                            Team->TeamType);
}

bool CombatEntity::IsNearOtherTeam() {
    constexpr float kNear = 2;
    const Ref<CombatEntity> foe = CheckForNearbyOtherTeams ? GetEnemyTarget() : nullptr;
    if (!foe) return false;
    const Vec3 apart = glm::abs(foe->Position() - Position());
    return apart.x < kNear && apart.y < kNear && apart.z < kNear;
}

std::vector<Ref<CombatEntity>>& CombatEntity::GetListOfTargetBy() {
    if (std::erase(mList_TargetBy, nullptr) > 0) {
        Log::Warning(
            "There is a null refrence in the CombatEntity List please solve. going to force remvoe it right now");
    }
    return mList_TargetBy;
}

bool CombatEntity::AddTargetBy(CombatEntity& attacker) {
    if (ContainsTargetBy(attacker)) {
        Log::Warning("AddTargetBy: This already have a target by\n{} in {}", attacker.Name(), Name());
        return false;
    }
    mList_TargetBy.emplace_back(attacker);
    return true;
}

bool CombatEntity::RemoveTargetBy(CombatEntity& attacker) {
    if (RemoveFirst(GetListOfTargetBy(), &attacker)) return true;
    Log::Warning("RemoveTargetBy: Doesn't have this Combat Entity\n{} in {}", attacker.Name(), Name());
    return false;
}

Ref<CombatEntity> CombatEntity::GetTargetByIndex(int index) {
    if (HasIndex(GetListOfTargetBy(), index)) return mList_TargetBy[index];
    if (index < 0) {
        Log::Error("GetTargetByIndex cannot use indext below 0\ninIndex = {}", index);
    } else {
        Log::Error("GetTargetByIndex Invalid index 0\ninIndex = {}   |||   mList_TargetBy.Count = {}", index,
                   mList_TargetBy.size());
    }
    return nullptr;
}

} // namespace TVX
