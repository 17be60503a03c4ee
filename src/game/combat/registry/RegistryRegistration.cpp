/*
 * Keeps the lists of fighters in step as they join, leave and change sides. A fighter stands in
 * its team's roster, in the list of all fighters and, if it is a player, in the player list; its
 * own TeamType is the key to the roster, so the two must change together. Adding and removing also
 * hook up the player death callback and notify listeners, and a team switch is built from a
 * removal followed by an addition.
 */
#include "engine/camera/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/CombatEntity.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/NPCEntity.h"
#include "game/enemies/spawning/Data_EnemiesForFactory.h"
#include "game/enemies/spawning/EnemySpawnController.h"
#include "game/enemies/spawning/RunInSpawnLocation.h"
#include "game/player/Player.h"

namespace TVX {
namespace {

bool HasTeam(const CombatEntity& fighter) {
    if (!fighter.Team) Log::Error("Cannot find current Team. Will not be added\nName = {}", fighter.Name());
    return fighter.Team != nullptr;
}

/// Also drops the entries of fighters that are gone.
void Unlist(CombatEnitityMainManager::Fighters& list, const CombatEntity& fighter) {
    RemoveFirst(list, &fighter);
    std::erase(list, nullptr);
}

bool BelongsToSecondPlayer(Ref<CombatEntity> fighter) {
    // Player IDs count from zero, so 1 is the second player. Recruits go by the player they
    // assist.
    if (const auto player = fighter.As<Player>()) return player->PlayerID() == 1;
    const auto enemy = fighter.As<EnemyEnitity>();
    return enemy && enemy->IsRecruitAssist() && enemy->_recruit_PlayerID == 1;
}

} // namespace

REGISTER_TYPE(CombatEnitityMainManager);

void CombatEnitityMainManager::Describe(Type<CombatEnitityMainManager>& type) {
    using Registry = CombatEnitityMainManager;
    type.Field("mAlwaysCheckAndSetEnemiesClosesToPlayer", &Registry::mAlwaysCheckAndSetEnemiesClosesToPlayer)
        .Field("mCheckAndSetEnemiesClosesToPlayer_TimeCount", &Registry::mCheckAndSetEnemiesClosesToPlayer_TimeCount)
        .Field("mAlsoChangeIfReadyToAttack", &Registry::mAlsoChangeIfReadyToAttack)
        .Field("m_TimeToChase", &Registry::m_TimeToChase)
        .Field("_MoveAwayZ_AmountToMoveAway", &Registry::_MoveAwayZ_AmountToMoveAway)
        .Field("mSpawnFactoryData", &Registry::mSpawnFactoryData)
        .Field("mEnableSpawnOutside_Left", &Registry::mEnableSpawnOutside_Left)
        .Field("mEnableSpawnOutside_Right", &Registry::mEnableSpawnOutside_Right)
        .Field("mSpawnSetup_LeftOfScreen", &Registry::mSpawnSetup_LeftOfScreen)
        .Field("mSpawnSetup_RightOfScreen", &Registry::mSpawnSetup_RightOfScreen)
        .Field("mEnableSpawnAtDoor", &Registry::mEnableSpawnAtDoor)
        .Field("mLocationSpawnAtXLocation", &Registry::mLocationSpawnAtXLocation)
        .Field("mSpawnSetup_SetLocations", &Registry::mSpawnSetup_SetLocations);
    type.Method("EnableControlsOnAllPlayers", &Registry::EnableControlsOnAllPlayers)
        .Method("EnableCanNotGetHitOnAllPlayers", &Registry::EnableCanNotGetHitOnAllPlayers)
        .Method("TurnEnableAllAIOnEnemies", &Registry::TurnEnableAllAIOnEnemies)
        .Method("RemoveAllEnemiesExceptForPlayerAndBoss", &Registry::RemoveAllEnemiesExceptForPlayerAndBoss);
}

// Tries the stored instance, then the scene, and creates one only as a last resort. With
// CreateIfNull off it doesn't even search, so the result may be null while a manager exists in the
// scene.
Ref<CombatEnitityMainManager> CombatEnitityMainManager::GetInstance(bool CreateIfNull) {
    if (Instance || !CreateIfNull) return Instance;
    Instance = Scenes::Find<CombatEnitityMainManager>();
    if (!Instance) {
        Log::Error("Cannot find CombatEnitityMainManager from the current scene. must have it at every scene");
        Instance = SceneObject::Create("CombatEnitityMainManager")->AddComponent<CombatEnitityMainManager>();
    }
    return Instance;
}

void CombatEnitityMainManager::Awake() {
    mEnemySpawnController = Scenes::Find<EnemySpawnController>();
    // If the assets are already in, the loaded event may be past, so the fader is hooked up
    // directly; otherwise that waits for the event.
    if (LoadRequiredAssets::HasLoaded()) return ListenToFader();
    LoadRequiredAssets::OnAllAssetsLoaded.Add(this, [this](const auto& /*assets*/) { ListenToFader(); });
}

void CombatEnitityMainManager::ListenToFader() {
    const auto fader = LoadRequiredAssets::GetLoadedComponent<UI_SceneTransitioner>();
    if (!fader)
        return Log::Info("CombatEntityMainManager. LoadRequiredAssets.HasLoaded() yet _sceneTransitioner is null");
    // Each fade start runs a full targeting pass, besides the periodic ones.
    fader->OnFadeStart.Add(this, &CombatEnitityMainManager::SetAndGoAllEnemyAI);
}

void CombatEnitityMainManager::Start() {
    mCamera = Camera::Main();
    mRunInLocation = Scenes::Find<RunInSpawnLocation>();
}

bool CombatEnitityMainManager::AddReference(CombatEntity& fighter) {
    // Checked before the team so that an NPC without one is turned away without an error.
    if (Ref(&fighter).As<NPCEntity>()) {
        Log::Info("{} will not be added to CombatEnitityMainManager. this is an NPC", fighter.Name());
        return false;
    }
    if (!HasTeam(fighter)) return false;

    // The roster takes the fighter without looking for an earlier entry, so a fighter must be
    // removed before it is added again.
    DictionaryOfTeamAndCombatEnitity[fighter.Team->TeamType].emplace_back(fighter);
    if (Ref(&fighter).As<Player>()) {
        ListOfPlayers.emplace_back(fighter);
        fighter.OnDeathEvent.Add(this, &CombatEnitityMainManager::OnPlayerDeathCallback);
        // Listeners run before the fighter joins lstAllCombatEntities, so they can find a newcomer
        // in its team and player lists but not yet there.
        OnAddedPlayer.Invoke(fighter);
    }
    // A team switch passes through here too, so listeners can hear of a fighter they already know.
    OnAddedCombatEntity.Invoke(fighter);
    if (!Contains(lstAllCombatEntities, &fighter)) lstAllCombatEntities.emplace_back(fighter);
    return true;
}

bool CombatEnitityMainManager::RemoveReference(CombatEntity& fighter, bool teamSwitch) {
    // Done ahead of the checks, so the fighter leaves the overall list even when the call then
    // returns false.
    Unlist(lstAllCombatEntities, fighter);
    if (Ref(&fighter).As<NPCEntity>() || !HasTeam(fighter)) return false;

    // A reference, so the fallback on the next line rewrites the fighter's own team: one marked
    // Player2 while that roster is empty becomes Player and is looked up there.
    TeamType& team = fighter.Team->TeamType;
    if (team == TeamType::Player2 && Members(team).empty()) team = TeamType::Player;
    if (!Contains(Members(team), &fighter)) {
        Log::Write(LogLevel::Error, Members(team).empty() ? "Cannot remove. nothing inside combat enitity"
                                                          : "Cannot remove. CombatEnitity is not inside correct List");
        return false;
    }

    if (Ref(&fighter).As<Player>()) {
        fighter.OnDeathEvent.Remove(this, &CombatEnitityMainManager::OnPlayerDeathCallback);
        Unlist(ListOfPlayers, fighter);
    }
    Unlist(DictionaryOfTeamAndCombatEnitity[team], fighter);
    if (const auto enemy = Ref(&fighter).As<EnemyEnitity>()) {
        // Frees the enemy's slot on both targets, as its entry may already have moved to the next
        // one. If both are the same fighter, the second round finds nothing left to remove.
        for (const Ref<CombatEntity>& target : {enemy->mTarget, enemy->mTargetNext}) {
            if (target && target->ContainsTargetBy(fighter)) target->RemoveTargetBy(fighter);
        }
    }
    // A switch is not a departure, so listeners are not told that the fighter is gone.
    if (!teamSwitch) OnRemoveCombatEntity.Invoke(fighter);
    return true;
}

bool CombatEnitityMainManager::SwitchTeamReference(CombatEntity& fighter, TeamType team) {
    const auto fail = [&](std::string_view what) {
        Log::Error("Cannot {}. Will not be switch\nName = {}", what, fighter.Name());
        return false;
    };
    if (!fighter.Team) return fail("find current Team");
    // Must come before the new TeamType is set, because the removal finds the roster by the old
    // one. If it fails, the switch ends here.
    if (!RemoveReference(fighter, true)) return fail("remove");
    fighter.Team->TeamType = team;
    return AddReference(fighter) || fail("Add");
}

void CombatEnitityMainManager::SetFriendlyFire(bool on) {
    // A copy, because each switch below edits the very roster being walked.
    const Fighters candidates = Members(on ? TeamType::Player : TeamType::Player2);
    for (const Ref<CombatEntity>& fighter : candidates) {
        // Turning it on moves only the second player and that player's recruits to Player2;
        // turning it off brings back everyone on that team.
        if (!on || BelongsToSecondPlayer(fighter))
            SwitchTeamReference(*fighter, on ? TeamType::Player2 : TeamType::Player);
    }
}

} // namespace TVX
