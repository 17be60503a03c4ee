#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/Lists.h"
#include "engine/scene/Scenes.h"
#include "game/InPlay.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/core/input/PlayerInput.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/player/Player.h"
#include "playtest/Completion.h"
#include "playtest/Errands.h"
#include "playtest/FightingBot.h"

namespace playtest {
namespace {

using TVX::EnemyEnitity;

class FightingBotTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.emplace(Settings{});
        // Ridoze is the one whose moves are all in.
        BootToTheMainMenu(*game, TVX::PlayerCharacters::Ridoze);
        EnterInPlay(*game, "World_1_Practice");
        // The practice room's thug, who stands at (-0.5, -2.2).
        thug = Scenes::FindObject("MaleThug")->GetComponent<EnemyEnitity>();
        for (const Ref<EnemyEnitity>& enemy : Scenes::FindAll<EnemyEnitity>()) enemy->AIBrain_SetEnable(false);
        bot.emplace(*game, 0);
        // The player that the room brought in.
        self = bot->Self()->GetComponent<TVX::PlayerInput>();
    }

    void TearDown() override { EXPECT_EQ(game->Finish()["ok"], true); }

    /// Runs the bot for that many frames, and counts those in which the pad showed the flag.
    int Frames(bool TVX::CombatInput::*flag, int frames) {
        int seen = 0;
        for (int frame = 0; frame < frames; ++frame) {
            bot->Step();
            game->RunFrames();
            if ((*self).*flag) ++seen;
        }
        return seen;
    }

    void PlaceSelf(Vec3 position) {
        self->GetObject().SetPosition(position);
        game->RunFrames();
    }

    std::optional<Playtest> game;
    Ref<EnemyEnitity> thug;
    Ref<TVX::PlayerInput> self;
    std::optional<FightingBot> bot;
};

TEST_F(FightingBotTest, ItHeadsForTheNearestEnemyAndStrikesOnceInLane) {
    PutWeaponsAway();
    PlaceSelf({-8, 0, -3.5f});
    ASSERT_EQ(bot->Foe(), thug);
    bot->Step();
    game->RunFrames();
    EXPECT_EQ(self->HorizontalDir, 1);
    EXPECT_EQ(self->VerticalDir, 1);

    // Beside the thug, it swings at a steady beat, and lands.
    PlaceSelf(thug->Position() - Vec3(1.1f, 0, 0));
    const int stamina = thug->Stamina();
    EXPECT_GE(Frames(&TVX::CombatInput::Quick, 120), 5);
    EXPECT_LT(thug->Stamina(), stamina);
}

TEST_F(FightingBotTest, ItClearsThePracticeRoom) {
    for (const Ref<EnemyEnitity>& enemy : Scenes::FindAll<EnemyEnitity>()) {
        // The summon table has lines for the first palettes only, and a beaten enemy looks its own up.
        enemy->Variations.SetToFirstValidVariation();
        enemy->AIBrain_SetEnable(true);
    }
    EXPECT_TRUE(bot->FightUntilClear(180));
}

TEST_F(FightingBotTest, ItBlocksASwingThatComesAtIt) {
    PutWeaponsAway();
    // Just out of its own reach, where the thug's lunging haymaker still gets to it.
    PlaceSelf(thug->Position() - Vec3(2, 0, 0));
    thug->Facing.FaceLeft();
    EXPECT_EQ(Frames(&TVX::CombatInput::Block, 2), 0);
    thug->Input()->DoInput(TVX::EnemyInput::typeOfInput::Heavy, 0);
    EXPECT_GE(Frames(&TVX::CombatInput::Block, 40), 5);
}

/// One of each kind, fresh from its template and fighting with all it has, against the bot alone in the gym.
class FightingBotBeatsTest : public FightingBotTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(FightingBotBeatsTest, OneOfTheKindAlone) {
    for (const Ref<EnemyEnitity>& enemy : Scenes::FindAll<EnemyEnitity>()) enemy->GetObject().DestroyNow();
    const Ref<EnemyEnitity> foe =
        Instantiate(Assets::Load<Template>(fmt::format("fighters/{}", GetParam())))->GetComponent<EnemyEnitity>();
    foe->GetObject().SetPosition({2, 0, -2.5f});
    // The summon table has lines for the first palettes only, and a beaten enemy looks its own up.
    foe->Variations.SetToFirstValidVariation();
    PlaceSelf({-5, 0, -2.5f});
    ASSERT_EQ(bot->Foe(), foe);
    EXPECT_TRUE(bot->FightUntilClear(150))
        << (foe ? foe->Fsm->GetCurrentState() : "") << " with " << (foe ? foe->Stamina() : 0) << " left, the bot with "
        << (bot->Self() ? bot->Self()->Stamina() : 0);
    EXPECT_TRUE(!foe || foe->HasDeathRun()) << "beaten, not merely gone";
}

INSTANTIATE_TEST_SUITE_P(Kinds, FightingBotBeatsTest,
                         ::testing::Values("MaleThug", "Cheerleader", "Wrestler", "SchoolBoy", "SchoolGirl", "Cyborg",
                                           "YakuzaMale", "BadCop", "YakuzaF", "Bruvo", "Rozim", "ZombieSchoolBoy",
                                           "Nuvela"),
                         [](const auto& info) { return std::string(info.param); });

/// The gym's cheerleader and one of a kind that the slot has no recruit of, which stands nearer: a foe begs only as the
/// last of its side, so the bot keeps that one for last and fells the cheerleader, then jabs the other until it begs,
/// walks into it to take hold of it (a run would carry it through) and recruits it.
class FightingBotRecruitsTest : public FightingBotTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(FightingBotRecruitsTest, AKindThatTheSlotLacks) {
    PutWeaponsAway();
    thug->GetObject().DestroyNow();
    const Ref<EnemyEnitity> cheerleader = Scenes::FindObject("Cheerleader")->GetComponent<EnemyEnitity>();
    const Ref<EnemyEnitity> foe =
        Instantiate(Assets::Load<Template>(fmt::format("fighters/{}", GetParam())))->GetComponent<EnemyEnitity>();
    foe->GetObject().SetPosition({-2, 0, -2.5f});
    PlaceSelf({-5, 0, -2.5f});
    for (const Ref<EnemyEnitity>& enemy : {cheerleader, foe}) {
        // The summon table has lines for the first palettes only, and a beaten enemy looks its own up.
        enemy->Variations.SetToFirstValidVariation();
        enemy->AIBrain_SetEnable(true);
    }
    const TVX::EnemyClassType kind = foe->ClassType;
    ASSERT_TRUE(Contains(KindsNotRecruited(), kind));
    bot->RecruitWhere([&](const EnemyEnitity& enemy) { return enemy.ClassType == kind; });
    Errands errands(*game);
    for (int frame = 0; frame < 120 * 60 && Contains(KindsNotRecruited(), kind); ++frame) {
        if (errands.RecruitInReach(0)) {
            errands.Recruit(0);
        } else {
            bot->Step();
        }
        game->RunFrames();
    }
    EXPECT_FALSE(Contains(KindsNotRecruited(), kind))
        << (foe ? foe->Fsm->GetCurrentState() : "felled") << " with " << (foe ? foe->Stamina() : 0) << " left";
    EXPECT_TRUE(!cheerleader || cheerleader->HasDeathRun());
}

INSTANTIATE_TEST_SUITE_P(Kinds, FightingBotRecruitsTest,
                         ::testing::Values("MaleThug", "Wrestler", "SchoolBoy", "SchoolGirl", "BadCop", "Nuvela"),
                         [](const auto& info) { return std::string(info.param); });

/// A two-handed thing at rest takes its own place, and more at its ends, out of the ground: the ground ends short of
/// it, and the walk up to it stops at its end, against it.
struct LyingWeapon {
    std::string_view kind;
    Vec3 at;
};

class FightingBotTakesUpTest : public FightingBotTest, public ::testing::WithParamInterface<LyingWeapon> {};

TEST_P(FightingBotTakesUpTest, ATwoHandedWeaponLyingOnItsWay) {
    PutWeaponsAway();
    PlaceSelf({-8, 0, -2.5f});
    const Ref<SceneObject> weapon =
        Instantiate(Assets::Load<Template>(fmt::format("objects/weapons/{}", GetParam().kind)));
    weapon->SetPosition(GetParam().at + Vec3(0, 0.2f, 0));
    game->RunSeconds(2);
    const Ref<TVX::Player> player = self->GetComponent<TVX::Player>();
    for (int frame = 0; frame < 240 && !player->PickupObject(); ++frame) {
        bot->Step();
        game->RunFrames();
    }
    ASSERT_TRUE(player->PickupObject());
    EXPECT_EQ(&player->PickupObject()->GetObject(), weapon.Get());
}

// Ahead of it in its lane, behind it, and a lane over; the longest, whose end is farthest from its middle, and the
// deepest.
INSTANTIATE_TEST_SUITE_P(Kinds, FightingBotTakesUpTest,
                         ::testing::Values(LyingWeapon{"Bench", {-6, 0, -2.5f}},
                                           LyingWeapon{"GiantHammer", {-10, 0, -2.5f}},
                                           LyingWeapon{"WoodenCrate", {-6, 0, -1.7f}}),
                         [](const auto& info) { return std::string(info.param.kind); });

} // namespace
} // namespace playtest
