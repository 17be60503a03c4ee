/*
 * Keeps a single manager across scene loads, holding a register of weapons that is filled and
 * emptied through its add and remove calls. Spawning checks a limit, looks up a template by weapon
 * kind and hands the new weapon to a fighter, while enemies search the register for one to pick
 * up. Two debugging properties spawn a chosen entry at a player.
 */
#include "game/world/WeaponSpawnManager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/combat/weapons/EnemyWeaponController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/AISetting.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/player/Player.h"

namespace TVX {
namespace {

/// A weapon this far above or below the enemy is on another floor.
constexpr float kSameFloorHeight = 1;

} // namespace

REGISTER_TYPE(WeaponSpawnManager);

void WeaponSpawnManager::WeaponToSummonData::Describe(Type<WeaponToSummonData>& type) {
    type.Field("_whatToSpawn", &WeaponToSummonData::_whatToSpawn)
        .Field("_templateToSummon", &WeaponToSummonData::_templateToSummon);
}

void WeaponSpawnManager::Describe(Type<WeaponSpawnManager>& type) {
    DescribeDebugging(type)
        .Field("_LimitWeaponInScene", &WeaponSpawnManager::_LimitWeaponInScene)
        .Field("_allWeaponSummon", &WeaponSpawnManager::_allWeaponSummon)
        .Property("index", &WeaponSpawnManager::IndexValue, &WeaponSpawnManager::SetIndexValue)
        .Property("trigger", &WeaponSpawnManager::trigger, &WeaponSpawnManager::SetTrigger);
}

Ref<WeaponSpawnManager> WeaponSpawnManager::Instance() {
    // The new copy's Awake fills _instance, which is why the field is returned and not the result
    // of the instantiation.
    if (!_instance) Instantiate(Assets::LoadResource<Template>("Prefab/WeaponSpawnManager"));
    return _instance;
}

void WeaponSpawnManager::Awake() {
    if (_instance && _instance != this) {
        GetObject().Destroy();
        return;
    }
    _instance = this;
    GetObject().KeepAcrossSceneLoads();
}

void WeaponSpawnManager::OnDestroy() {
    // A duplicate destroyed by Awake also passes through here, and the comparison keeps it from
    // clearing the first manager's entry.
    if (_instance == this) _instance = nullptr;
}

// Each weapon should be added once: repeats are kept, and RemoveReference_Weapon erases one entry
// per call.
void WeaponSpawnManager::AddReference_Weapon(Weapon& weapon) {
    _AllWeaponActiveObject.emplace_back(&weapon);
}

void WeaponSpawnManager::RemoveReference_Weapon(Weapon& weapon) {
    const auto found = std::ranges::find(_AllWeaponActiveObject, Ref<Weapon>(&weapon));
    if (found != _AllWeaponActiveObject.end()) _AllWeaponActiveObject.erase(found);
    // Weapons of a room that went away without saying so.
    std::erase_if(_AllWeaponActiveObject, [](const Ref<Weapon>& held) { return !held; });
}

void WeaponSpawnManager::SpawnWeaponAndAttachToEnemy(enumWeapon whatWeapon, CombatEntity& whichToAttachTo) {
    // With a limit of 3, a third weapon is still spawned when two are active, and a fourth is
    // silently turned away.
    if (GetNumberOfActiveWeaponInGame() >= _LimitWeaponInScene) return;
    // If a kind is listed twice, the first entry is used.
    const auto entry = std::ranges::find(_allWeaponSummon, whatWeapon, &WeaponToSummonData::_whatToSpawn);
    if (entry == _allWeaponSummon.end() || !entry->_templateToSummon) {
        Log::Error("CannotFindWeapon!!!");
        return;
    }
    const Ref<SceneObject> spawned = Instantiate(entry->_templateToSummon, whichToAttachTo.Position());
    // The pickup is made on the fighter's behalf right after spawning; a template without a
    // PickupObject just stays where it was placed.
    if (const Ref<PickupObject> weapon = spawned ? spawned->GetComponent<PickupObject>() : nullptr)
        weapon->SceneTransitionPickup(whichToAttachTo);
}

// Goes through the register in the order of adding and returns the first weapon that is unowned,
// usable by this enemy, on its floor and within reach. Null means that none passed, or that the
// enemy lacks a controller or AI settings.
Ref<Weapon> WeaponSpawnManager::GetClosestWeaponForEnemy(EnemyEnitity& enemy) const {
    const Ref<EnemyWeaponController> controller = enemy.GetComponent<EnemyWeaponController>();
    if (!controller || !enemy._AISetting) return nullptr;
    const AISetting& reach = *enemy._AISetting;
    const Vec3 at = enemy.Position();
    for (const Ref<Weapon>& weapon : _AllWeaponActiveObject) {
        if (!weapon || weapon->HasOwner() || !weapon->GetWeaponData()) continue;
        if (!controller->CanUseWeapon(weapon->GetWeaponData()->enumWeapon)) continue;
        const Vec3 offset = weapon->GetObject().Position() - at;
        // A weapon 0.9 higher or lower passes, while one exactly 1 away does not.
        if (std::abs(offset.y) >= kSameFloorHeight) continue;
        // Sideways and depth reach are tested apart, so the area is a rectangle around the enemy
        // and not a circle.
        if (std::abs(offset.x) >= reach.Weapon_GoToWeaponIfClose_X ||
            std::abs(offset.z) >= reach.Weapon_GoToWeaponIfClose_Z)
            continue;
        return weapon;
    }
    return nullptr;
}

void WeaponSpawnManager::SetTrigger(bool spawn) {
    // Works like a button: the mark is cleared on every write, so setting it to true again spawns
    // again.
    bTrigger = false;
    if (spawn) SpawnEnemyCloseToPlayer();
}

// Places the template chosen by index at the position of the player found, without handing it to
// anyone. The weapon limit is not consulted here.
void WeaponSpawnManager::SpawnEnemyCloseToPlayer() {
    if (index < 0 || index >= static_cast<int>(_allWeaponSummon.size())) {
        Log::Error("Invalid Index: {0}\n_allWeaponSummon.Length = {1}", index, _allWeaponSummon.size());
        return;
    }
    const Ref<Player> player = Scenes::Find<Player>();
    if (!player) {
        Log::Error("Cannot Find Player");
        return;
    }
    Instantiate(_allWeaponSummon[static_cast<size_t>(index)]._templateToSummon, player->Position());
}

} // namespace TVX
