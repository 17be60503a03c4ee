/*
 * Answers questions about the registered fighters: who is on a team, who is nearest, who is left
 * and where someone is heading. Most lookups start from Members, which reads the team rosters
 * without changing them, and the nearest-fighter searches share one helper that differs only in
 * its filter. Some results are references to rosters or reused buffers, so they hold only until
 * the registry or a later call changes them.
 */
#include <algorithm>

#include "engine/navigation/Navigation.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/fighter/BodyStates.h"
#include "game/combat/weapons/Weapon.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/spawning/EnemySpawnController.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/player/Player.h"

namespace TVX {
namespace {

/// Of equals, the first.
template <class Filter>
Ref<CombatEntity> Nearest(const CombatEnitityMainManager::Fighters& fighters, Vec3 position, Filter counts) {
    Ref<CombatEntity> nearest;
    float least = INFINITY;
    for (const Ref<CombatEntity>& fighter : fighters) {
        const float distance = LengthSquared(fighter->Position() - position);
        // The distance is tested first, so the filter runs only on fighters that would win. Using
        // >= rejects ties, and squared lengths give the same order without a square root.
        if (distance >= least || !counts(fighter)) continue;
        least = distance;
        nearest = fighter;
    }
    return nearest;
}

bool IsAlive(Ref<CombatEntity> fighter) {
    return fighter->Stamina() > 0;
}

bool CanBeTargeted(Ref<CombatEntity> fighter) {
    const auto player = fighter.As<Player>();
    // Only players can be ruled out, while dying or going through a door; any other fighter
    // passes.
    return !player || !(player->IsDying() || BodyStates::IsEnteringDoor(*player->Fsm));
}

} // namespace

const CombatEnitityMainManager::Fighters& CombatEnitityMainManager::Members(TeamType team) const {
    // Unknown teams share this one empty list, so callers can loop without a null check and no
    // roster is created by asking.
    static const Fighters kNobody;
    const auto found = DictionaryOfTeamAndCombatEnitity.find(team);
    return found != DictionaryOfTeamAndCombatEnitity.end() ? found->second : kNobody;
}

std::vector<Ref<EnemyEnitity>> CombatEnitityMainManager::EnemiesOf(TeamType team) const {
    // Builds a new list, so callers can loop over it while enemies are added to or removed from
    // the roster. Members that are not enemies are left out.
    std::vector<Ref<EnemyEnitity>> enemies;
    for (const Ref<CombatEntity>& fighter : Members(team)) {
        if (const auto enemy = fighter.As<EnemyEnitity>()) enemies.push_back(enemy);
    }
    return enemies;
}

const CombatEnitityMainManager::Fighters& CombatEnitityMainManager::GetListOfCombatEntity(TeamType team) {
    // Unlike Members, this registers a missing team, so the call can change the dictionary.
    if (AddNewTeamTypeReference(team)) Log::Warning("No team found for this type. creating a new one");
    return Members(team);
}

CombatEnitityMainManager::Fighters CombatEnitityMainManager::GetListOfPlayers(bool bAliveOnly) const {
    Fighters players = ListOfPlayers;
    // Filters a copy, leaving ListOfPlayers whole. It goes by IsDead, whereas GetAlivedTeamMember
    // goes by stamina.
    if (bAliveOnly) std::erase_if(players, [](Ref<CombatEntity> player) { return player->IsDead; });
    return players;
}

const CombatEnitityMainManager::Fighters& CombatEnitityMainManager::GetListOfCombatEntity_Excluding(TeamType team) {
    // The buffer belongs to the registry and is refilled by each call, so a caller that needs the
    // result for longer must copy it.
    _List_Excluding.clear();
    for (const auto& [other, members] : DictionaryOfTeamAndCombatEnitity) {
        if (other != team) _List_Excluding.insert(_List_Excluding.end(), members.begin(), members.end());
    }
    return _List_Excluding;
}

bool CombatEnitityMainManager::IsCombatEntityListNullOrEmpty(const Fighters* list) {
    if (list && !list->empty()) return false;
    Log::Error("{}", list ? "List is empty" : "No team found for this type");
    return true;
}

int CombatEnitityMainManager::GetAlivedTeamMember(TeamType team) const {
    return static_cast<int>(std::ranges::count_if(Members(team), IsAlive));
}

bool CombatEnitityMainManager::LastEnemyInScene(TeamType team) const {
    if (mEnemySpawnController && mEnemySpawnController->GetSpawnCount() > 0) return false;
    // One member or none counts as last, so this also holds for an empty team. Spawns still to
    // come, checked above, rule it out.
    return Members(team).size() < 2;
}

const std::vector<enumWeapon>& CombatEnitityMainManager::GetAllSingleHandedWeaponsOnEnemies() {
    _lstWeaponToReturn.clear();
    for (const Ref<CombatEntity>& enemy : Members(TeamType::Enemy)) {
        const auto weapon = enemy->PickupObject().As<Weapon_OneHanded>();
        // Repeats are kept: two enemies with the same weapon give two entries.
        if (weapon) _lstWeaponToReturn.push_back(weapon->GetWeaponData()->enumWeapon);
    }
    return _lstWeaponToReturn;
}

Ref<CombatEntity> CombatEnitityMainManager::GetCombatEnitityByClosest_Excluding(Vec3 position, bool bIncludeDeadEntity,
                                                                                TeamType ignored) {
    return Nearest(GetListOfCombatEntity_Excluding(ignored), position,
                   [&](Ref<CombatEntity> fighter) { return bIncludeDeadEntity || IsAlive(fighter); });
}

Ref<CombatEntity> CombatEnitityMainManager::GetTargetClosest(const Component& source, TeamType team) const {
    return Nearest(Members(team), source.Position(), CanBeTargeted);
}

Ref<CombatEntity> CombatEnitityMainManager::GetPlayer_TargetClosest(const Component& source) const {
    const Ref<CombatEntity> first = GetTargetClosest(source, TeamType::Player);
    const Ref<CombatEntity> second = GetTargetClosest(source, TeamType::Player2);
    // With one side empty the other wins outright, and with both empty the result is null. At
    // equal distance the comparison below picks the Player2 candidate.
    if (!first || !second) return first ? first : second;
    const Vec3 from = source.Position();
    return LengthSquared(first->Position() - from) < LengthSquared(second->Position() - from) ? first : second;
}

bool CombatEnitityMainManager::IsFacingSameDirection(Ref<CombatEntity> a, Ref<CombatEntity> b) {
    return a && b && a->Facing.FacingSign() == b->Facing.FacingSign();
}

// Adds a share of the velocity to the position: with both aim factors at 1, a velocity of (5, 0,
// 2) puts the point 3 further in x and 1.2 in z. Note that fAimAhead_Y scales depth, while the
// vertical speed is added whole.
Vec3 CombatEnitityMainManager::PredictPosition(Ref<CombatEntity> fighter, float fAimAhead_X, float fAimAhead_Y) {
    constexpr float kLead = 0.6f;
    if (!fighter) {
        Log::Error("CombatEntity is null");
        return {};
    }
    const Vec3 ahead = fighter->Position() +
                       fighter->EntityPhysics.PredragVelocity * Vec3(kLead * fAimAhead_X, 1, kLead * fAimAhead_Y);
    // If the way ahead meets an edge of the navigation area, the prediction stops there, so nobody
    // aims at a place the fighter can't walk to.
    const auto edge = Navigation::Raycast(fighter->Position(), ahead);
    return edge ? edge->position : ahead;
}

} // namespace TVX
