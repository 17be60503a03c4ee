/*
 * Decides once, in Start, whether an enemy comes in with a weapon, and hands the chosen kind to
 * the weapon spawner. Unless a weapon is forced, kinds already carried by enemies are ruled out
 * first and a roll against the spawn chance follows. The combat registry is asked what is carried,
 * and without one nothing is ruled out.
 */
#include "game/combat/weapons/EnemyWeaponController.h"

#include "engine/base/Random.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/CombatEntity.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/world/WeaponSpawnManager.h"

namespace TVX {
namespace {

/// Sure to come in armed.
constexpr float kCertain = 99999;

} // namespace

REGISTER_TYPE(EnemyWeaponController);

void EnemyWeaponController::Describe(Type<EnemyWeaponController>& type) {
    type.Field("CanUseWeapons", &EnemyWeaponController::CanUseWeapons)
        .Field("_PercentToSpawnWithWeapon", &EnemyWeaponController::_PercentToSpawnWithWeapon)
        .Field("_ForceSpawnWithWeapon", &EnemyWeaponController::_ForceSpawnWithWeapon);
}

void EnemyWeaponController::Start() {
    // The spawn registry enables the component of an enemy that it brings in; either way this runs once.
    if (std::exchange(_armed, true)) return;
    InitWithWeapon();
}

bool EnemyWeaponController::InitWithWeapon() {
    std::vector<enumWeapon> candidates;
    // Forcing skips both the filter and the roll, so the enemy may double a kind that is already
    // carried.
    if (_ForceSpawnWithWeapon) {
        candidates = CanUseWeapons;
    } else {
        const auto registry = CombatEnitityMainManager::GetInstance(false);
        const std::vector<enumWeapon> carried =
            registry ? registry->GetAllSingleHandedWeaponsOnEnemies() : std::vector<enumWeapon>{};
        for (const enumWeapon kind : CanUseWeapons) {
            if (!Contains(carried, kind)) candidates.push_back(kind);
        }
        if (candidates.empty()) return false;
        // The tweak looks at the first kind left after the filter, not at the whole list.
        const bool schoolgirl =
            GameplayTweaks::instance()->weapon_Schoolgirl && candidates.front() == enumWeapon::Baseball;
        const float chance = schoolgirl ? kCertain : _PercentToSpawnWithWeapon;
        // A chance of 0 ends here whatever is drawn, while kCertain lies above the whole range of
        // the roll.
        if (Random.Range(0.0f, 1.0f) >= chance) return false;
    }
    const enumWeapon kind = RandomlySelectWeapons(candidates);
    if (kind == enumWeapon::Nothing) return false;
    const auto registry = WeaponSpawnManager::Instance();
    const auto fighter = GetComponent<CombatEntity>();
    if (registry && fighter) registry->SpawnWeaponAndAttachToEnemy(kind, *fighter);
    return true;
}

enumWeapon EnemyWeaponController::RandomlySelectWeapons(const std::vector<enumWeapon>& whichWeaponToUse) {
    if (whichWeaponToUse.empty()) return enumWeapon::Nothing;
    return whichWeaponToUse[static_cast<size_t>(Random.Range(0, Count(whichWeaponToUse)))];
}

} // namespace TVX
