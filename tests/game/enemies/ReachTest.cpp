#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"
#include "game/BeatEnemies.h"
#include "game/GameTest.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/enemies/NPCEntity.h"
#include "game/enemies/ai/Fsm_AIBrain.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/enemies/spawning/EnemySpawnController.h"
#include "game/enemies/spawning/RunInSpawnLocation.h"
#include "game/enemies/states/EnemyBodyStates.h"

namespace TVX {
namespace {

/// Near enough to strike, in x and in depth.
constexpr float kReachX = 2.5f;
constexpr float kReachZ = 0.5f;
/// Ample for a walk across a room with a climb or a jump on the way.
constexpr float kSecondsToArrive = 30;
/// For all the waves of an arena, each of them beaten as soon as it arrives.
constexpr float kSecondsToWin = 300;
/// The kind that comes in at a street's run-in points, an ordinary one that jumps and climbs.
constexpr std::string_view kRunInKind = "MaleThug";
/// Run-in points lie one apart; every third one covers the floor.
constexpr int kRunInStride = 3;

std::string Describe(const EnemyEnitity& enemy) {
    const Vec3 at = enemy.Position();
    return fmt::format("{} ({}) at ({:.2f}, {:.2f}, {:.2f}), brain {}, body {}", enemy.GetObject().Name(),
                       enemy.ClassName, at.x, at.y, at.z, enemy.FsmAIBrain->GetCurrentState(),
                       enemy.Fsm->GetCurrentState());
}

bool IsAttacking(const Fsm& body) {
    return body.IsCurrentState<EnemyAttack>() || body.IsCurrentState<EnemyJumpAttack>() ||
           body.IsCurrentState<EnemyChargeAttack>() || body.IsCurrentState<EnemyWallJumpMove>();
}

/// A room that fights, and a player who stands still in it, healed after every frame, so that only the enemies move.
class ReachTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        ChooseSlot(0);
    }

    void Enter(std::string_view scene) {
        EnterScene(scene);
        player = PlayerManager::Instance()->PlayerOne();
        ASSERT_TRUE(player);
        stamina = player->Stamina();
    }

    /// Runs a frame, and gives the enemies that have since struck the player or stand within striking distance.
    std::vector<Ref<EnemyEnitity>> RunAndSeeWhoReached() {
        RunFrames();
        const bool struck = player->Stamina() < stamina;
        player->SetStamina(stamina);
        std::vector<Ref<EnemyEnitity>> reached;
        for (const Ref<EnemyEnitity>& enemy : Standing()) {
            const Vec3 offset = enemy->Position() - player->Position();
            const bool near = std::abs(offset.x) <= kReachX && std::abs(offset.z) <= kReachZ;
            if (near || (struck && IsAttacking(*enemy->Fsm))) reached.push_back(enemy);
        }
        return reached;
    }

    static std::vector<Ref<EnemyEnitity>> Standing() {
        std::vector<Ref<EnemyEnitity>> standing;
        for (const Ref<CombatEntity>& fighter :
             CombatEnitityMainManager::GetInstance(false)->GetListOfCombatEntity(TeamType::Enemy)) {
            const Ref<EnemyEnitity> enemy = fighter.As<EnemyEnitity>();
            if (enemy && !enemy->HasDeathRun()) standing.push_back(enemy);
        }
        return standing;
    }

    Ref<Player> player;
    int stamina = 0;
};

std::string NameOf(const ::testing::TestParamInfo<std::string_view>& info) {
    return std::string(info.param);
}

/// The arena's enemies come as its waves and wake-ups bring them, and each is beaten once it has reached the player:
/// the arena is won only if every one of them gets there.
class ArenaReachTest : public ReachTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(ArenaReachTest, EveryEnemyOfTheArenaReachesAPlayerWhoWaitsWhereItStarts) {
    Enter(GetParam());
    const std::vector<Ref<ScreenLock>> arenas = Scenes::FindAll<ScreenLock>();
    ASSERT_FALSE(arenas.empty());
    for (const Ref<ScreenLock>& arena : arenas) {
        SCOPED_TRACE(arena->GetObject().Name());
        player->SetPosition(arena->GetObject().FindChild("StartVolume")->Position());
        ASSERT_TRUE(RunUntil([&] { return arena->GetState() == ScreenLock::State::Running; }, 5));

        // Each enemy's time runs once it is awake.
        std::map<Ref<EnemyEnitity>, float> awake;
        for (float seconds = 0; arena->GetState() == ScreenLock::State::Running; seconds += Time::DeltaTime()) {
            ASSERT_LT(seconds, kSecondsToWin) << "enemies still asleep: " << Standing().size();
            for (const Ref<EnemyEnitity>& enemy : RunAndSeeWhoReached()) BeatEnemy(*enemy);
            for (const Ref<EnemyEnitity>& enemy : Standing()) {
                if (enemy->Fsm->IsCurrentState<EnemyPassiveIdle_Loop>()) continue;
                ASSERT_LT(awake[enemy] += Time::DeltaTime(), kSecondsToArrive) << "never came: " << Describe(*enemy);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, ArenaReachTest,
                         ::testing::Values("World_1_Canteen", "World_1_FrontGate", "World_2_Park",
                                           "World_3_BuildingSite", "World_4_FashionHouse", "World_5_Pier",
                                           "World_6_LaserVault", "World_6_Offices"),
                         NameOf);

struct Room {
    std::string_view scene;
    /// Where the player waits, if not where the room is entered.
    std::optional<Vec3> waitAt = std::nullopt;
};

/// Every place where the room puts an enemy, or lets one run in: an enemy standing there, alone in the room, reaches a
/// player who waits where the room is entered.
class SpotReachTest : public ReachTest, public ::testing::WithParamInterface<Room> {
protected:
    struct Spot {
        std::string kind;
        Vec3 position;
    };

    static std::vector<Spot> SpotsOfTheRoom() {
        std::vector<Spot> spots;
        for (const Ref<EnemyEnitity>& placed : Scenes::FindAll<EnemyEnitity>(Inactive::Include)) {
            if (!placed.As<NPCEntity>()) spots.push_back({placed->ClassName, placed->Position()});
        }
        for (const Ref<RunInSpawnLocationRow>& row : Scenes::FindAll<RunInSpawnLocationRow>(Inactive::Include)) {
            const std::vector<Ref<SceneObject>> points = row->GetRunInWorldSpawnPoint();
            for (size_t point = 0; point < points.size(); point += kRunInStride)
                spots.push_back({std::string(kRunInKind), points[point]->Position()});
        }
        return spots;
    }

    /// The room's own enemies go, and no more come.
    static void EmptyTheRoom() {
        GameplayTweaks::instance()->SetDeleteAllEnemyEntity(true);
        for (const Ref<EnemySpawnController>& spawner : Scenes::FindAll<EnemySpawnController>())
            spawner->GetObject().SetActive(false);
    }
};

TEST_P(SpotReachTest, AnEnemyFromAnyOfTheRoomsPlacesReachesAPlayerAtItsEntry) {
    Enter(GetParam().scene);
    const std::vector<Spot> spots = SpotsOfTheRoom();
    ASSERT_FALSE(spots.empty());
    EmptyTheRoom();
    if (GetParam().waitAt) player->SetPosition(*GetParam().waitAt);
    RunSeconds(1);
    const Vec3 entry = player->Position();
    for (const Spot& spot : spots) {
        const Ref<EnemyEnitity> enemy = Spawn(fmt::format("{{extends: fighters/{}, position: [{}, {}, {}]}}", spot.kind,
                                                          spot.position.x, spot.position.y, spot.position.z))
                                            ->GetComponent<EnemyEnitity>();
        bool reached = false;
        for (float seconds = 0; seconds < kSecondsToArrive && !reached && enemy; seconds += Time::DeltaTime())
            reached = Contains(RunAndSeeWhoReached(), enemy);
        const std::string from = fmt::format("from ({}, {}): ", spot.position.x, spot.position.z);
        ASSERT_TRUE(enemy) << from << "lost on the way";
        EXPECT_TRUE(reached) << from << Describe(*enemy);
        enemy->DeleteThisPlayer(false);
        player->SetPosition(entry);
        RunFrames(2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, SpotReachTest,
    ::testing::Values(Room{"World_1_Canteen"}, Room{"World_1_Corridor"}, Room{"World_1_FrontGate"},
                      Room{"World_2_ClapperStreet"}, Room{"World_2_Freezer"}, Room{"World_2_MallEntrance"},
                      Room{"World_2_Park"}, Room{"World_3_BackStreets"},
                      // Beside the bin, out of which Divuz comes, and then it stands in the way.
                      Room{"World_3_BackStreets", Vec3{-4.75f, 0, -1.25f}}, Room{"World_3_BuildingSite"},
                      Room{"World_3_Scrapyard"}, Room{"World_3_TransitCenter"}, Room{"World_4_Boutiques"},
                      Room{"World_4_FashionHouse"}, Room{"World_4_StatueSquare"}, Room{"World_5_BeachHomes"},
                      Room{"World_5_Boardwalk"}, Room{"World_5_Pier"}, Room{"World_6_LaserVault"},
                      Room{"World_6_Lobby"}, Room{"World_6_Offices"}, Room{"World_6_TowerEntrance"}),
    [](const ::testing::TestParamInfo<Room>& info) {
        return std::string(info.param.scene) + (info.param.waitAt ? "ByTheWay" : "");
    });

} // namespace
} // namespace TVX
