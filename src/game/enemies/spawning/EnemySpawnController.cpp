/*
 * Brings enemies into a scene in waves, in one of two modes fixed when the component starts. If
 * the room database lists the scene, CoSpawning4 draws from the kinds of the act, each with its
 * own allowance; otherwise CoSpawning3 counts SpawnCount down and keeps to a limit of enemies
 * present. Arena state changes stop and start the routine through SetMasterEnablDisable. When a
 * wave is used up and beaten, RestartSpawnCounter starts a pause, after which the same mode runs
 * again. The enemy team list of the combat registry is shared by both modes for counting who is
 * there.
 */
#include "game/enemies/spawning/EnemySpawnController.h"

#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/spawning/EnemyDataActStats.h"
#include "game/enemies/spawning/EnemyDataRoomSpawns_Manager.h"
#include "game/enemies/spawning/EnemyData_RoomSpawns.h"
#include "game/persistence/flags/ActTracker.h"
#include "game/persistence/flags/EventManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

CombatEnitityMainManager& Registry() {
    return *CombatEnitityMainManager::GetInstance(true);
}

// A chance of 0 never succeeds, because the draw is not below 0; a chance of 0.25 succeeds for
// draws under 0.25.
bool Rolls(float chance) {
    return Random.Range(0.0f, 1.0f) < chance;
}

} // namespace

REGISTER_TYPE(EnemySpawnController);

void EnemySpawnController::Describe(Type<EnemySpawnController>& type) {
    type.Field("_MasterEnableDisable", &EnemySpawnController::_MasterEnableDisable)
        .Field("HowLongForEachSpawn", &EnemySpawnController::HowLongForEachSpawn)
        .Field("SpawnCount", &EnemySpawnController::SpawnCount)
        .Field("HowManyOnScreenAllTheTime", &EnemySpawnController::HowManyOnScreenAllTheTime)
        .Field("mEnemySpawnPerScene", &EnemySpawnController::mEnemySpawnPerScene);
    type.Method("SetMasterEnablDisable", &EnemySpawnController::SetMasterEnablDisable)
        .Method("StartSpawnCorutine", &EnemySpawnController::StartSpawnCorutine)
        .Method("StopSpawnCorutine", &EnemySpawnController::StopSpawnCorutine);
}

void EnemySpawnController::Start() {
    // This comes before spawning is switched on, because it sets _UseRoomSpawn, which decides the
    // recount and the routine to run.
    LoadRoomSpawnData();
    RefreshPlayers();
    if (mEnemySpawnPerScene) {
        LoadPerSceneData();
    } else {
        // Without a scene table, the count set on the component is the size that each later wave
        // is refilled to.
        SpawnCountStart = SpawnCount;
    }
    _AllScreenLock = Scenes::FindAll<ScreenLock>();
    for (const Ref<ScreenLock>& arena : _AllScreenLock) {
        arena->m_OnStateChanged.Add(this, &EnemySpawnController::ScreenLockStateListener);
    }
    // The players of a room are made a moment after its first frame: until then a table would count none of them.
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance())
        players->OnPlayersSpawned.Add(this, &EnemySpawnController::OnPlayersSpawned);
    SetMasterEnablDisable(true);
}

void EnemySpawnController::OnPlayersSpawned(const std::vector<Ref<Player>>& /*players*/) {
    RefreshPlayers();
    if (mEnemySpawnPerScene) LoadPerSceneData();
}

void EnemySpawnController::Check() {
    if (SpawnCount <= 0) GetObject().Source().Fail("a spawner with a SpawnCount of 0 brings no one in");
}

void EnemySpawnController::OnDestroy() {
    for (const Ref<ScreenLock>& arena : _AllScreenLock) {
        // An arena may be gone before this component is, so each reference is tested before its
        // listener is removed.
        if (arena) arena->m_OnStateChanged.RemoveAll(this);
    }
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) players->OnPlayersSpawned.RemoveAll(this);
}

void EnemySpawnController::LoadRoomSpawnData() {
    _lstEnemyToSpawnWithRoomSpawn.clear();
    _UseRoomSpawn = false;
    _RoomSpawn_Database_Main = EnemyDataRoomSpawns_Manager::Instance()->GetMainEnemyDataRoomSpawn();
    _RoomSpawns = Scenes::ActiveName();
    _roomSpawn = _RoomSpawn_Database_Main ? _RoomSpawn_Database_Main->GetSingleRoomSpawnByName(_RoomSpawns) : nullptr;
    if (_roomSpawn) {
        _UseRoomSpawn = true;
        std::vector<EnemyDataRoomSpawns::ActSpawn>& acts = _roomSpawn->ActSpawns();
        if (acts.empty()) return Log::Error("_roomSpawn.ActSpawns.Count is zero or less");
        // The value serves as an index: 0 takes the first entry. Past the end it falls back to the
        // last one, so with 3 entries a value of 5 becomes 2.
        int act = ActTracker::instance()->LastActCompleted();
        if (act >= Count(acts)) {
            Log::Error("You Overshot an act. AttemptedAct: {0} ... NewAct: {1}", act, Count(acts) - 1);
            act = Count(acts) - 1;
        }
        for (EnemyDataRoomSpawns::EnemySpawnData& entry : acts[act].EnemySpawns) {
            // The entry is a reference into the room asset, so a kind found by name is stored
            // there and need not be searched for again. A kind that cannot be found is left out of
            // the room.
            if (!entry.EnemyData) entry.EnemyData = _RoomSpawn_Database_Main->GetSingleEnemyDataByName(entry.EnemyName);
            if (!entry.EnemyData) continue;
            // The event is looked at only while the list is built, so one that fires later does
            // not add its kind to this controller's list.
            if (entry.EnemyData->_SummonOnlyIfEventTriggered &&
                EventManager::instance()->GetEventTimesFired(entry.EnemyData->_Event_SummonOnlyIfThisTriggered) == 0) {
                Log::Warning("Not Debut yet: {0}", entry.EnemyData->EnemyName);
                continue;
            }
            // The list keeps the address of the asset's entry, so the act's EnemySpawns must not
            // grow or shrink while this controller uses it.
            _lstEnemyToSpawnWithRoomSpawn.push_back(
                {._EnumFactoryType = CombatEnitityMainManager::GetClassTypeByString(entry.EnemyName),
                 ._EnemySpawnData = &entry});
        }
    }
    if (_lstEnemyToSpawnWithRoomSpawn.empty()) Log::Warning("No Enemies here");
}

void EnemySpawnController::RefreshPlayers() {
    mTransform_Players.clear();
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    if (!players) return;
    for (const Ref<Player>& player : players->Players()) {
        if (player) mTransform_Players.push_back(player->GetObject());
    }
}

void EnemySpawnController::LoadPerSceneData() {
    if (mEnemySpawnPerScene->mAllActs.empty()) {
        Log::Error("{} has no stages", mEnemySpawnPerScene->Name());
        SpawnCountStart = SpawnCount;
        return;
    }
    const EachStagePerAct& stage = mEnemySpawnPerScene->mAllActs.front();
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const int active = players ? (players->GetPlayer(0) ? 1 : 0) + (players->GetPlayer(1) ? 1 : 0) : 0;
    // No players and one player both take the solo numbers.
    const StageDataPerPlayer& data = active < 2 ? stage._SoloPlayer : stage._MultiPlayer;
    SpawnCount = SpawnCountStart = data._SpawnCount;
    // Enemies already present count towards the first wave: a table of 10 with 2 standing leaves 8
    // to bring, while SpawnCountStart stays 10 for later waves. At 0 or below, CoSpawning3 brings
    // no one.
    SpawnCount -= Count(Registry().GetListOfCombatEntity(TeamType::Enemy));
    HowLongForEachSpawn = data._HowLongForEachSpawn;
    HowManyOnScreenAllTheTime = data._HowManyOnScreenAllTheTime;
    WhichEnemyToSpawn = data._AllEnemiesThatCanBeSpawn;
}

void EnemySpawnController::SetMasterEnablDisable(bool bEnable) {
    _MasterEnableDisable = bEnable;
    if (!bEnable) return StopSpawnCorutine();
    if (_UseRoomSpawn) {
        // Clearing first keeps enemies from being counted twice when spawning is switched on
        // again, and the recount then charges those still present to the wave.
        RoomSpawn_ClearAllAmount();
        RoomSpawn_CheckForExistingEnemiesAndAddToCount();
    }
    StartSpawnCorutine();
}

void EnemySpawnController::StartSpawnCorutine() {
    // Only one routine may run, since a second would draw on the same counts. A call during a wave
    // therefore leaves the running one alone.
    if (_coSpawning.IsRunning()) return;
    _coSpawning = StartRoutine(_UseRoomSpawn ? CoSpawning4() : CoSpawning3());
}

void EnemySpawnController::StopSpawnCorutine() {
    _coSpawning.Stop();
    _coSpawning = {};
}

void EnemySpawnController::ScreenLockStateListener(ScreenLock::State /*oldState*/, ScreenLock::State newState) {
    // Running is the one state that stops spawning; a change to any other state switches it on and
    // recounts.
    if (newState == ScreenLock::State::Running) return SetMasterEnablDisable(false);
    SetMasterEnablDisable(true);
}

Wait EnemySpawnController::UntilSpawningAllowed() const {
    return Until([this] { return IsEnabled(); });
}

void EnemySpawnController::MarkLaterWave(Ref<CombatEntity> spawned) const {
    if (!_FirstWaveCompleted) return;
    if (const Ref<EnemyEnitity> enemy = spawned.As<EnemyEnitity>()) enemy->_NoExpLowCash = true;
}

// Room mode

int EnemySpawnController::RoomSpawn_GetSpawnLeft() {
    // Nothing is due while any enemy from the first snapshot still exists, so in room mode a 0 can
    // also mean that the wave is being held back.
    if (!AllStaticEnemiesGone()) return 0;
    int left = 0;
    for (const RoomSpawn_EnemyToSpawnWithRoomSpawn& kind : _lstEnemyToSpawnWithRoomSpawn) left += kind.SpawnLeft();
    return left;
}

bool EnemySpawnController::AllStaticEnemiesGone() {
    // The snapshot is taken once, at the first call. After its enemies are gone the list stays
    // empty, and enemies spawned later never hold the wave back.
    if (!_GottenStaticEnemies) {
        _GottenStaticEnemies = true;
        allStaticEnemies = Registry().GetListOfCombatEntity(TeamType::Enemy);
    }
    if (std::ranges::any_of(allStaticEnemies, [](const Ref<CombatEntity>& enemy) { return enemy != nullptr; })) {
        return false;
    }
    allStaticEnemies.clear();
    return true;
}

EnemySpawnController::RoomSpawn_EnemyToSpawnWithRoomSpawn* EnemySpawnController::RoomSpawn_GetWhichOneToSpawn() {
    if (RoomSpawn_GetSpawnLeft() <= 0) {
        Log::Error("NoSpawn Left");
        return nullptr;
    }
    _LstCanSpawn.clear();
    for (RoomSpawn_EnemyToSpawnWithRoomSpawn& kind : _lstEnemyToSpawnWithRoomSpawn) {
        if (kind.SpawnLeft() > 0) _LstCanSpawn.push_back(&kind);
    }
    // Kinds are drawn evenly, not by how many are left: one with 5 left and one with 1 left are
    // equally likely. The list cannot be empty here, since a total above 0 needs at least one kind
    // above 0.
    return _LstCanSpawn[Random.Range(0, Count(_LstCanSpawn))];
}

enumDifficultyType EnemySpawnController::RoomSpawn_ChooseTier(const RoomSpawn_EnemyToSpawnWithRoomSpawn& kind) {
    // Tough is tried first and Nightmare only if that fails. With chances of 0.2 and 0.5, and
    // neither ruled out beforehand, Nightmare comes up in 0.8 x 0.5 = 0.4 of the draws and Normal
    // in the other 0.4.
    if (RoomSpawn_CanWeGetTough(kind)) return enumDifficultyType::Tough;
    if (RoomSpawn_CanWeGetNightmare(kind)) return enumDifficultyType::Nightmare;
    return enumDifficultyType::Normal;
}

bool EnemySpawnController::RoomSpawn_CanWeGetTough(const RoomSpawn_EnemyToSpawnWithRoomSpawn& kind) const {
    if (GameplayTweaks::instance()->ForceToughEnemies) return true;
    if (kind._EnemySpawnData->ToughChance <= 0) return false;
    // One Tough of a kind at a time.
    for (const Ref<CombatEntity>& member : Registry().GetListOfCombatEntity(TeamType::Enemy)) {
        const Ref<EnemyEnitity> enemy = member.As<EnemyEnitity>();
        if (!enemy) {
            Log::Error("There is an Enemy Team that doesn't have an Enemyenitiy {0}", member ? member->Name() : "");
            continue;
        }
        if (enemy->ClassType == kind._EnumFactoryType && enemy->_DifficultyType == enumDifficultyType::Tough) {
            return false;
        }
    }
    return Rolls(kind._EnemySpawnData->ToughChance);
}

bool EnemySpawnController::RoomSpawn_CanWeGetNightmare(const RoomSpawn_EnemyToSpawnWithRoomSpawn& kind) {
    bool nightmare = GameplayTweaks::instance()->ForceNightmareEnemies;
    // Nothing in this class resets the flag, so a Nightmare is rolled at most once for the
    // controller's whole life, across all waves. The tweak ignores that limit.
    if (!nightmare && !_RoomSpawn_NightmareHasSpawned && kind._EnemySpawnData->NightmareChance > 0) {
        nightmare = Rolls(kind._EnemySpawnData->NightmareChance);
    }
    if (nightmare) _RoomSpawn_NightmareHasSpawned = true;
    return nightmare;
}

void EnemySpawnController::RoomSpawn_ClearAllAmount() {
    for (RoomSpawn_EnemyToSpawnWithRoomSpawn& kind : _lstEnemyToSpawnWithRoomSpawn) kind._AmountSpawned = 0;
}

void EnemySpawnController::RoomSpawn_CheckForExistingEnemiesAndAddToCount() {
    for (const Ref<CombatEntity>& member : Registry().GetListOfCombatEntity(TeamType::Enemy)) {
        const Ref<EnemyEnitity> enemy = member.As<EnemyEnitity>();
        if (!enemy) {
            Log::Warning("This CombatEntity is not enemy -> {0}", member ? member->Name() : "");
            continue;
        }
        for (RoomSpawn_EnemyToSpawnWithRoomSpawn& kind : _lstEnemyToSpawnWithRoomSpawn) {
            // With a SpawnAmount of 4 and 3 of the kind standing, SpawnLeft() becomes 1. Entries
            // that share a class type are each charged for the same enemy.
            if (kind._EnumFactoryType == enemy->ClassType) ++kind._AmountSpawned;
        }
    }
}

Routine EnemySpawnController::CoSpawning4() {
    co_await Seconds(1);
    while (RoomSpawn_GetSpawnLeft() > 0) {
        co_await NextFrame();
        // The pointer is held across the waits below, so the list of kinds must not be rebuilt
        // while this routine runs.
        RoomSpawn_EnemyToSpawnWithRoomSpawn* kind = RoomSpawn_GetWhichOneToSpawn();
        if (!kind) co_return;
        const enumDifficultyType tier = RoomSpawn_ChooseTier(*kind);
        if (RoomSpawn_GetSpawnLeft() <= 0) co_return;
        co_await Seconds(HowLongForEachSpawn);
        // During the wait an arena change may have recounted the enemies and used up the wave, so
        // the total is tested again.
        if (RoomSpawn_GetSpawnLeft() <= 0) co_return;
        co_await UntilSpawningAllowed();
        const Ref<PlayerManager> players = PlayerManager::FindInstance();
        const Ref<Player> player = players ? players->GetRandomAlivePlayer() : nullptr;
        // Without a living player, or when the spawn fails, nothing is charged; the loop draws a
        // new kind and tier and waits the full interval again.
        if (!player) continue;
        const Ref<EnemyEnitity> enemy =
            Registry().RoomSpawn_SpawnClose(player->Position(), kind->_EnemySpawnData->EnemyData.Get(), tier);
        if (!enemy) continue;
        ++kind->_AmountSpawned;
        MarkLaterWave(enemy);
    }
}

// Per-scene mode

bool EnemySpawnController::HasThisEnemyDebut(const EnemyToSpawnData& data) {
    return !data._SpawnOnlyWhenEventCalled ||
           EventManager::instance()->GetEventTimesFired(data._SpawnOnlyWhenEventCalled) > 0;
}

const EnemyToSpawnData* EnemySpawnController::GetWeightedEnemyToSpawn() {
    float total = 0;
    for (EnemyToSpawnData& entry : WhichEnemyToSpawn) {
        // Negative weights are raised to 0 so that they cannot shrink the total or turn a range
        // around. The change stays in the controller's own list, not in the scene table.
        entry.fWeightToSpawn = std::max(entry.fWeightToSpawn, 0.0f);
        if (HasThisEnemyDebut(entry)) total += entry.fWeightToSpawn;
    }
    if (total <= 0) return nullptr;
    const float draw = Random.Range(0.0f, total);
    float low = 0;
    for (const EnemyToSpawnData& entry : WhichEnemyToSpawn) {
        if (!HasThisEnemyDebut(entry)) continue;
        // Each kind owns a stretch as long as its weight: with weights 1 and 3, a draw of 2.5
        // misses 0 to 1 and falls in 1 to 4, the second. Kinds not yet due are skipped in both
        // loops, so the stretches add up to the total.
        if (draw >= low && draw < low + entry.fWeightToSpawn) return &entry;
        low += entry.fWeightToSpawn;
    }
    // A draw of the total itself chooses nothing, and the door or side chooses for itself.
    return nullptr;
}

Routine EnemySpawnController::CoSpawning3() {
    co_await Seconds(1);
    while (SpawnCount > 0) {
        co_await NextFrame();
        co_await UntilSpawningAllowed();
        if (Count(Registry().GetListOfCombatEntity(TeamType::Enemy)) < HowManyOnScreenAllTheTime) {
            // Players can change between spawns, so the list is made anew before one is drawn.
            RefreshPlayers();
            if (mTransform_Players.empty()) continue;
            const Ref<SceneObject> player = mTransform_Players[Random.Range(0, Count(mTransform_Players))];
            const Ref<EnemyEnitity> enemy = Registry().SpawnCloses(player->Position(), true, GetWeightedEnemyToSpawn());
            MarkLaterWave(enemy);
            if (enemy) --SpawnCount;
        }
        // Ending before the wait frees the routine at once; while it still ran, StartSpawnCorutine
        // would refuse the next wave.
        if (SpawnCount <= 0) co_return;
        co_await Seconds(HowLongForEachSpawn);
    }
}

// Waves

void EnemySpawnController::RestartSpawnCounter() {
    if (_UseRoomSpawn) {
        if (RoomSpawn_GetSpawnLeft() > 0 || Registry().GetAlivedTeamMember(TeamType::Enemy) > 0) return;
        // Enemies that vanish because the scene is closing must not start another wave.
        if (Scenes::IsTearingDown()) return Log::Error("this EnemySpawnController is null");
        StartRoutine(WaitThenRestartSpawn());
        return;
    }
    int standing = 0;
    for (const Ref<CombatEntity>& member : Registry().GetListOfCombatEntity(TeamType::Enemy)) {
        const Ref<EnemyEnitity> enemy = member.As<EnemyEnitity>();
        // A begging enemy is as good as beaten.
        if (!enemy || (enemy->Stamina() >= 1 && !enemy->_CanBeRecruted)) ++standing;
    }
    if (standing > 0 || SpawnCount > 0) return;
    // Refilling before the pause makes further calls during it return at the test above, so that
    // only one pause runs.
    SpawnCount = SpawnCountStart;
    StartRoutine(WaitThenRestartSpawn());
}

Routine EnemySpawnController::WaitThenRestartSpawn() {
    _FirstWaveCompleted = true;
    co_await Seconds(HowLongForNextWaveAfterLastBeggingOrDefeated);
    // The pause is not held in _coSpawning, so StopSpawnCorutine does not end it. If an arena has
    // switched spawning off meanwhile, it gives up here, and switching on again starts the
    // routine.
    if (!_MasterEnableDisable) co_return;
    // The amounts go back to 0 without a recount, so the new wave brings each kind's full
    // SpawnAmount. The other mode was refilled in RestartSpawnCounter.
    if (_UseRoomSpawn) RoomSpawn_ClearAllAmount();
    StartSpawnCorutine();
}

} // namespace TVX
