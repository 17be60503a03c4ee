#include <set>

#include "engine/assets/Assets.h"
#include "game/GameTest.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/persistence/flags/TVX_Event.h"

namespace TVX {
namespace {

/// The corridor of the first district, which its room database keeps populated.
class CorridorTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        ChooseSlot(0);
    }

    /// The kinds of the enemies standing in the room.
    static std::set<std::string> KindsPresent() {
        std::set<std::string> kinds;
        for (const Ref<CombatEntity>& fighter :
             CombatEnitityMainManager::GetInstance(false)->GetListOfCombatEntity(TeamType::Enemy)) {
            kinds.insert(fighter->ClassName);
        }
        return kinds;
    }

    /// Until enemies have their brains, the registry says so at every spawn.
    void ForgetTheBrainlessErrors() {
        std::vector<std::string> errors = TakeErrors();
        std::erase(errors, "There is not Fsm_AIBrain on this Object!!!");
        EXPECT_THAT(errors, ::testing::IsEmpty());
    }
};

TEST_F(CorridorTest, TheActDecidesTheKindsThatComeInAndZombiesFollowOnceTheSchoolIsCleared) {
    EnterScene("World_1_Corridor");
    RunSeconds(12);
    const std::set<std::string> before = KindsPresent();
    EXPECT_FALSE(before.empty()) << "the first wave is on its way";
    for (const std::string& kind : before) {
        EXPECT_TRUE(kind == "SchoolBoy" || kind == "SchoolGirl" || kind == "MaleThug") << kind;
    }
    ForgetTheBrainlessErrors();

    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/Act1Complete"));
    EnterScene("World_1_Corridor");
    RunSeconds(1);
    EXPECT_TRUE(KindsPresent().contains("ZombieSchoolBoy")) << "from the west end";
    RunSeconds(30);
    const int zombies =
        std::ranges::count_if(CombatEnitityMainManager::GetInstance(false)->GetListOfCombatEntity(TeamType::Enemy),
                              [](const Ref<CombatEntity>& fighter) { return fighter->ClassName == "ZombieSchoolBoy"; });
    EXPECT_LE(zombies, 5) << "the crowd stays small";
    for (const std::string& kind : KindsPresent()) {
        EXPECT_TRUE(kind == "SchoolBoy" || kind == "Cheerleader" || kind == "Cyborg" || kind == "ZombieSchoolBoy")
            << "the second entry's kinds: " << kind;
    }
    ForgetTheBrainlessErrors();
}

/// After the story the zombie crowd, which never lets a foe of the corridor stand alone and beg, stays away: the
/// corridor is where schoolboys are still to be recruited.
TEST_F(CorridorTest, AfterTheStoryNoZombieCrowdComes) {
    for (const char* act : {"flags/story/Act1Complete", "flags/story/Act6Complete"})
        EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(act));
    EnterScene("World_1_Corridor");
    RunSeconds(1);
    EXPECT_FALSE(KindsPresent().contains("ZombieSchoolBoy")) << "none from the west end";
    ForgetTheBrainlessErrors();
}

} // namespace
} // namespace TVX
