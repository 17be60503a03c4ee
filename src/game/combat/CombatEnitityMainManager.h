#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "game/combat/SpawningSetup.h"
#include "game/combat/Team.h"
#include "game/persistence/save/SavedRecords.h"

namespace engine {
class Camera;
} // namespace engine

namespace TVX {

class CombatEntity;
class Data_EnemiesForFactory;
class EnemyDataActStats;
class EnemyEnitity;
class EnemySpawnController;
class RunInSpawnLocation;
struct EnemyToSpawnData;
enum class enumWeapon;

/// A scene's fighters, by team. It shares the enemies out among the players, keeps fighters from standing at one
/// depth, and brings enemies in. Its sections are defined in the sources of `registry/`.
class CombatEnitityMainManager : public Component {
public:
    using Fighters = std::vector<Ref<CombatEntity>>;
    using HowToEnter = TVX::HowToEnter;

    static void Describe(Type<CombatEnitityMainManager>& type);
    /// Every gameplay scene has one; creating a missing one is logged as an error.
    static Ref<CombatEnitityMainManager> GetInstance(bool CreateIfNull);

    // Registration

    bool AddReference(CombatEntity& fighter);
    bool RemoveReference(CombatEntity& fighter, bool teamSwitch = false);
    bool SwitchTeamReference(CombatEntity& fighter, TeamType team);
    /// True when the team had no list yet.
    bool AddNewTeamTypeReference(TeamType team) { return DictionaryOfTeamAndCombatEnitity.try_emplace(team).second; }
    /// Moves the second player and their assists to a team of their own, or back.
    void SetFriendlyFire(bool on);

    Event<Ref<CombatEntity>> OnAddedPlayer;
    Event<Ref<CombatEntity>> OnAddedCombatEntity;
    Event<Ref<CombatEntity>> OnRemoveCombatEntity;

    // Queries

    /// The live list, in order of registration: copy it before doing anything that adds or removes a fighter.
    const Fighters& GetListOfCombatEntity(TeamType team);
    Fighters GetListOfPlayers(bool bAliveOnly) const;
    /// Valid until the next call.
    const Fighters& GetListOfCombatEntity_Excluding(TeamType team);
    /// Logs an error when it is.
    static bool IsCombatEntityListNullOrEmpty(const Fighters* list);
    int GetAlivedTeamMember(TeamType team) const;
    bool LastEnemyInScene(TeamType team) const;
    /// Valid until the next call.
    const std::vector<enumWeapon>& GetAllSingleHandedWeaponsOnEnemies();

    Ref<CombatEntity> GetCombatEnitityByClosest_Excluding(Vec3 position, bool bIncludeDeadEntity, TeamType ignored);
    /// Passes over players who are dying or inside a door.
    Ref<CombatEntity> GetTargetClosest(const Component& source, TeamType team) const;
    /// On either of the players' teams, so it may be an assist.
    Ref<CombatEntity> GetPlayer_TargetClosest(const Component& source) const;
    static bool IsFacingSameDirection(Ref<CombatEntity> a, Ref<CombatEntity> b);
    /// Where the fighter is heading, as far as the floor goes.
    static Vec3 PredictPosition(Ref<CombatEntity> fighter, float fAimAhead_X, float fAimAhead_Y);

    // Bulk actions

    /// Players without controls cannot be hit.
    void EnableControlsOnAllPlayers(bool bEnable) const;
    void EnableCanNotGetHitOnAllPlayers(bool cannotGetHit) const;
    void TurnEnableAllAIOnEnemies(bool bEnable, bool bIncludeBoss) const;
    /// Holds the whole fight still for a scripted moment, or lets it go on: the players' controls, and with them their
    /// vulnerability, and the AI of every enemy, bosses included.
    void HoldFight(bool held) const;
    void RemoveAllEnemiesExceptForPlayerAndBoss() const;
    void OnPlayerDeathCallback() const;

    // Attack slots. An enemy's place in its target's list is its role: two fight, two hover, and the rest idle.

    void SetAndGoAllEnemyAI();
    /// Gives each attacker the nearest target, and sorts each defender's attackers by distance.
    void SetGroupOfEnemyToAttackPlayerV3(TeamType attackers, TeamType defenders) const;
    /// Sends those who are not busy to their slots.
    void SetGroupOfEnemyToAttackPlayerV2_UpdateStates(TeamType attackers) const;
    /// The first slot of an enemy that has finished its entrance.
    static void SetEnemyAIToAttackTarget(EnemyEnitity& enemy);
    static int HowManyIsAgressiveWithThisCombatEntity(CombatEntity& target);
    static bool DoesTargetHasTwoWaitOutsideRange(CombatEntity& target);
    /// Every enemy hit that lands or is blocked puts off the next chase attack.
    void ResetChaseCountdown() { m_CountdownToChase = m_TimeToChase; }

    // Spawning. Each returns the new enemy or none; with enemy data the factory makes it, else a set-up's template.

    static EnemyClassType GetClassTypeByString(std::string_view name);
    /// By weight; -1 when there is nothing to choose.
    static int GetRandomTemplateIndex(const std::vector<SpawnData>& choices);

    Ref<EnemyEnitity> SpawnCloses(Vec3 position, bool IfNotCloseEnoughtSpawnOffscreen, const EnemyToSpawnData* data);
    Ref<EnemyEnitity> SpawnFromLocation(int nLocationIndex, const EnemyToSpawnData* data);
    Ref<EnemyEnitity> SpawnOffScreen_Random(const EnemyToSpawnData* data);
    Ref<EnemyEnitity> SpawnOffScreen(bool bLeftSide, Ref<SceneObject> overrideLocation, const EnemyToSpawnData* data,
                                     bool RunInAndJump);

    Ref<EnemyEnitity> RoomSpawn_SpawnClose(Vec3 position, const EnemyDataActStats* stats, enumDifficultyType tier);
    Ref<EnemyEnitity> RoomSpawn_SpawnFromLocation(int nLocationIndex, const EnemyDataActStats* stats,
                                                  enumDifficultyType tier);
    Ref<EnemyEnitity> RoomSpawn_SpawnOffScreen_Random(const EnemyDataActStats* stats, enumDifficultyType tier);
    Ref<EnemyEnitity> RoomSpawn_SpawnOffScreen(bool bLeftSide, Ref<SceneObject> overrideLocation,
                                               const EnemyDataActStats* stats, enumDifficultyType tier,
                                               bool RunInAndJump);

    /// The room's spawner, if it has one.
    Ref<EnemySpawnController> RoomSpawner() const { return mEnemySpawnController; }

    bool mAlwaysCheckAndSetEnemiesClosesToPlayer = true;
    bool mEnableSpawnAtDoor = false;

private:
    /// Has the factory make an enemy; empty when a template is to be copied instead.
    using FactoryOrder = std::function<Ref<SceneObject>()>;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override { SeparateNextFighter(); }
    void OnDisable() override { _slotPasses.Stop(); }
    void Check() override;

    void ListenToFader();
    /// Empty for a team without a list.
    const Fighters& Members(TeamType team) const;
    /// A snapshot.
    std::vector<Ref<EnemyEnitity>> EnemiesOf(TeamType team) const;
    Routine AssignSlotsPeriodically();
    void ChooseNextTarget(EnemyEnitity& enemy) const;
    void OfferChaseAttack() const;
    void SeparateNextFighter();

    FactoryOrder OrderFor(const EnemyToSpawnData* data) const;
    FactoryOrder OrderFor(const EnemyDataActStats* stats, enumDifficultyType tier) const;
    int UsableDoorNear(Vec3 position) const;
    Ref<SceneObject> FindRunInPoint() const;
    Ref<EnemyEnitity> Create(const FactoryOrder& order, const SpawnData& fallback, Vec3 position);
    Ref<EnemyEnitity> ComeOutOfDoor(int nLocationIndex, const FactoryOrder& order);
    Ref<EnemyEnitity> RunIn(const SpawningSetup_SideOfCamera& side, Vec3 position, const FactoryOrder& order,
                            bool jumps);

    static inline Ref<CombatEnitityMainManager> Instance;

    std::map<TeamType, Fighters> DictionaryOfTeamAndCombatEnitity{{TeamType::Enemy, {}}, {TeamType::Player, {}}};
    Fighters ListOfPlayers;
    Fighters lstAllCombatEntities;
    Fighters _List_Excluding;
    std::vector<enumWeapon> _lstWeaponToReturn;

    float mCheckAndSetEnemiesClosesToPlayer_TimeCount = 1;
    bool mAlsoChangeIfReadyToAttack = false;
    RoutineHandle _slotPasses;
    float m_TimeToChase = 5;
    float m_CountdownToChase = 5;
    int _MoveAwayZIndex = 0;
    float _MoveAwayZ_AmountToMoveAway = 0.01f;

    Ref<EnemySpawnController> mEnemySpawnController;
    Ref<Camera> mCamera;
    Ref<RunInSpawnLocation> mRunInLocation;
    Ref<Data_EnemiesForFactory> mSpawnFactoryData;
    int mSpawnCount = 0;
    bool mEnableSpawnOutside_Left = true;
    bool mEnableSpawnOutside_Right = true;
    SpawningSetup_SideOfCamera mSpawnSetup_LeftOfScreen;
    SpawningSetup_SideOfCamera mSpawnSetup_RightOfScreen;
    /// How far a door may be from the place asked for.
    float mLocationSpawnAtXLocation = 5.1f;
    std::vector<SpawningSetup> mSpawnSetup_SetLocations;
};

} // namespace TVX
