#pragma once

#include <string>
#include <vector>

#include "game/GameTest.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/enemies/EnemyEnitity.h"

namespace TVX {

/// A yard with a floor, a camera at x = 0, a registry that brings in school boys from run-in points 8.5 to either
/// side, one player, and a room database of its own. A test adds what it examines.
class Player;

class SpawningTest : public GameTest {
protected:
    /// Writes the yard and enters it. The database knows one room, World_9_Yard, with these act entries; `objects`
    /// are more roots of the scene.
    void EnterYard(std::string_view actSpawns, std::string_view objects = "", std::string_view scene = "World_9_Yard");

    static CombatEnitityMainManager& Registry() { return *CombatEnitityMainManager::GetInstance(false); }
    static std::vector<Ref<EnemyEnitity>> Enemies();
    /// Adds a school boy.
    Ref<EnemyEnitity> Place(Vec3 position, std::string_view name = "Placed");
    static void Defeat(const Ref<EnemyEnitity>& enemy) { enemy->GetObject().DestroyNow(); }
    /// The errors logged since the last call, but for the brainless enemies' own.
    std::vector<std::string> TakeOtherErrors();

    Ref<Player> player;
};

} // namespace TVX
