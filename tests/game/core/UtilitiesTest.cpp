#include <map>

#include "engine/types/Type.h"
#include "game/core/input/InteractEntityType.h"
#include "game/core/splines/SplineComponents.h"
#include "game/core/util/IJsonExtensions.h"
#include "game/core/util/LifetimeComponents.h"
#include "game/core/util/PlayerEnterSceneEvent.h"
#include "game/core/util/StandaloneDisplay.h"
#include "game/player/Player.h"
#include "support/EngineTest.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;
using UtilitiesTest = EngineTest;

/// A player's body without its states, which need the game's content.
class Visitor : public Player {
    void Start() override { CombatEntity::Start(); }
    void Update() override { CombatEntity::Update(); }
    void LateUpdate() override { CombatEntity::LateUpdate(); }
    void FixedUpdate() override { CombatEntity::FixedUpdate(); }
};
REGISTER_TYPE(Visitor, Player);

TEST_F(UtilitiesTest, SplinesShareThePositionEquallyAmongTheirSegments) {
    const auto line = Spawn("LinearSpline: {_splinePoints: [{_start: [0, 0]}, {_start: [8, 0]}, {_start: [8, 2]}]}")
                          ->GetComponent<LinearSpline>();
    EXPECT_EQ(line->Evaluate(-1), Vec3(0, 0, 0));
    EXPECT_EQ(line->Evaluate(0.25f), Vec3(4, 0, 0));
    EXPECT_EQ(line->endPos(), Vec3(8, 2, 0));
    line->loop = true;
    line->ConstructSpline();
    EXPECT_TRUE(Approximately(line->Evaluate(5.0f / 6), Vec3(4, 1, 0)));
    EXPECT_EQ(line->endPos(), Vec3(0, 0, 0));

    const auto arc = Spawn("QuadraticSpline: {}")->GetComponent<QuadraticSpline>();
    EXPECT_EQ(arc->Evaluate(1), Vec3());
    arc->AddSplinePoint(QuadraticSplinePoint({0, 0, 0}, {2, 6, 0}));
    arc->AddSplinePoint(QuadraticSplinePoint({4, 0, 0}, {}));
    arc->ConstructSpline();
    EXPECT_EQ(arc->Evaluate(0.5f), Vec3(2, 3, 0));
}

TEST_F(UtilitiesTest, TheFirstSplineOfANameKeepsItUntilEitherIsDisabled) {
    Spawn("LinearSpline: {_splineName: Rail, _splinePoints: [{_start: [1, 0]}]}");
    const Ref<SceneObject> second = Spawn("QuadraticSpline: {_splineName: Rail}");
    EXPECT_EQ(SplineUtils::GetSpline("Rail")->startPos().x, 1);
    second->SetActive(false);
    EXPECT_FALSE(SplineUtils::GetSpline("Rail"));
}

TEST_F(UtilitiesTest, OnlyTheRealTimeDestroyerCountsThroughAPause) {
    const Ref<SceneObject> timed = Spawn("DestroyAfterTime: {_timeTilDestroy: 0.5}");
    const Ref<SceneObject> spent = Spawn("ParticleTimeout: {}");
    const Ref<SceneObject> called = Spawn("DestroyAccessor: {Delay: 2}");
    called->GetComponent<DestroyAccessor>()->DestroyMe();
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_TRUE(!timed && spent && called);
    Time::SetScale(1);
    RunSeconds(0.2f);
    EXPECT_TRUE(spent && !called);
    RunSeconds(0.1f);
    EXPECT_FALSE(spent);
}

TEST_F(UtilitiesTest, DisableOnStartupRepeatsOnlyWhenEnabled) {
    for (const std::string moment : {"WhenEnabled", "AtCreation", "BeforeFirstFrame"}) {
        const Ref<SceneObject> object = Spawn("DisableOnStartup: {DisableOn: " + moment + "}");
        RunFrames();
        EXPECT_FALSE(object->ActiveSelf()) << moment;
        object->SetActive(true);
        RunFrames();
        EXPECT_EQ(object->ActiveSelf(), moment != "WhenEnabled") << moment;
    }
}

TEST_F(UtilitiesTest, AVolumeFiresForTheFirstPlayerInAndAgainOnceOneHasLeft) {
    int fired = 0;
    // Every player that comes to life counts itself on the statistics overlay.
    Write("resources/Prefab/TestBedCanvas.yaml", "UI_TestBed: {}");
    Spawn("CombatEnitityMainManager: {}");
    Spawn("{BoxCollider: {isTrigger: true}, PlayerEnterSceneEvent: {}}")
        ->GetComponent<PlayerEnterSceneEvent>()
        ->OnPlayerEntered.Add([&] { ++fired; });
    const auto walkIn = [this] {
        const Ref<SceneObject> player =
            Spawn("{BoxCollider: {}, RigidBody: {}, Fsm: {}, Team: {TeamType: Player}, Visitor: {}}");
        RunFrames(2);
        return player;
    };
    const Ref<SceneObject> first = walkIn();
    first->SetPosition({9, 0, 0});
    RunFrames(2);
    EXPECT_EQ(fired, 1);
    walkIn();
    walkIn();
    EXPECT_EQ(fired, 2);
}

TEST_F(UtilitiesTest, LooseValuesConvertOrThrow) {
    using namespace IJsonExtensions;
    const auto data = nlohmann::json::parse(R"({"n": 5, "kind": "Door", "table": {"3": ["1", 2.0, true]}})");
    EXPECT_EQ(Pull<std::string>(data, "n"), "5");
    EXPECT_EQ(Pull<int>(data, "absent"), 0);
    EXPECT_EQ(Pull<InteractEntityType>(data, "kind"), InteractEntityType::Door);
    EXPECT_THAT((Pull<std::map<int, std::vector<int>>>(data, "table").at(3)), ElementsAre(1, 2, 1));
    EXPECT_ANY_THROW(Convert<InteractEntityType>("door"));
    EXPECT_ANY_THROW(Convert<int>("five"));
    EXPECT_ANY_THROW(Convert<int>(1e12));
}

TEST_F(UtilitiesTest, EachWidthIsOfferedOnceAtItsBestRate) {
    const DisplayMode modes[] = {{1920, 1080, 50}, {800, 600, 50},  {1920, 1080, 60}, {1920, 1080, 75},
                                 {800, 600, 75},   {1280, 720, 59}, {1280, 720, 120}};
    EXPECT_THAT(StandaloneDisplay::GetSupportedResolutions(modes),
                ElementsAre(DisplayMode{1920, 1080, 60}, DisplayMode{800, 600, 75}, DisplayMode{1280, 720, 59}));
}

} // namespace
} // namespace TVX
