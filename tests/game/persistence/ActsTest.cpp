#include <gmock/gmock.h>

#include "engine/input/VirtualDevices.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "game/GameTest.h"
#include "game/persistence/flags/ActTracker.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/map/MapDataManager.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/player/PlayerManager.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The story in acts: each boss beaten ends one, hands over a piece of the bell and opens the next district.
class ActsTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        ChooseSlot(0);
    }

    static void Fire(std::string_view flag) { EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(flag)); }

    /// The rooms whose mark the map shows.
    static std::vector<std::string> MarkedRooms() {
        MapDataManager::Instance()->UpdateMap();
        std::vector<std::string> marked;
        for (const MapData& room : MapDataManager::Instance()->MapData()) {
            for (const MapData::IconData& icon : room.Icons) {
                if (icon.ShowingIcon) marked.push_back(room.SceneName + " " + icon.Icon->Name());
            }
        }
        return marked;
    }

    /// Whether the door lets anyone through once the room's doors have opened.
    bool Opens(std::string_view door) {
        RunSeconds(2.2f);
        const Ref<Door> found = PlayerManager::FindDoorFromName(door);
        return found && found->CanEnter() && found->CanInteract();
    }
};

struct Gate {
    const char* scene;
    const char* door;
    int act;
};

TEST_F(ActsTest, EachDistrictsWayOnOpensWithTheEndOfItsAct) {
    // The tower's flashback, which the end of the fifth act brings, would play before the room.
    Fire("flags/story/TowerFlashbackSeen");
    for (const Gate gate : {Gate{"World_1_FrontGate", "ToClapperStreet", 1},
                            Gate{"World_2_MallEntrance", "ToDowntown", 2}, Gate{"World_3_Scrapyard", "ToUptown", 3},
                            Gate{"World_4_StatueSquare", "ToShore", 4}, Gate{"World_5_Boardwalk", "ToTower", 5}}) {
        SCOPED_TRACE(gate.scene);
        EnterScene(gate.scene);
        EXPECT_FALSE(Opens(gate.door)) << "before the act's boss is beaten";
        // Ended while the players stand there, the act opens the way at once; a later visit finds it open.
        CompleteActs(gate.act);
        EXPECT_TRUE(Opens(gate.door));
        EnterScene(gate.scene);
        EXPECT_TRUE(Opens(gate.door));
    }
}

TEST_F(ActsTest, TheOpeningPutsTheBellInTheQuestLogAndDezodasDefeatBringsItsFirstPiece) {
    SceneLoader& loader = *SceneLoader::instance();
    loader.ActiveScene = loader.RowForAnyScene("World_1_Detention");
    loader.LoadActiveScene(kAuthoredFadeTime, false);
    // Held, a face button skips the movie and then the friends' opening conversation, whose end gives the quest.
    VirtualPad pad(0);
    pad.Hold("Jump");
    ASSERT_TRUE(RunUntil([] { return EventManager::instance()->GetEventCalled("DetentionOpening") != nullptr; }, 30));
    pad.Release("Jump");
    const QuestManager& quests = *QuestManager::instance();
    const Ref<Data_QuestItem> bell = quests.GetQuestActual(quests.GetQuestItemByName("BringBackTheBell"));
    ASSERT_TRUE(bell) << "the quest log has no bell";
    EXPECT_EQ(bell->QuestRequirements().at(0).AmountCollected, 0);
    EXPECT_THAT(MarkedRooms(), ElementsAre("World_1_BossDezoda SignExclamation"));

    Fire("flags/story/DezodaDefeated");
    RunFrames();
    EXPECT_EQ(ActTracker::instance()->LastActCompleted(), 1);
    EXPECT_EQ(bell->QuestRequirements().at(0).AmountCollected, 1);
    EXPECT_THAT(MarkedRooms(), ElementsAre("World_2_BossTwins SignExclamation"));

    // The last act leaves only the bonus room marked, and beating its boss leaves the map clear.
    CompleteActs(6);
    EXPECT_THAT(MarkedRooms(), ElementsAre("World_6_BossRoveru SignQuestion"));
    Fire("flags/story/BonusBossBeaten");
    EXPECT_THAT(MarkedRooms(), IsEmpty());
}

TEST_F(ActsTest, TheConjurorsDefeatBeatsTheGameAndTheChiefExecutivesBeatsItAgain) {
    EventManager& flags = *EventManager::instance();
    EXPECT_EQ(flags.GetHasBeatenGameTimes(), 0);
    Fire("flags/story/VeduzoDefeated");
    EXPECT_EQ(ActTracker::instance()->LastActCompleted(), 6);
    EXPECT_EQ(flags.GetHasBeatenGameTimes(), 1) << "the credits that follow are the first completion";
    Fire("flags/story/RoveruDefeated");
    EXPECT_EQ(flags.GetHasBeatenGameTimes(), 2) << "her credits are another";
}

} // namespace
} // namespace TVX
