#include <array>
#include <optional>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/input/VirtualDevices.h"
#include "engine/scene/Scenes.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/GameState.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/AISetting.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

using TVX::EnemyEnitity;
using TVX::PlayerCharacters;

/// The first district's fights, weighed from a fresh slot: what a new player meets.
class BalanceFixture {
protected:
    void Boot(PlayerCharacters character) {
        game.emplace(Settings{});
        game->RunUntil(
            "the main menu", [] { return Scenes::ActiveName() == "MainMenu" && Scenes::IsLoaded("GameplayUI"); }, 30);
        game->RunSeconds(0.1f);
        TVX::GlobalSettings::instance()->SetPlayerCharacter(0, character);
    }

    void Enter(std::string_view scene) {
        game->EnterScene(scene);
        // The main menu leaves the game paused; character select would set it playing on the way in.
        TVX::GameState::CurrentState = TVX::GameStates::Playing;
    }

    static Ref<TVX::Player> Self() { return TVX::PlayerManager::Instance()->Players()[0]; }

    std::optional<Playtest> game;
};

class BalanceTest : public BalanceFixture, public ::testing::Test {
protected:
    void SetUp() override { Boot(PlayerCharacters::Ridoze); }
    void TearDown() override { EXPECT_EQ(game->Finish()["ok"], true); }
};

TEST_F(BalanceTest, TheCanteensLunchRushBeatsAPlayerWhoStandsStill) {
    Enter("World_1_Canteen");
    // In the arena's start volume, and then not a button.
    Self()->SetPosition({1, 0, -2.5f});
    bool fell = false;
    for (int second = 0; second < 240 && !fell; ++second) {
        game->RunSeconds(1);
        fell = !Self() || Self()->IsDying();
    }
    EXPECT_TRUE(fell);
}

/// Each character against each common kind of the first act, in the practice room, the foe standing still.
class ChainTest : public BalanceFixture, public ::testing::TestWithParam<std::tuple<PlayerCharacters, std::string>> {
protected:
    void SetUp() override { Boot(std::get<0>(GetParam())); }
    void TearDown() override { EXPECT_EQ(game->Finish()["ok"], true); }
};

TEST_P(ChainTest, EveryKickOfAQuickChainLandsAndTwoOrThreeChainsFloorTheFoe) {
    Enter("World_1_Practice");
    const std::string& kind = std::get<1>(GetParam());
    const Ref<SceneObject> thug = Scenes::FindObject("MaleThug");
    Ref<SceneObject> placed = Scenes::FindObject(kind);
    if (!placed) {
        // A kind that the practice room lacks takes the thug's place, and the thug stands aside.
        placed = Instantiate(Assets::Load<Template>("fighters/" + kind));
        placed->SetPosition(thug->Position());
        thug->SetPosition(thug->Position() - Vec3(5, 0, 0));
        game->RunFrames(3);
    }
    for (const Ref<TVX::PickupObject>& object : Scenes::FindAll<TVX::PickupObject>()) object->GetObject().DestroyNow();
    // The others stay, idle, so that the foe is never the room's last and never begs.
    for (const Ref<EnemyEnitity>& enemy : Scenes::FindAll<EnemyEnitity>()) enemy->AIBrain_SetEnable(false);
    const Ref<EnemyEnitity> foe = placed->GetComponent<EnemyEnitity>();
    // What is weighed is the chain against the foe's stamina: it neither guards nor dodges.
    foe->_AISetting->Blocking_Percentage = 0;
    foe->_AISetting->DodgeAttack_Percentage = 0;
    VirtualPad& pad = game->Pad(0);

    // Its own spot on the flat floor: a knockdown can fling it onto the practice ledges.
    const Vec3 spot = foe->Position();

    const auto fallen = [&] { return !foe || foe->Stamina() <= 0; };
    int chains = 0;
    while (chains < 6 && !fallen()) {
        // Back on its feet and on its spot, the foe is met again from the left, and takes one quick chain.
        game->RunUntil(
            "the foe on its feet", [&] { return foe->Fsm->IsCurrentState<TVX::EnemyIdle>(); }, 10);
        foe->SetPosition(spot);
        Self()->SetPosition(spot - Vec3(1.1f, 0, 0));
        Self()->Facing.FaceRight();
        game->RunFrames(20);
        int hits = 0;
        int last = foe->Stamina();
        for (int frame = 0; frame < 100 && !fallen(); ++frame) {
            if (frame % 5 == 0 && frame < 40) pad.Press("QuickAttack");
            game->RunFrames(1);
            if (foe && foe->Stamina() < last) ++hits;
            if (foe) last = foe->Stamina();
        }
        ++chains;
        if (!fallen()) EXPECT_EQ(hits, 4) << "chain " << chains;
        game->RunSeconds(1);
    }
    EXPECT_TRUE(fallen());
    EXPECT_GE(chains, 2);
    EXPECT_LE(chains, 3);
}

std::string CaseName(const ::testing::TestParamInfo<ChainTest::ParamType>& info) {
    static constexpr std::array kNames{"Ridoze", "Zodir", "Tobiru", "Vadi"};
    return std::string(kNames.at(static_cast<size_t>(std::get<0>(info.param)))) + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(FirstAct, ChainTest,
                         ::testing::Combine(::testing::Values(PlayerCharacters::Ridoze, PlayerCharacters::Zodir,
                                                              PlayerCharacters::Tobiru, PlayerCharacters::Vadi),
                                            ::testing::Values(std::string("MaleThug"), std::string("Cheerleader"),
                                                              std::string("SchoolBoy"), std::string("SchoolGirl"))),
                         CaseName);

} // namespace
} // namespace playtest
