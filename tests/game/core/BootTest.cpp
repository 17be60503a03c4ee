/*
 * Checks that the game's services are created at boot just once, that a missing singleton is made
 * on demand, and that shared variables reach the objects tied to them. Tests boot with or without
 * a scene of their own, and then compare the loaded components with what the scene holds.
 */
#include "engine/assets/Assets.h"
#include "engine/types/Type.h"
#include "game/GameTest.h"
#include "game/core/Singleton.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// No scene or template here holds one, so the first call of instance has to create it.
class LoneManager : public Singleton<LoneManager> {};
REGISTER_TYPE(LoneManager);

using BootTest = GameTest;

TEST_F(BootTest, ServicesAreCreatedOnceAndOutliveTheFirstScene) {
    int raised = 0;
    LoadRequiredAssets::OnAllAssetsLoaded.Add([&](const auto&) { ++raised; });
    EXPECT_FALSE(LoadRequiredAssets::GetLoadedComponent<GameStateTracker>());
    Boot();
    // A second load must neither raise the event again nor add another tracker.
    LoadRequiredAssets::OnRuntimeMethodLoad();
    EXPECT_EQ(raised, 1);
    EXPECT_THAT(Scenes::FindAll<GameStateTracker>(),
                ElementsAre(LoadRequiredAssets::GetLoadedComponent<GameStateTracker>()));
}

TEST_F(BootTest, AServicePlacedInTheFirstSceneStandsInForItsTemplate) {
    Write("scenes/Boot.yaml", R"(
        objects:
          GameStateTracker: {extends: boot/GameStateTracker, tag: Placed}
          SteamInit: {})");
    RunFrames();
    // The tag tells the placed tracker from one made out of the template. The placed SteamInit is
    // an empty object without a component, so a clone is still made for it.
    EXPECT_EQ(LoadRequiredAssets::GetLoadedComponent<GameStateTracker>()->GetObject().Tag(), "Placed");
    EXPECT_EQ(Scenes::FindAll<GameStateTracker>().size(), 1);
    EXPECT_TRUE(Scenes::FindObject("SteamInit(Clone)"));
}

TEST_F(BootTest, AMissingSingletonIsCreatedOnceAndReported) {
    Boot();
    const Ref<LoneManager> made = LoneManager::instance();
    EXPECT_EQ(LoneManager::instance(), made);
    // Two matchers for two calls of instance: both errors come from the first one.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Instance didn't exist! Creating one now!", HasSubstr("Created: Singleton:TVX.")));
}

TEST_F(BootTest, SharedVariablesReachHiddenObjectsAndMirrorTheGameMode) {
    Boot();
    const auto hidden = Spawn("EnableViaBoolVariable: {m_variable: boot/variables/MultiplayerActive, m_negate: true}");
    Spawn("SetBoolVariableOnEnable: {m_boolVariable: boot/variables/MultiplayerActive, m_value: true}");
    EXPECT_FALSE(hidden->ActiveSelf());
    // The variable was true, which m_negate turns into hidden. The change to false has to arrive
    // although the object is inactive.
    Assets::Load<BoolVariable>("boot/variables/MultiplayerActive")->SetValue(false);
    EXPECT_TRUE(hidden->ActiveSelf());

    std::vector<GameStates> heard;
    Assets::Load<GameStateVariable>("boot/variables/GameState")
        ->OnValueChanged.Add(hidden.Get(), [&](GameStates state) { heard.push_back(state); });
    Spawn("GameState_StartStateSetter: {State: Tutorial}");
    RunFrames(3);
    // Heard once, though three frames have run.
    EXPECT_THAT(heard, ElementsAre(GameStates::Tutorial));
}

} // namespace
} // namespace TVX
