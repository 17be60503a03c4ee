/*
 * Plays the same slot twice to check that broken props and won arenas persist. The earlier run
 * visits each room whose name passes the filter, breaks the props that carry a moment checker,
 * wins the arenas, confirms that each moment was recorded and saves. The second run boots again,
 * picks the same slot and walks the same rooms, expecting those props to refuse hits and no arena
 * to be found. Both runs share the room list and the visiting helper, so they look at the same
 * places.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/BeatEnemies.h"
#include "game/GameTest.h"
#include "game/combat/hits/IAttacking.h"
#include "game/enemies/arena/PlayersInsideTrigger.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/enemies/spawning/EnemySpawnController.h"
#include "game/persistence/flags/TVX_Moments.h"
#include "game/player/PlayerManager.h"
#include "game/world/WorldBreakable.h"

namespace TVX {
namespace {

/// What a room remembers: the props that come back broken and the arenas that stay won, by their paths.
struct Remembered {
    std::vector<std::string> props;
    std::vector<std::string> arenas;
};

/// Every room of the city but the bosses', walked in a fresh slot.
class RememberedRoomsTest : public GameTest {
protected:
    static std::vector<std::string> Rooms() {
        std::vector<std::string> rooms;
        for (const SceneLoader::Row& row : SceneLoader::instance()->Scenes()) {
            // Both conditions must hold: a name such as World_2_Boss has the prefix but is dropped
            // for containing Boss.
            if (row->SceneName.starts_with("World_") && row->SceneName.find("Boss") == std::string::npos)
                rooms.push_back(row->SceneName);
        }
        return rooms;
    }

    void Visit(std::string_view room) {
        EnterScene(room);
        // Ordinary spawning is switched off before the room gets its half second to settle, so
        // that enemies from it do not interfere with the props and arenas.
        if (const Ref<EnemySpawnController> spawner = Scenes::Find<EnemySpawnController>()) spawner->SetEnabled(false);
        RunSeconds(0.5f);
    }

    static Remembered Find() {
        Remembered found;
        for (const Ref<WorldBreakable>& prop : Scenes::FindAll<WorldBreakable>()) {
            // Only props with a moment checker are collected; the others make no promise to stay
            // broken. Arenas are collected without that condition.
            if (prop->GetObject().GetComponent<TVX_MomentChecker>()) found.props.push_back(prop->GetObject().Path());
        }
        for (const Ref<ScreenLock>& arena : Scenes::FindAll<ScreenLock>())
            found.arenas.push_back(arena->GetObject().Path());
        return found;
    }

    void Break(WorldBreakable& prop) {
        Player& player = *PlayerManager::Instance()->PlayerOne();
        Collider& hurt = *prop.GetObject().FindChild("HurtBox")->GetComponent<Collider>();
        // Each swing takes a new hit id, so that it counts as a separate hit and not as a repeat
        // of the last. The loop gives up after 30 swings, about three seconds, without failing;
        // the caller's check of the moment reports a prop that held out.
        for (int swing = 0; swing < 30 && prop.CanGetHit(); ++swing) {
            player.HitId = UniqueHitId::GetId();
            prop.ValidateHit(hurt, hurt, player);
            RunSeconds(0.1f);
        }
    }

    /// Walks into the arena's start and beats whatever it sends in.
    void Win(ScreenLock& arena) {
        const Ref<ScreenLockDefaultStarter> start =
            arena.GetObject().GetComponentInChildren<ScreenLockDefaultStarter>();
        // An arena with a starter among its children begins when the player stands there; one
        // without is started by a direct call.
        if (start) {
            PlayerManager::Instance()->PlayerOne()->SetPosition(start->GetObject().Position());
        } else {
            arena.StartBattleViaEvent();
        }
        ASSERT_TRUE(RunUntil([&] { return arena.GetState() == ScreenLock::State::Running; }, 5))
            << arena.GetObject().Path();
        // Enemies are beaten once every 1.5 seconds because an arena may send in several waves.
        // Thirty rounds allow about 45 seconds, and the assertion after the loop reports an arena
        // that is still running.
        for (int round = 0; round < 30 && ScreenLock::Instance(); ++round) {
            // Whatever the waves do meanwhile, the player is not there to be beaten.
            PlayerManager::Instance()->PlayerOne()->mCannotGetHit = true;
            RunSeconds(1.5f);
            BeatEveryEnemy();
        }
        ASSERT_TRUE(RunUntil([] { return !ScreenLock::Instance(); }, 5)) << arena.GetObject().Path();
    }
};

TEST_F(RememberedRoomsTest, BrokenPropsAndWonArenasOfEveryRoomStaySoInTheNextRun) {
    PlayEarlierRun([this] {
        ChooseSlot(0);
        SkipOpeningConversation();
        EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/TowerFlashbackSeen"));
        int won = 0;
        for (const std::string& room : Rooms()) {
            SCOPED_TRACE(room);
            Visit(room);
            const Remembered found = Find();
            // Counts the arenas found, before any is fought; the moment check further down shows
            // whether each was really won.
            won += static_cast<int>(found.arenas.size());
            for (const std::string& path : found.props) {
                // Looked up afresh by path, so nothing here depends on a reference taken before
                // earlier props were broken.
                const Ref<SceneObject> prop = Scenes::FindObject(path);
                ASSERT_TRUE(prop) << path;
                Break(*prop->GetComponent<WorldBreakable>());
                EXPECT_TRUE(TVX_Moments::HasMomentHappened(*prop)) << path;
            }
            for (const std::string& path : found.arenas) {
                const Ref<SceneObject> arena = Scenes::FindObject(path);
                ASSERT_TRUE(arena) << path;
                Win(*arena->GetComponent<ScreenLock>());
                EXPECT_TRUE(TVX_Moments::HasMomentHappened(*arena)) << path;
            }
        }
        EXPECT_GE(won, 7) << "an arena in each district";
        // The second run can only know what has been saved, so this must follow the last room.
        PersistentData::Instance()->SaveAll(true);
        RunSeconds(0.5f);
    });
    Boot();
    ChooseSlot(0);
    int props = 0;
    for (const std::string& room : Rooms()) {
        SCOPED_TRACE(room);
        Visit(room);
        for (const Ref<WorldBreakable>& prop : Scenes::FindAll<WorldBreakable>()) {
            if (!prop->GetObject().GetComponent<TVX_MomentChecker>()) continue;
            EXPECT_FALSE(prop->CanGetHit()) << prop->GetObject().Path() << " is whole again";
            ++props;
        }
        // A won arena must be missing from the room altogether, so finding even one is a failure.
        for (const Ref<ScreenLock>& arena : Scenes::FindAll<ScreenLock>()) {
            ADD_FAILURE() << arena->GetObject().Path() << " is there to be fought again";
        }
    }
    // Without this the loop above would also pass if it had met no props at all.
    EXPECT_GT(props, 20) << "the city's rooms are full of things to break";
}

} // namespace
} // namespace TVX
