#include "engine/physics/PhysicsTest.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(TouchProbe);

namespace {

class TouchTest : public PhysicsTest {
protected:
    void LoadDuel() {
        LoadScene(R"(
            Hero:
              extends: Fighter
              children:
                Fist: {layer: Attack, BoxCollider: {isTrigger: true, center: [1, 1, 0], size: [0.5, 1, 1]}}
                OwnHurt: {layer: HurtBox, BoxCollider: {isTrigger: true, size: [4, 4, 4]}}
            Foe:
              position: [1.5, 0, 0]
              RigidBody: {}
              children:
                Hurt: {layer: HurtBox, BoxCollider: {isTrigger: true, center: [0, 1, 0]}, TouchProbe: {}})");
    }
};

TEST_F(TouchTest, TriggersTellTheirObjectsAndBodiesEveryStepAndFollowAMirroredOwner) {
    LoadDuel();
    EXPECT_EQ(Get<TouchProbe>("Hero")->notes, (Notes{"enter Hurt", "stay Hurt"}));
    EXPECT_EQ(NotesOfNextFrame("Hurt"), Notes{"stay Fist"});
    Scenes::FindObject("Hero")->SetRotation({0, 180, 0});
    EXPECT_EQ(NotesOfNextFrame("Hurt"), Notes{"exit Fist"});
    Scenes::FindObject("Hero")->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(NotesOfNextFrame("Hurt"), (Notes{"enter Fist", "stay Fist"}));
}

TEST_F(TouchTest, SwitchesAndLayersActOnPairsThatAlreadyOverlap) {
    LoadDuel();
    const auto fist = Get<Collider>("Fist");
    fist->SetEnabled(false);
    fist->SetEnabled(true);
    EXPECT_EQ(NotesOfNextFrame("Hurt"), (Notes{"enter Fist", "stay Fist"}));
    fist->GetObject().SetLayer(Layer("Passive"));
    EXPECT_EQ(NotesOfNextFrame("Hurt"), Notes{"exit Fist"});
    fist->GetObject().SetLayer(Layer("Attack"));
    EXPECT_EQ(NotesOfNextFrame("Hurt"), (Notes{"enter Fist", "stay Fist"}));
    fist->GetObject().SetParent(Scenes::FindObject("Foe"));
    EXPECT_THAT(NotesOfNextFrame("Hurt"), ::testing::Contains("exit Fist")) << "they are on one body now";
}

TEST_F(TouchTest, TriggerThatTurnsSolidPushesOut) {
    LoadScene("Hero: {extends: Fighter}\nGate: {position: [0.8, 1, 0], BoxCollider: {isTrigger: true}}");
    Get<Collider>("Gate")->SetTrigger(false);
    EXPECT_EQ(NotesOfNextFrame("Hero"), (Notes{"exit Gate", "hit Gate", "rest Gate"}));
    EXPECT_THAT(Get<Collider>("Hero")->Position(), IsNear({-0.2f, 0, 0}));
}

TEST_F(TouchTest, HooksRunInOrderAndMayDestroyWhatIsStillToBeReported) {
    LoadScene(R"(
        Hero: {extends: Fighter, position: [9, 0, 0]}
        A: {position: [0.2, 0, 0], BoxCollider: {isTrigger: true}}
        B: {position: [0.1, 0, 0], RigidBody: {}, SphereCollider: {isTrigger: true}}
        C: {BoxCollider: {isTrigger: true}})");
    Get<TouchProbe>("Hero")->react = [](const std::string& note) {
        if (note == "enter A") Scenes::FindObject("B")->DestroyNow();
        if (note == "enter C") Scenes::FindObject("C")->SetActive(false);
    };
    Scenes::FindObject("Hero")->SetPosition({});
    EXPECT_EQ(NotesOfNextFrame("Hero"), (Notes{"enter A", "stay A", "enter C"}));
    Get<RigidBody>("Hero")->DestroyComponent();
    RunFrames(2);
    EXPECT_EQ(NotesOfNextFrame("Hero"), Notes{}) << "scenery does not touch scenery";
}

TEST_F(TouchTest, FlatTriggersReportEntryAndExitByTheirTrueOutline) {
    LoadScene(R"(
        Cup:
          PolygonCollider2D:
            isTrigger: true
            points: [[-3, 3], [-3, -1], [3, -1], [3, 3], [2, 3], [2, 0], [-2, 0], [-2, 3]]
          TouchProbe: {}
        Ghost: {layer: Passive, BoxCollider2D: {}}
        Line: {position: [0, 2, 0], EdgeCollider2D: {points: [[-1, 0], [1, 0]]}}
        Hero: {layer: Character, position: [0, 2, 7], BoxCollider2D: {size: [0.4, 0.4]}, RigidBody2D: {velocity: [0, -3]}})");
    RunFrames(30);
    EXPECT_EQ(Get<TouchProbe>("Cup")->notes, Notes{});
    RunFrames(20);
    EXPECT_EQ(Get<TouchProbe>("Cup")->notes, Notes{"enter Hero"});
    Scenes::FindObject("Line")->SetLocalScale({2.5f, 1, 1});
    RunFrames(30);
    EXPECT_EQ(Get<TouchProbe>("Cup")->notes, (Notes{"enter Hero", "enter Line", "exit Hero"}));
}

TEST_F(TouchTest, UnknownLayerInTheRulesNamesItsLine) {
    Write("settings/physics.yaml", "type: PhysicsSettings\ntouches:\n  Attack: [HurtBoxes]");
    LoadScene("Hero: {extends: Fighter}");
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("physics.yaml:3")));
}

} // namespace
} // namespace engine
