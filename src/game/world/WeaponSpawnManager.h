#pragma once

#include <vector>

#include "game/core/Game.h"
#include "game/core/IDebuggable.h"

namespace TVX {

class CombatEntity;
class EnemyEnitity;
class Weapon;
enum class enumWeapon;

/// Knows every pick-up weapon in play: enemies ask it for a free one within reach, armed enemies are handed a new one
/// by it up to a limit, and the debug menu can spawn any listed kind beside a player. It lasts the whole run.
class WeaponSpawnManager : public Component, public IDebuggable {
public:
    /// One kind of weapon it can make.
    struct WeaponToSummonData {
        static void Describe(Type<WeaponToSummonData>& type);

        enumWeapon _whatToSpawn{};
        Ref<Template> _templateToSummon;
    };

    static void Describe(Type<WeaponSpawnManager>& type);
    /// Made from its resource template on first use.
    static Ref<WeaponSpawnManager> Instance();
    /// Null when there is none yet, as while the game shuts down.
    static Ref<WeaponSpawnManager> FindInstance() { return _instance; }

    void AddReference_Weapon(Weapon& weapon);
    void RemoveReference_Weapon(Weapon& weapon);
    int GetNumberOfActiveWeaponInGame() const { return static_cast<int>(_AllWeaponActiveObject.size()); }
    /// Puts a new weapon of that kind in the fighter's hands, unless the room already has its fill of weapons.
    void SpawnWeaponAndAttachToEnemy(enumWeapon whatWeapon, CombatEntity& whichToAttachTo);
    /// The first free weapon, in the order they came into play, that the enemy can use and is near enough to fetch.
    Ref<Weapon> GetClosestWeaponForEnemy(EnemyEnitity& enemy) const;
    const std::vector<Ref<Weapon>>& ActiveWeapons() const { return _AllWeaponActiveObject; }

    /// The entry that `trigger` spawns.
    int index = 0;
    /// The debug menu's numbers come as fractions, and an entry is the whole part of one.
    float IndexValue() const { return static_cast<float>(index); }
    void SetIndexValue(float value) { index = static_cast<int>(value); }
    bool trigger() const { return false; }
    /// True spawns the weapon of entry `index` beside a player.
    void SetTrigger(bool spawn);

private:
    void Awake() override;
    void OnDestroy() override;
    void SpawnEnemyCloseToPlayer();

    static inline Ref<WeaponSpawnManager> _instance;

    /// No weapon is made for an enemy while this many are in play.
    int _LimitWeaponInScene = 5;
    bool bTrigger = false;
    std::vector<WeaponToSummonData> _allWeaponSummon;
    std::vector<Ref<Weapon>> _AllWeaponActiveObject;
};

} // namespace TVX
