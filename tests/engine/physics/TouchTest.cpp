/*
 * Checks in whole scenes who hears of a touch, through which hook and in what order, for solid
 * colliders, triggers and flat ones. Most tests load a scene, change one thing between two frames
 * and compare the notes that a probe takes in the next frame. The first of them share a duel of
 * two bodies whose fist and hurt box overlap. Another moves triggers through random scenery and
 * works out for itself, with Separate, what they should have heard.
 */
#include <algorithm>
#include <deque>
#include <memory>
#include <set>

#include "engine/base/Random.h"
#include "engine/physics/PhysicsTest.h"
#include "engine/physics/geometry/ShapeQueries.h"
#include "engine/types/Type.h"

namespace engine {

// Makes the probe known by name, as the YAML of the Fighter template and of the scenes here uses
// it.
REGISTER_TYPE(TouchProbe);

namespace {

class TouchTest : public PhysicsTest {
protected:
    // Fist spans x 0.75 to 1.25 and reaches into Hurt on the other body. OwnHurt covers Fist as
    // well but belongs to the same body, so the tests expect no notes about it.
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
    // The probe sits on the body and hears for the Fist below it. A new touch gives both enter and
    // stay in its first frame.
    EXPECT_EQ(Get<TouchProbe>("Hero")->notes, (Notes{"enter Hurt", "stay Hurt"}));
    EXPECT_EQ(NotesOfNextFrame("Hurt"), Notes{"stay Fist"});
    // Half a turn takes Fist to x -1.25 to -0.75, away from Hurt. The negative scale below then
    // mirrors it back to the front.
    Scenes::FindObject("Hero")->SetRotation({0, 180, 0});
    EXPECT_EQ(NotesOfNextFrame("Hurt"), Notes{"exit Fist"});
    Scenes::FindObject("Hero")->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(NotesOfNextFrame("Hurt"), (Notes{"enter Fist", "stay Fist"}));
}

TEST_F(TouchTest, SwitchesAndLayersActOnPairsThatAlreadyOverlap) {
    LoadDuel();
    const auto fist = Get<Collider>("Fist");
    // Off and on again between two frames starts the touch afresh, with a second enter and no exit
    // before it.
    fist->SetEnabled(false);
    fist->SetEnabled(true);
    EXPECT_EQ(NotesOfNextFrame("Hurt"), (Notes{"enter Fist", "stay Fist"}));
    fist->GetObject().SetLayer(Layer("Passive"));
    EXPECT_EQ(NotesOfNextFrame("Hurt"), Notes{"exit Fist"});
    fist->GetObject().SetLayer(Layer("Attack"));
    EXPECT_EQ(NotesOfNextFrame("Hurt"), (Notes{"enter Fist", "stay Fist"}));
    // Touches within one body are not reported, so this new parent ends the touch although the
    // colliders need not have moved apart.
    fist->GetObject().SetParent(Scenes::FindObject("Foe"));
    EXPECT_THAT(NotesOfNextFrame("Hurt"), ::testing::Contains("exit Fist")) << "they are on one body now";
}

TEST_F(TouchTest, ComponentsAddedAndRemovedDuringATouchHearOfItFromTheNextStep) {
    LoadDuel();
    SceneObject& hurt = Get<TouchProbe>("Hurt")->GetObject();
    Get<TouchProbe>("Hurt")->DestroyComponent();
    RunFrames();
    const Ref<TouchProbe> late = hurt.AddComponent<TouchProbe>();
    late->SetEnabled(false);
    const Ref<TouchProbe> second = hurt.AddComponent<TouchProbe>();
    RunFrames();
    // The touch began before these probes were added, so they hear stay and no enter.
    EXPECT_EQ(late->notes, Notes{"stay Fist"}) << "disabled, but there";
    EXPECT_EQ(second->notes, Notes{"stay Fist"});
    late->DestroyComponent();
    RunFrames();
    // Drops the notes of the frame in which the other probe went away, so that the check sees a
    // frame with this one alone.
    second->notes.clear();
    RunFrames();
    EXPECT_EQ(second->notes, Notes{"stay Fist"}) << "the one left over";
}

TEST_F(TouchTest, TriggerThatTurnsSolidPushesOut) {
    LoadScene("Hero: {extends: Fighter}\nGate: {position: [0.8, 1, 0], BoxCollider: {isTrigger: true}}");
    Get<Collider>("Gate")->SetTrigger(false);
    // The change of kind ends one touch and begins another in the same frame. Gate's left face is
    // at 0.3 and the hero's right one at 0.5, so he is pushed back by 0.2.
    EXPECT_EQ(NotesOfNextFrame("Hero"), (Notes{"exit Gate", "hit Gate", "rest Gate"}));
    EXPECT_THAT(Get<Collider>("Hero")->Position(), IsNear({-0.2f, 0, 0}));
}

TEST_F(TouchTest, HooksRunInOrderAndMayDestroyWhatIsStillToBeReported) {
    LoadScene(R"(
        Hero: {extends: Fighter, position: [9, 0, 0]}
        A: {position: [0.2, 0, 0], BoxCollider: {isTrigger: true}}
        B: {position: [0.1, 0, 0], RigidBody: {}, SphereCollider: {isTrigger: true}}
        C: {BoxCollider: {isTrigger: true}})");
    // The hero is still far off at x 9, so `react` is in place before the first touch. B is gone
    // by the time its turn comes, and C is switched off in its own enter, so its stay is dropped.
    Get<TouchProbe>("Hero")->react = [](const std::string& note) {
        if (note == "enter A") Scenes::FindObject("B")->DestroyNow();
        if (note == "enter C") Scenes::FindObject("C")->SetActive(false);
    };
    Scenes::FindObject("Hero")->SetPosition({});
    EXPECT_EQ(NotesOfNextFrame("Hero"), (Notes{"enter A", "stay A", "enter C"}));
    // Without its body the hero is scenery like the others. Two frames pass first, so that the
    // notes of touches that end are not counted.
    Get<RigidBody>("Hero")->DestroyComponent();
    RunFrames(2);
    EXPECT_EQ(NotesOfNextFrame("Hero"), Notes{}) << "scenery does not touch scenery";
}

/// Scenery along a street, and the test's own account of its shapes.
struct Street {
    // A deque leaves its elements in place as it grows, so a shape made from `hulls.back()` can go
    // on using that hull. A vector could move the hulls.
    std::deque<Hull> hulls;
    std::vector<std::pair<std::string, Shape>> pieces;

    void Build(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string name = "Piece" + std::to_string(i);
            const Ref<SceneObject> object = SceneObject::Create(name);
            const Vec3 place{Random.Range(-20.0f, 20.0f), Random.Range(-1.0f, 3.0f), Random.Range(-3.0f, 3.0f)};
            object->SetPosition(place);
            // A few long ones, as floors and walls are, which reach past many others along the street.
            const float length = i % 7 == 0 ? 30.0f : Random.Range(0.2f, 3.0f);
            const Vec3 size{length, Random.Range(0.2f, 2.0f), Random.Range(0.2f, 2.0f)};
            // Every third piece is a mesh of four corners, with its base at the object's origin
            // and its tip half the height above. The rest are boxes around the origin.
            if (i % 3 == 0) {
                std::vector<Vec3> corners;
                for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(0, 0, 1), Vec3(0, 1, 0)}) {
                    corners.push_back(corner * size / 2.0f);
                }
                object->AddComponent<MeshCollider>()->SetVertices(corners);
                hulls.push_back(*Hull::Around(corners));
                pieces.emplace_back(name, Shape::Convex(hulls.back(), place));
            } else {
                const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
                box->SetSize(size);
                // Boxes with an even number are triggers and the others solid, as a moving trigger
                // must hear of both kinds.
                box->SetTrigger(i % 2 == 0);
                pieces.emplace_back(name, Shape::Box(place, size / 2.0f));
            }
        }
    }
};

TEST_F(TouchTest, MovingTriggersHearOfExactlyTheSceneryThatTheyOverlap) {
    LoadScene("Empty: {}");
    Street street;
    street.Build(40);
    constexpr Vec3 kReach{1.5f, 1, 1};
    std::vector<Ref<RigidBody>> bodies;
    for (int i = 0; i < 6; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("Body");
        object->SetLayer(Layer("Attack"));
        const Ref<BoxCollider> reach = object->AddComponent<BoxCollider>();
        reach->SetSize(kReach);
        reach->SetTrigger(true);
        object->AddComponent<TouchProbe>();
        bodies.push_back(object->AddComponent<RigidBody>());
        bodies.back()->SetKinematic(true);
    }
    size_t touchCount = 0;
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        for (const Ref<RigidBody>& body : bodies) {
            body->GetComponent<TouchProbe>()->notes.clear();
            // The jumps are random and can cross the whole street in one frame, so touches left
            // over from the last place would show up as wrong notes.
            body->MoveTo({Random.Range(-22.0f, 22.0f), Random.Range(-1.0f, 3.0f), Random.Range(-3.0f, 3.0f)});
        }
        RunFrames();
        for (const Ref<RigidBody>& body : bodies) {
            const Shape reach = Shape::Box(body->Position(), kReach / 2.0f);
            std::set<std::string> expected;
            for (const auto& [name, shape] : street.pieces) {
                // Touching faces count, by the same rule of a gap of 0 or less that Overlap
                // follows.
                if (Separate(reach, shape).gap <= 0) expected.insert("stay " + name);
            }
            const std::vector<std::string>& notes = body->GetComponent<TouchProbe>()->notes;
            std::set<std::string> stays;
            // Enter and exit depend on the frame before, while stay tells what is overlapped now.
            std::ranges::copy_if(notes, std::inserter(stays, stays.end()),
                                 [](const std::string& note) { return note.starts_with("stay"); });
            // Equal sets rule out missed and invented touches alike. The bodies must not hear each
            // other either, as "stay Body" is not in the expected set.
            EXPECT_EQ(stays, expected);
            touchCount += stays.size();
        }
    }
    // Guards against a street so empty that the comparisons prove nothing.
    EXPECT_GT(touchCount, 100);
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
    // Line lies in the hollow of the cup, between walls that begin at x -2 and 2. It is inside the
    // cup's bounds but touches no part of it, and Ghost's layer keeps it silent.
    EXPECT_EQ(Get<TouchProbe>("Cup")->notes, Notes{});
    RunFrames(20);
    EXPECT_EQ(Get<TouchProbe>("Cup")->notes, Notes{"enter Hero"});
    // Stretched to 2.5 on either side, Line now runs into both walls, while Hero falls on through
    // the bottom and leaves.
    Scenes::FindObject("Line")->SetLocalScale({2.5f, 1, 1});
    RunFrames(30);
    EXPECT_EQ(Get<TouchProbe>("Cup")->notes, (Notes{"enter Hero", "enter Line", "exit Hero"}));
}

TEST_F(TouchTest, UnknownLayerInTheRulesNamesItsLine) {
    Write("settings/physics.yaml", "type: PhysicsSettings\ntouches:\n  Attack: [HurtBoxes]");
    LoadScene("Hero: {extends: Fighter}");
    // The unknown HurtBoxes stands on the third line of the text written above.
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("physics.yaml:3")));
}

} // namespace
} // namespace engine
