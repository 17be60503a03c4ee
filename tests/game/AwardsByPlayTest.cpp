#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Enum.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "game/InPlay.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/combat/weapons/WeaponEnemyBody.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_Item.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"
#include "game/player/states/PlayerGrabStates.h"
#include "game/world/Door.h"
#include "playtest/BossBot.h"
#include "playtest/Errands.h"
#include "playtest/FightingBot.h"
#include "playtest/Knacks.h"
#include "playtest/Situation.h"

namespace playtest {
namespace {

using TVX::AchievementList;
using TVX::AchievementTracker;
using TVX::EnemyEnitity;
using TVX::Player;

/// The awards that come of a knack rather than of the story, each won by pad: most in the school gym, where things lie
/// about to be swung and thrown and a thug and a cheerleader stand to practise on, the rest in detention.
class AwardsByPlayTest;

struct Knack {
    const char* name;
    AchievementList award;
    int players;
    const char* scene;
    void (*play)(AwardsByPlayTest&);
};

class AwardsByPlayTest : public ::testing::TestWithParam<Knack> {
public:
    void SetUp() override {
        game.emplace(Settings{});
        BootToTheMainMenu(*game, TVX::PlayerCharacters::Ridoze);
        TVX::GlobalSettings::instance()->SetPlayerCharacter(1, TVX::PlayerCharacters::Zodir);
        if (GetParam().players == 2) {
            TVX::GlobalSettings::instance()->SetSinglePlayer(false);
            Assets::Load<TVX::BoolVariable>("boot/variables/MultiplayerActive")->SetValue(true);
        }
        // Detention as on any visit after the first, when the friends wake up there without a word.
        TVX::EventManager::instance()->CallEvent(Assets::Load<TVX::TVX_Event>("flags/story/DetentionOpening"));
        EnterInPlay(*game, GetParam().scene);
        if (const Ref<SceneObject> practised = Scenes::FindObject("MaleThug"))
            thug = practised->GetComponent<EnemyEnitity>();
        for (const Ref<EnemyEnitity>& enemy : Scenes::FindAll<EnemyEnitity>()) {
            // The summon table has lines for the first palettes only, and a beaten enemy looks its own up.
            enemy->Variations.SetToFirstValidVariation();
            enemy->AIBrain_SetEnable(false);
        }
        PutWeaponsAway();
        game->RunFrames();
    }

    void TearDown() override { EXPECT_EQ(game->Finish()["ok"], true); }

    Ref<Player> PlayerNumber(int player) const {
        const auto& players = TVX::PlayerManager::Instance()->Players();
        return player < static_cast<int>(players.size()) ? players[static_cast<size_t>(player)] : nullptr;
    }

    void Place(int player, Vec3 at) {
        PlayerNumber(player)->SetPosition(at);
        game->RunFrames();
    }

    Ref<TVX::PickupObject> Lay(std::string_view kind, Vec3 at) {
        const Ref<SceneObject> thing = Instantiate(Assets::Load<Template>(fmt::format("objects/weapons/{}", kind)));
        thing->SetPosition(at + Vec3(0, 0.2f, 0));
        game->RunSeconds(1);
        return thing->GetComponent<TVX::PickupObject>();
    }

    /// Picks up what lies at the player's feet, as a player does who stands on it and strikes.
    void TakeUp(int player) {
        for (int press = 0; press < 10 && !PlayerNumber(player)->IsCarryingPickupObject(); ++press) {
            game->Pad(player).Press("QuickAttack");
            game->RunSeconds(0.3f);
        }
        ASSERT_TRUE(PlayerNumber(player)->IsCarryingPickupObject());
        game->RunSeconds(0.5f);
    }

    /// Turns the player to face that way: -1 left, 1 right.
    void Face(int player, float way) {
        game->Pad(player).Move({way, 0});
        game->RunFrames(3);
        game->Pad(player).Move({});
        game->RunSeconds(0.3f);
    }

    /// Raises a fresh guard the moment that the thing flying at the player comes within reach, and holds it.
    bool GuardAgainst(int player, const TVX::PickupObject& thing, float seconds) {
        VirtualPad& pad = game->Pad(player);
        const Ref<Player> self = PlayerNumber(player);
        bool raised = false;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            const Vec3 apart = thing.GetObject().Position() - self->Position();
            if (!raised && std::abs(apart.x) < 1.6f && thing.GetRigidBody()->Velocity().x * apart.x < 0) {
                pad.Hold("Block");
                raised = true;
            }
            game->RunFrames();
            if (self->PickupObject().Get() == &thing) {
                pad.Release("Block");
                return true;
            }
        }
        pad.Release("Block");
        return false;
    }

    static float Progress(AchievementList award) {
        return AchievementTracker::Instance()->GetAchievementPercentComplete(award);
    }

    std::optional<Playtest> game;
    Ref<EnemyEnitity> thug;
};

/// The fish, taken up from the floor, finishes the thug, who is all but beaten.
void FinishWithTheFish(AwardsByPlayTest& test) {
    Scenes::FindObject("Cheerleader")->DestroyNow();
    test.Place(0, {-6, 0, -2.2f});
    test.Lay("Fish", {-6, 0, -2.2f});
    test.TakeUp(0);
    test.thug->SetStamina(1);
    test.thug->AIBrain_SetEnable(true);
    FightingBot bot(*test.game, 0);
    EXPECT_TRUE(bot.FightUntilClear(60));
}

/// A boomerang thrown across the gym comes back, and a guard raised as it arrives catches it.
void CatchTheBoomerang(AwardsByPlayTest& test) {
    test.Place(0, {-8, 0, -3.5f});
    const Ref<TVX::PickupObject> boomerang = test.Lay("Boomerang", {-8, 0, -3.5f});
    test.TakeUp(0);
    test.Face(0, 1);
    test.game->Pad(0).Press("HeavyAttack");
    test.game->RunSeconds(0.3f);
    EXPECT_TRUE(test.GuardAgainst(0, *boomerang, 4));
}

/// The second player throws the dodgeball at the first, who catches it.
void CatchAFriendsDodgeball(AwardsByPlayTest& test) {
    test.Place(0, {-8, 0, -3.5f});
    test.Place(1, {-4, 0, -3.5f});
    const Ref<TVX::PickupObject> ball = test.Lay("Dodgeball", {-4, 0, -3.5f});
    test.TakeUp(1);
    test.Face(0, 1);
    test.Face(1, -1);
    test.game->Pad(1).Press("HeavyAttack");
    test.game->RunSeconds(0.05f);
    EXPECT_TRUE(test.GuardAgainst(0, *ball, 3));
}

/// Ten of the thug's haymakers turned by a guard raised just before each one lands, which the haymaker does 20 frames
/// after it starts: a guard raised that late parries it.
void ParryTenTimes(AwardsByPlayTest& test) {
    constexpr int kFramesToTheBlow = 20;
    constexpr int kGuardFramesAhead = 4;
    Scenes::FindObject("Cheerleader")->DestroyNow();
    const Ref<Player> self = test.PlayerNumber(0);
    VirtualPad& pad = test.game->Pad(0);
    for (int swing = 0; swing < 10; ++swing) {
        // A parried blow pushes the thug back: each swing starts from where the first did.
        test.Place(0, test.thug->Position() - Vec3(2, 0, 0));
        test.Face(0, 1);
        test.thug->Facing.FaceLeft();
        test.thug->Input()->DoInput(TVX::EnemyInput::typeOfInput::Heavy, 0);
        test.game->RunFrames(kFramesToTheBlow - kGuardFramesAhead);
        pad.Hold("Block");
        test.game->RunSeconds(0.8f);
        pad.Release("Block");
        test.game->RunSeconds(0.8f);
    }
    EXPECT_EQ(self->SuccessfulParries(), 10);
}

/// With friendly fire on, the first player knocks out the second, who is all but done.
void KnockOutAFriend(AwardsByPlayTest& test) {
    TVX::GlobalSettings::instance()->SetFriendlyFire(true);
    test.Place(0, {-8, 0, -3.5f});
    test.Place(1, {-7, 0, -3.5f});
    test.Face(0, 1);
    test.PlayerNumber(1)->SetStamina(1);
    for (int jab = 0; jab < 20 && test.Progress(AchievementList::FriendlyKnockout) < 1; ++jab) {
        test.game->Pad(0).Press("QuickAttack");
        test.game->RunSeconds(0.4f);
    }
}

/// The cheerleader, floored by heavy blows, is taken up by a friend who has learnt how, and swung to finish the thug.
void SwingABody(AwardsByPlayTest& test) {
    // As the dojo teaches it.
    const auto move = Assets::Load<TVX::Data_Item>("items/moves/RidozeHumanWeapon");
    ASSERT_TRUE(TVX::PlayerGlobalInventory::instance()->ReceiveItem(TVX::PlayerCharacters::Ridoze, move));
    const Ref<EnemyEnitity> cheerleader = Scenes::FindObject("Cheerleader")->GetComponent<EnemyEnitity>();
    cheerleader->SetStamina(1000);
    // Quick chains until she is floored.
    test.Place(0, cheerleader->Position() - Vec3(1.1f, 0, 0));
    test.Face(0, 1);
    for (int jab = 0; jab < 60 && !cheerleader->Fsm->IsCurrentState<TVX::EnemyLie>(); ++jab) {
        test.game->Pad(0).Press("QuickAttack");
        test.game->RunSeconds(0.2f);
    }
    ASSERT_TRUE(cheerleader->Fsm->IsCurrentState<TVX::EnemyLie>());
    test.Place(0, cheerleader->Position());
    test.TakeUp(0);
    ASSERT_TRUE(test.PlayerNumber(0)->PickupObject().As<TVX::Weapon_EnemyBody>());
    test.thug->SetStamina(1);
    test.Place(0, test.thug->Position() - Vec3(1.3f, 0, 0));
    test.Face(0, 1);
    for (int swing = 0; swing < 5 && AwardsByPlayTest::Progress(AchievementList::BodySwingFinisher) < 1; ++swing) {
        test.game->Pad(0).Press("QuickAttack");
        test.game->RunSeconds(0.6f);
    }
}

/// A jab at the detention regular, who only flinches.
void HitTheRegular(AwardsByPlayTest& test) {
    const Vec3 regular = Scenes::FindObject("DetentionRegular")->Position();
    test.Place(0, regular - Vec3(1, 0, 0));
    test.Face(0, 1);
    test.game->Pad(0).Press("QuickAttack");
    test.game->RunSeconds(0.5f);
}

/// Down to the last of their stamina, a player walks into the frayed cable at the front of the room.
void FallInDetention(AwardsByPlayTest& test) {
    const Vec3 cable = Scenes::FindObject("FrayedCable")->Position();
    test.Place(0, cable + Vec3(0, 0, 1.2f));
    test.PlayerNumber(0)->SetStamina(1);
    test.game->Pad(0).Move({0, -1});
    test.game->RunSeconds(1);
    test.game->Pad(0).Move({});
    test.game->RunSeconds(4);
}

TEST_P(AwardsByPlayTest, IsWonByPlay) {
    ASSERT_EQ(Progress(GetParam().award), 0);
    GetParam().play(*this);
    EXPECT_EQ(Progress(GetParam().award), 1);
}

constexpr const char* kGym = "World_1_Practice";
constexpr const char* kDetention = "World_1_Detention";

INSTANTIATE_TEST_SUITE_P(
    Knacks, AwardsByPlayTest,
    ::testing::Values(Knack{"FishFinisher", AchievementList::FishFinisher, 1, kGym, FinishWithTheFish},
                      Knack{"BoomerangCatch", AchievementList::BoomerangCatch, 1, kGym, CatchTheBoomerang},
                      Knack{"DodgeballCatch", AchievementList::DodgeballCatch, 2, kGym, CatchAFriendsDodgeball},
                      Knack{"TenParries", AchievementList::TenParries, 1, kGym, ParryTenTimes},
                      Knack{"FriendlyKnockout", AchievementList::FriendlyKnockout, 2, kGym, KnockOutAFriend},
                      Knack{"BodySwingFinisher", AchievementList::BodySwingFinisher, 1, kGym, SwingABody},
                      Knack{"DetentionNpcHit", AchievementList::DetentionNpcHit, 1, kDetention, HitTheRegular},
                      Knack{"DetentionGameOver", AchievementList::DetentionGameOver, 1, kDetention, FallInDetention}),
    [](const auto& info) { return std::string(info.param.name); });

/// In the gym, two players with friendly fire on practise by pad what they lack: the boomerang thrown and caught, the
/// dodgeball thrown by the partner and caught, then the partner knocked out.
TEST(GymDrillsTest, TheThrowsAreCaughtAndThePartnerKnockedOutByPad) {
    Playtest game{Settings{}};
    BootToTheMainMenu(game, TVX::PlayerCharacters::Ridoze);
    TVX::GlobalSettings::instance()->SetPlayerCharacter(1, TVX::PlayerCharacters::Zodir);
    TVX::GlobalSettings::instance()->SetSinglePlayer(false);
    Assets::Load<TVX::BoolVariable>("boot/variables/MultiplayerActive")->SetValue(true);
    TVX::GlobalSettings::instance()->SetFriendlyFire(true);
    EnterInPlay(game, Knacks::kGym);
    for (const char* foe : {"MaleThug", "Cheerleader"}) Scenes::FindObject(foe)->DestroyNow();
    game.RunFrames();
    Knacks knacks(game, 2);
    for (int frame = 0; frame < 10 * 60 * 60 && knacks.PractisingHere(Knacks::kGym); ++frame) {
        knacks.Practise();
        game.RunFrames();
    }
    for (const AchievementList award :
         {AchievementList::BoomerangCatch, AchievementList::DodgeballCatch, AchievementList::FriendlyKnockout})
        EXPECT_EQ(AchievementTracker::Instance()->GetAchievementPercentComplete(award), 1) << EnumName(award);
    EXPECT_EQ(knacks.Report()["given_up"], Json::array());
    EXPECT_EQ(game.Finish()["ok"], true);
}

/// Sparring in the gym, the bot first fights the cheerleader, leaving the thug be, then stands up to the thug alone. It
/// learns when each of the thug's swings lands from the first that it sees, and parries the rest until it has the
/// award, and no blow reaches it.
TEST(GymDrillsTest, SparringWinsTheParryAwardByPadUnhurt) {
    Playtest game{Settings{}};
    BootToTheMainMenu(game, TVX::PlayerCharacters::Tobiru);
    EnterInPlay(game, Knacks::kGym);
    PutWeaponsAway();
    game.RunFrames();
    FightingBot bot(game, 0);
    bot.Parry(true);
    bot.Spar(true);
    const Ref<Player> self = TVX::PlayerManager::Instance()->Players().at(0);
    const Ref<EnemyEnitity> cheerleader = Scenes::FindObject("Cheerleader")->GetComponent<EnemyEnitity>();
    const auto won = [] {
        return AchievementTracker::Instance()->GetAchievementPercentComplete(AchievementList::TenParries) >= 1;
    };
    for (int frame = 0; frame < 3 * 60 * 60 && !won(); ++frame) {
        bot.Step();
        game.RunFrames();
    }
    EXPECT_TRUE(won());
    EXPECT_GE(self->SuccessfulParries(), 10);
    EXPECT_TRUE(!cheerleader || cheerleader->IsDead) << "the other foe is fought first";
    EXPECT_EQ(bot.SparringPartner()->GetObject().Name(), "MaleThug");
    EXPECT_EQ(self->StaminaPercent(), 1);
    EXPECT_EQ(game.Finish()["ok"], true);
}

/// The parries that a character has counted stay with it when it leaves the room and when it falls and the room starts
/// again: ten in all win the award, however many rooms and falls they are spread over.
TEST(GymDrillsTest, ParriesCountedBeforeADoorAndAFallStillCountTowardsTheAward) {
    Playtest game{Settings{}};
    BootToTheMainMenu(game, TVX::PlayerCharacters::Ridoze);
    TVX::EventManager::instance()->CallEvent(Assets::Load<TVX::TVX_Event>("flags/story/DetentionOpening"));
    const auto self = [] { return TVX::PlayerManager::Instance()->Players().at(0); };
    const auto parryThree = [&] {
        if (const Ref<SceneObject> cheerleader = Scenes::FindObject("Cheerleader")) cheerleader->DestroyNow();
        const Ref<EnemyEnitity> thug = Scenes::FindObject("MaleThug")->GetComponent<EnemyEnitity>();
        thug->AIBrain_SetEnable(false);
        VirtualPad& pad = game.Pad(0);
        for (int swing = 0; swing < 3; ++swing) {
            self()->SetPosition(thug->Position() - Vec3(2, 0, 0));
            game.RunFrames();
            self()->Facing.FaceRight();
            thug->Facing.FaceLeft();
            thug->Input()->DoInput(TVX::EnemyInput::typeOfInput::Heavy, 0);
            game.RunFrames(16);
            pad.Hold("Block");
            game.RunSeconds(0.8f);
            pad.Release("Block");
            game.RunSeconds(0.8f);
        }
        return thug;
    };
    EnterInPlay(game, Knacks::kGym);
    PutWeaponsAway();
    parryThree();
    ASSERT_EQ(self()->SuccessfulParries(), 3);
    // Out, and back in by the corridor's door to the gym, which is where a restart after a fall takes her.
    EnterInPlay(game, Knacks::kBesideTheGym);
    TVX::RoomSwitch::instance()->ChangeRoom({.ToScene = Knacks::kGym, .ToDoor = "ToCorridor"}, -1, false);
    game.RunUntil(
        "the gym", [] { return Scenes::ActiveName() == Knacks::kGym && InPlay(); }, 10);
    PutWeaponsAway();
    ASSERT_EQ(self()->SuccessfulParries(), 3) << "through a door";

    // The thug's next blow fells her, and the continue prompt is answered as a player would.
    const Ref<EnemyEnitity> thug = parryThree();
    ASSERT_EQ(self()->SuccessfulParries(), 6);
    const Ref<Player> fallen = self();
    fallen->SetStamina(1);
    thug->Input()->DoInput(TVX::EnemyInput::typeOfInput::Heavy, 0);
    game.RunUntil("the continue prompt", ContinuePromptOpen, 10);
    game.RunUntil(
        "the room to start again",
        [&] {
            game.Pad(0).Press("Jump");
            return InPlay() && self() && self() != fallen;
        },
        20);
    ASSERT_EQ(Scenes::ActiveName(), Knacks::kGym);
    EXPECT_EQ(self()->SuccessfulParries(), 6) << "after the fall";
    // The restart opens with the fight's intro, which holds the players.
    game.RunSeconds(3);
    PutWeaponsAway();
    parryThree();
    EXPECT_EQ(self()->SuccessfulParries(), 9);
    EXPECT_EQ(AchievementTracker::Instance()->GetAchievementPercentComplete(AchievementList::TenParries), 0);
    parryThree();
    EXPECT_EQ(AchievementTracker::Instance()->GetAchievementPercentComplete(AchievementList::TenParries), 1);
    EXPECT_EQ(game.Finish()["ok"], true);
}

/// A bot that wants the fish walks across the gym for it before it fights and takes it up. The thug is too strong for
/// the fish's five swings, so it throws the fish aside and weakens him with its fists, then takes the fish up again
/// and finishes him with it.
TEST(GymDrillsTest, ABotThatWantsTheFishFetchesItAndFinishesAFoeWithIt) {
    Playtest game{Settings{}};
    BootToTheMainMenu(game, TVX::PlayerCharacters::Ridoze);
    EnterInPlay(game, Knacks::kGym);
    PutWeaponsAway();
    Scenes::FindObject("Cheerleader")->DestroyNow();
    const Ref<EnemyEnitity> thug = Scenes::FindObject("MaleThug")->GetComponent<EnemyEnitity>();
    thug->AIBrain_SetEnable(false);
    const Ref<SceneObject> fish = Instantiate(Assets::Load<Template>("objects/weapons/Fish"));
    fish->SetPosition({-9, 0.2f, -3.5f});
    game.RunSeconds(1);
    FightingBot bot(game, 0);
    bot.Want([&](const TVX::PickupObject& thing) { return &thing.GetObject() == fish.Get(); });
    const Ref<Player> self = TVX::PlayerManager::Instance()->Players().at(0);
    for (int frame = 0; frame < 20 * 60 && !self->IsCarryingPickupObject(); ++frame) {
        ASSERT_TRUE(bot.TakeUpWanted());
        game.RunFrames();
    }
    ASSERT_EQ(self->PickupObject()->GetObject().Name(), fish->Name());
    EXPECT_FALSE(bot.TakeUpWanted()) << "full hands";
    const Ref<TVX::PickupObject> held = self->PickupObject();
    const float swings = held->GetWeaponUsesLeft();
    const int fullStamina = thug->StartingStamina;
    thug->AIBrain_SetEnable(true);
    const auto won = [] {
        return AchievementTracker::Instance()->GetAchievementPercentComplete(AchievementList::FishFinisher) >= 1;
    };
    bool thrownAside = false;
    int staminaWhenTakenAgain = 0;
    for (int frame = 0; frame < 60 * 60 && !won(); ++frame) {
        const bool holding = self->PickupObject() == held;
        bot.Step();
        game.RunFrames();
        // Thrown by the bot's own choice, not knocked out of its hands.
        if (holding && !self->PickupObject() && self->Fsm->IsCurrentState<TVX::PlayerObjectThrow>() && !thrownAside) {
            thrownAside = true;
            EXPECT_EQ(held->GetWeaponUsesLeft(), swings) << "not one swing at the strong thug";
        }
        if (thrownAside && !holding && self->PickupObject() == held) staminaWhenTakenAgain = thug->Stamina();
    }
    EXPECT_TRUE(won());
    EXPECT_TRUE(thrownAside);
    EXPECT_GT(staminaWhenTakenAgain, 0) << "taken up again for the last blows";
    EXPECT_LT(staminaWhenTakenAgain, fullStamina / 2);
    EXPECT_EQ(game.Finish()["ok"], true);
}

/// After the story, a player out for every award goes back to detention for the two that it gives: the errands walk up
/// to the regular and jab him, then walk into the frayed cable, again and again, until the player falls.
TEST(DetentionErrandsTest, WinBothDetentionAwardsByPad) {
    Playtest game{Settings{}};
    BootToTheMainMenu(game, TVX::PlayerCharacters::Ridoze);
    TVX::EventManager::instance()->CallEvent(Assets::Load<TVX::TVX_Event>("flags/story/DetentionOpening"));
    EnterInPlay(game, "World_1_Detention");
    Errands errands(game);
    const auto won = [](AchievementList award) {
        return AchievementTracker::Instance()->GetAchievementPercentComplete(award) >= 1;
    };
    for (int frame = 0; frame < 3 * 60 * 60 && errands.MischiefHere("World_1_Detention"); ++frame) {
        errands.Mischief();
        game.RunFrames();
    }
    EXPECT_TRUE(won(AchievementList::DetentionNpcHit));
    EXPECT_TRUE(won(AchievementList::DetentionGameOver));
    EXPECT_EQ(game.Finish()["ok"], true);
}

/// A player who has an accessory and has never worn one opens the phone, pages to the outfits, puts the first one on
/// and puts the phone away again.
TEST(DressUpTest, AnAccessoryIsPutOnFromThePhoneByPad) {
    Playtest game{Settings{}};
    BootToTheMainMenu(game, TVX::PlayerCharacters::Ridoze);
    EnterInPlay(game, "World_1_Practice");
    const Ref<TVX::Data_Item> belt = TVX::InventoryDatabase::instance()->GetItem("PiggybackBelt");
    ASSERT_TRUE(TVX::PlayerGlobalInventory::instance()->ReceiveItem(TVX::PlayerCharacters::Ridoze, belt));
    Errands errands(game);
    ASSERT_TRUE(errands.DressingUp());
    for (int frame = 0; frame < 60 * 60 && errands.DressingUp(); ++frame) {
        // As the campaign does, a tutorial card is answered with a press of its own.
        if (ScreenWantsAnswer() && frame % 30 == 0) game.Pad(0).Press("Jump");
        errands.DressUp();
        game.RunFrames();
    }
    EXPECT_EQ(AchievementTracker::Instance()->GetAchievementPercentComplete(AchievementList::OutfitEquipped), 1);
    EXPECT_FALSE(TVX::UI_PhoneManager::instance()->Open());
    EXPECT_EQ(game.Finish()["ok"], true);
}

} // namespace
} // namespace playtest
