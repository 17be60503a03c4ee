/*
 * Drives a real player fighter through virtual pads, one simulated frame at a time, and checks her
 * moves, knockdowns, grabs, carried things, saved state, pits and revival. A fixture built on
 * FightTest spawns the player in front of a passive fighter, victim, and holds helpers that press,
 * wait, strike or add a partner. Pad tests set the stick and buttons first and then run frames,
 * since a press is read only when a frame runs; others call the player's methods directly to reach
 * a state quickly. The tweaks, player, quest and save managers are shared objects, so what a test
 * writes there outlasts the statement that wrote it. Distances between the fighters decide most
 * outcomes.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/VirtualDevices.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "game/SpawnPlayer.h"
#include "game/combat/FightTest.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerRecruit.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/space/effects/VfxLooks.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/InteractEntity_HeavyDrop.h"

namespace TVX {
namespace {

/// Ridoze, from her real template, played by pad against a sparring fighter that stands in her reach.
class PlayerTest : public FightTest {
protected:
    // The base set-up has to run first, because it supplies attacker and victim. The attacker is
    // destroyed at once, which leaves victim as the one opponent, and the closing frames let the
    // new player settle before a test reads her state.
    void SetUp() override {
        FightTest::SetUp();
        // Index 0 is the player's pad. Tests with a partner build another pad with index 1, which
        // matches the mapper id given in AddPartner.
        pad.emplace(0);
        attacker->GetObject().DestroyNow();
        player = SpawnPlayer({0, 0, -2});
        RunFrames(3);
    }

    /// Down for one frame.
    void Tap(InputAction action) {
        pad->Press(action);
        RunFrames();
    }

    /// The frames until the player's animation is that one, or -1.
    int FramesUntil(const std::string& anim, int limit = 30) {
        // A frame runs before the first comparison, so the result is never 0: a clip that is
        // already showing gives 1. After a Tap one frame has already passed, so the count starts
        // from the second.
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames();
            if (player->CurrentAnimName == anim) return frame;
        }
        return -1;
    }

    /// A second player, in the other slot, who is standing when the first one falls.
    Ref<Player> AddPartner(Vec3 place) {
        GlobalSettings::instance()->SetSinglePlayer(false);
        // Seen before: the card of a first fall would stop time in the middle of these fights.
        EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/tutorials/TutorialRevive"));
        const Ref<Player> partner = SpawnPlayer(place, "Zodir");
        partner->Input()->SetInputMapperPlayerId(1);
        partner->Team->TeamType = TeamType::Player2;
        // The whole list is replaced, so the order here decides the slots: the player first, the
        // partner second.
        PlayerManager::Instance()->m_players = {player, partner};
        return partner;
    }

    /// The partner turns to the player, the sparring fighter steps away, and a fatal knockdown lays the player down
    /// dying; false if she never lies down.
    bool FallsBeside(Player& partner) {
        // The partner is placed at a greater x than the player in the tests that call this, so
        // left is the way to her.
        partner.Facing.FaceLeft();
        // Moved aside in both x and z, the fighter is clear of the two players when the partner
        // starts to strike. TakeHit still names it as the source of the blow, whatever the
        // distance.
        victim->SetPosition({6, 0, -4});
        RunFrames(2);
        TakeHit(
            {.ReactionType = ReactionType::Knockdown, .PushImpulse = {-1, 4}, .HorizontalDrag = 1, .GravityScale = 4},
            1000);
        return RunUntil([&] { return player->Fsm->IsCurrentState<PlayerDeathLie_Down>(); }, 4);
    }

    /// Heavy and special held with this much meter, high in the air beside a foe at her height, once the air
    /// throw has been learned; says whether she took hold.
    bool ReachInTheAir(CombatEntity& foe, int meter, float height, bool learned = true) {
        GameplayTweaks::instance()->UnlockAllMoves = learned;
        player->SetSpecial(meter);
        player->SetPosition({0, height, -2});
        foe.SetPosition({0.9f, height, -2});
        // No frame runs between placing the two and the grab, so nothing else would update the
        // grounded flag or the shadow. Both are set by hand to agree with the height: at height 3
        // the shadow sits at local y -3, which is the floor.
        player->IsGrounded = false;
        player->ShadowObject->SetActive(true);
        player->ShadowObject->SetLocalPosition({0, -height, 0});
        // The buttons are written straight into the combat input, past the pad, and cleared after
        // the attempt so that later frames don't read them as still held.
        player->CombatInput->Heavy = player->CombatInput->Special = true;
        const bool took = player->AttemptGrab(foe);
        player->CombatInput->Heavy = player->CombatInput->Special = false;
        return took;
    }

    /// A blow from the sparring fighter, with these reactions.
    void TakeHit(const AttackReaction& standing, int damage = 10) {
        // The blow goes directly to DamageEvent, so it lands whatever the distance and without any
        // attack clip. The reaction passed in fills the standing slot alone, and ForceFacing is
        // switched on whatever the caller gave.
        auto info = std::make_shared<DamageInfo>(victim, damage, 0);
        info->StandReaction = standing;
        info->StandReaction.ForceFacing = true;
        player->DamageEvent(info);
    }

    // Optional because the pad is created in SetUp, after the base set-up, and not together with
    // the fixture.
    std::optional<engine::VirtualPad> pad;
    Ref<Player> player;
};

TEST_F(PlayerTest, APressShowsItsMoveWithinThreeFrames) {
    const std::pair<const char*, const char*> cases[] = {{"QuickAttack", "RidozeQuick1"},
                                                         {"HeavyAttack", "RidozeHeavy1"},
                                                         {"Jump", "RidozeJump"},
                                                         {"Block", "RidozeBlock"}};
    for (const auto& [button, anim] : cases) {
        pad->Press(InputAction(std::string_view(button)));
        // FramesUntil gives 1 to 3 here or -1 on a miss, so the check for at least 1 fails exactly
        // when the clip did not show in time.
        const int frames = FramesUntil(anim, 3);
        EXPECT_GE(frames, 1) << button;
        // Long enough for the move to end, so that the next button starts from rest and not as a
        // follow-up.
        RunSeconds(1.5f);
    }
}

// One table of cases is run for four characters. Each case prepares a situation, then sets the
// stick and the buttons together and counts frames until the expected clip shows. Everything is
// rebuilt between cases, so no case may lean on what an earlier one left behind.
TEST_F(PlayerTest, EveryCharactersEveryKindOfMoveShowsWithinThreeFramesOfItsPress) {
    constexpr int kMostFrames = 3;
    // Moves that must be learned first would otherwise be refused to freshly spawned characters.
    GameplayTweaks::instance()->UnlockAllMoves = true;
    // Tap runs one frame and twelve follow, so the air attack is pressed 13 frames after the jump
    // button went down.
    const auto jumpUp = [&] {
        Tap("Jump");
        RunFrames(12);
    };
    const auto runRight = [&] {
        // A double press of the stick, held the second time.
        pad->Move({1, 0});
        RunFrames(2);
        pad->Move({});
        RunFrames(2);
        pad->Move({1, 0});
        // A failed ASSERT inside a lambda returns from the lambda alone. The case then carries on
        // and reports its own failure as well. The same holds for the other helpers here.
        ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerRun>(); }, 0.5f));
        RunFrames(6);
    };
    // There is no grab button: a groggy foe is taken by walking into it. The stick is let go
    // afterwards so that no direction is mixed into the attack that follows.
    const auto holdTheFoe = [&] {
        victim->IsGroggy = true;
        victim->SetPosition({1.3f, 0.02f, -2});
        pad->Move({1, 0});
        ASSERT_TRUE(RunUntil([&] { return player->Puppet.IsMaster; }, 1));
        pad->Move({});
        RunFrames(3);
    };
    const auto carry = [&](const char* thing) {
        // The doubled braces are how fmt writes a literal brace, so BaseballBat becomes {extends:
        // objects/weapons/BaseballBat, position: [0.5, 0, -2]}.
        Spawn(fmt::format("{{extends: objects/weapons/{}, position: [0.5, 0, -2]}}", thing));
        RunFrames(2);
        // The quick button picks up a thing within reach instead of striking, and the wait then
        // lasts until she stands holding it.
        Tap("QuickAttack");
        ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerObjectCarryIdle>(); }, 1));
    };
    // This is the first half of a double press. The dodge case supplies the second half through
    // its own stick value, which is why that case lists no button.
    const auto tapStickUp = [&] {
        pad->Move({0, 1});
        RunFrames(2);
        pad->Move({});
        RunFrames(2);
    };
    // What a case does runs in the order before, stick, buttons. The last two are applied without
    // a frame between them, so they are read together.
    struct Case {
        const char* kind;
        std::function<void()> before;
        std::vector<const char*> buttons;
        Vec2 stick;
        // The clip name without its character: "Quick1" becomes "RidozeQuick1" or "ZodirQuick1"
        // once the class name is put in front.
        const char* clip;
    };
    // The lambdas reach the player through the fixture when they run, not when the table is built,
    // so they act on whichever character was spawned last.
    const Case cases[] = {
        {"quick", [] {}, {"QuickAttack"}, {}, "Quick1"},
        {"heavy", [] {}, {"HeavyAttack"}, {}, "Heavy1"},
        {"up and heavy", [] {}, {"HeavyAttack"}, {0, 1}, "Heavy2"},
        {"back attack", [] {}, {"QuickAttack", "HeavyAttack"}, {}, "BackAttack"},
        {"down and quick", [] {}, {"QuickAttack"}, {0, -1}, "Stomp"},
        {"special", [&] { player->SetSpecial(player->MaxSpecial); }, {"SpecialAttack"}, {}, "Special1"},
        {"forward and special", [&] { player->SetSpecial(player->MaxSpecial); }, {"SpecialAttack"}, {1, 0}, "Special2"},
        {"jump", [] {}, {"Jump"}, {}, "Jump"},
        {"quick in the air", jumpUp, {"QuickAttack"}, {}, "JumpQuick"},
        {"heavy in the air", jumpUp, {"HeavyAttack"}, {}, "JumpHeavy"},
        {"quick off a run", runRight, {"QuickAttack"}, {1, 0}, "RunQuick"},
        {"heavy off a run", runRight, {"HeavyAttack"}, {1, 0}, "RunHeavy"},
        {"block", [] {}, {"Block"}, {}, "Block"},
        {"dodge", tapStickUp, {}, {0, 1}, "Dodge"},
        {"knee", holdTheFoe, {"QuickAttack"}, {}, "MasterAttack"},
        {"throw", holdTheFoe, {"HeavyAttack"}, {}, "MasterThrow"},
        {"throw over the shoulder", holdTheFoe, {"QuickAttack", "HeavyAttack"}, {}, "MasterBackThrow"},
        {"pick up",
         [&] { Spawn("{extends: objects/weapons/BaseballBat, position: [0.5, 0, -2]}"); },
         {"QuickAttack"},
         {},
         "LightObjectPickup"},
        {"swing", [&] { carry("BaseballBat"); }, {"QuickAttack"}, {}, "LightObjectSwing"},
        {"throw a thing", [&] { carry("BaseballBat"); }, {"HeavyAttack"}, {}, "LightObjectThrow"},
        {"swing a heavy thing", [&] { carry("WoodenCrate"); }, {"QuickAttack"}, {}, "HeavyObjectSwing"},
    };
    for (const char* character : {"Ridoze", "Zodir", "Tobiru", "Vadi"}) {
        for (const auto& [kind, before, buttons, stick, clip] : cases) {
            SCOPED_TRACE(fmt::format("{}: {}", character, kind));
            StartRound();
            attacker->GetObject().DestroyNow();
            // A thing left lying from a pick-up or throw case would be in reach of the next
            // player, and would turn her quick attack into another pick-up.
            for (const Ref<PickupObject>& thing : Scenes::FindAll<PickupObject>()) thing->GetObject().DestroyNow();
            if (player) player->GetObject().DestroyNow();
            // Long enough that the last case's push of the stick and this one's make no double press.
            pad->ReleaseAll();
            RunSeconds(0.5f);
            player = SpawnPlayer({0, 0, -2}, character);
            RunFrames(3);
            before();
            pad->Move(stick);
            for (const char* button : buttons) pad->Press(InputAction(std::string_view(button)));
            // Vadi's forward special has a name of its own.
            const bool shadowCombo = player->ClassName == "Vadi" && std::string_view(clip) == "Special2";
            const std::string name = player->ClassName + (shadowCombo ? "ShadowCombo" : clip);
            // Comparing the start of the name lets a clip with a longer name count too. The price
            // is that "RidozeJump" would also accept "RidozeJumpQuick".
            const auto shows = [&] { return player->CurrentAnimName.starts_with(name); };
            int frames = 1;
            // The first frame runs in the loop's initialiser, which is why the count starts at 1.
            // A clip that shows on the third frame leaves the count at 3 and passes; if it is
            // still absent then, a fourth frame runs, the count becomes 4 and the check fails.
            for (RunFrames(); !shows() && frames <= kMostFrames; ++frames) RunFrames();
            EXPECT_LE(frames, kMostFrames) << name << " never showed; the clip is " << player->CurrentAnimName;
            // A swing of what is carried has a move of its own, so that no earlier blow lends it its damage.
            if (std::string_view(clip).ends_with("ObjectSwing")) {
                ASSERT_TRUE(player->CurrentMove());
                EXPECT_EQ(player->CurrentMove()->MoveName(), name);
            }
            // The measured count goes into the test report under a key such as Ridoze_Quick1, so a
            // move that grows slower can be seen before it breaks the limit.
            RecordProperty(fmt::format("{}_{}", character, clip), frames);
        }
    }
}

// The first frame of shake and the first frame of hit freeze are recorded separately and then
// compared, once with the foe in reach and once with it out of reach.
TEST_F(PlayerTest, EveryChainsLastBlowShakesTheScreenAsItLandsWithItsFreezeAndAMissShakesNothing) {
    Spawn("{extends: camera/Rig}");
    const Ref<GameplayCamera> rig = GameplayCamera::instance();
    // The camera's height is read in its two variants, and any difference between them is taken as
    // shake. A camera that merely moves shifts both and leaves the difference at 0.
    const auto offset = [&] {
        return rig->GetCameraTransform(false).Position().y - rig->GetCameraTransform(true).Position().y;
    };
    for (const char* character : {"Ridoze", "Zodir", "Tobiru", "Vadi"}) {
        for (const bool lands : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", character, lands ? "landing" : "missing"));
            StartRound();
            attacker->GetObject().DestroyNow();
            player->GetObject().DestroyNow();
            player = SpawnPlayer({0, 0, -2}, character);
            // At 1.3 the blow connects; at 6 it passes through empty air.
            victim->SetPosition({lands ? 1.3f : 6, 0, -2});
            RunSeconds(0.5f);
            // The fourth blow is started directly, without playing the three before it. The local
            // object stays alive through the 60 frames below, so the pointer handed to DoAttack
            // remains valid while the move plays.
            const ComboMove last{.ToMove = player->GetMoveDescription(player->ClassName + "Quick4")};
            ASSERT_TRUE(last.ToMove);
            player->DoAttack(&last);
            std::optional<int> shook, froze;
            for (int frame = 0; frame < 60; ++frame) {
                RunFrames();
                if (!shook && offset() != 0) shook = frame;
                if (!froze && player->PauseOnHit.IsPaused()) froze = frame;
            }
            // Empty optionals compare equal, so a miss passes when neither happened, and a hit
            // passes only when both began on the same frame. The next check is needed as well,
            // since a hit that did nothing at all would also be equal here.
            EXPECT_EQ(shook, froze);
            EXPECT_EQ(froze.has_value(), lands);
        }
    }
}

// Three timings of the follow-up press are tried: inside the window, before it, and during the
// freeze of a hit.
TEST_F(PlayerTest, TheChainFollowsPressesInItsCancelWindowAndAPressInHitstopWaitsForItsEnd) {
    // Out of reach, so no freeze lengthens the clips while the chain is stepped through.
    victim->SetPosition({5, 0, -2});
    const char* chain[] = {"RidozeQuick1", "RidozeQuick2", "RidozeQuick3", "RidozeQuick4"};
    for (const char* anim : chain) {
        pad->Press("QuickAttack");
        ASSERT_GE(FramesUntil(anim, 20), 1) << anim;
        // AnimBreakoutEnabled marks the window. Waiting for it before the next press is what lets
        // each blow lead to the next one.
        ASSERT_TRUE(RunUntil([&] { return player->AnimBreakoutEnabled; }, 1));
    }
    // Returning to idle ends the chain, so the next quick press starts again from the first blow.
    RunSeconds(1);
    EXPECT_EQ(player->CurrentAnimName, "RidozeIdle");

    // Too early: the kick is still going out, and the press is lost.
    pad->Press("QuickAttack");
    ASSERT_GE(FramesUntil("RidozeQuick1", 3), 1);
    Tap("QuickAttack");
    RunSeconds(0.6f);
    EXPECT_EQ(player->CurrentAnimName, "RidozeIdle");

    // On a hit both freeze, and the follow-up chosen meanwhile starts when the freeze ends.
    victim->SetPosition({1.1f, 0, -2});
    RunFrames(2);
    Tap("QuickAttack");
    ASSERT_TRUE(RunUntil([&] { return player->PauseOnHit.IsPaused(); }, 0.5f));
    Tap("QuickAttack");
    // Tap has already run a frame, so the press has been read. The clip is unchanged because the
    // follow-up is held in BufferedMove until the freeze is over.
    EXPECT_EQ(player->CurrentAnimName, "RidozeQuick1");
    EXPECT_TRUE(player->BufferedMove.HasBufferedMove());
    EXPECT_GE(FramesUntil("RidozeQuick2", 12), 1);
    EXPECT_FALSE(player->PauseOnHit.IsPaused());
}

TEST_F(PlayerTest, APressReadOnTheFrameTheWindowOpensLetsTheKickThatOpenedItLandFirst) {
    // How many frames the first kick takes to open its window, with nobody in reach.
    victim->SetPosition({5, 0, -2});
    Tap("QuickAttack");
    ASSERT_GE(FramesUntil("RidozeQuick1", 3), 1);
    // The window is measured rather than written as a number, so the test keeps its meaning if the
    // clip is retimed. The first pass hits nobody, so no freeze distorts the count.
    int opening = 0;
    for (; !player->AnimBreakoutEnabled && opening < 30; ++opening) RunFrames();
    RunSeconds(1);

    // Its strike comes out on that frame too; the next press, read then, waits for the strike and its freeze.
    victim->SetPosition({1.1f, 0, -2});
    RunFrames(2);
    const int before = victim->Stamina();
    Tap("QuickAttack");
    ASSERT_GE(FramesUntil("RidozeQuick1", 3), 1);
    // One frame short, because the press is read by the next frame to run. With an opening of 8,
    // seven frames pass, the button goes down, and frame 8 reads it just as the window opens.
    RunFrames(opening - 1);
    pad->Press("QuickAttack");
    ASSERT_TRUE(RunUntil([&] { return player->PauseOnHit.IsPaused(); }, 0.2f));
    // The freeze has begun while the first kick still shows, and the foe has lost stamina. Had the
    // buffered kick started at once, it would have replaced the first before its strike counted.
    EXPECT_EQ(player->CurrentAnimName, "RidozeQuick1");
    EXPECT_LT(victim->Stamina(), before);
    EXPECT_GE(FramesUntil("RidozeQuick2", 12), 1);
}

TEST_F(PlayerTest, ASpecialNeedsTheMeterAndSpendsIt) {
    GameplayTweaks::instance()->UnlockAllMoves = true;
    victim->SetPosition({5, 0, -2});
    player->SetSpecial(0);
    Tap("SpecialAttack");
    RunFrames(3);
    // With an empty meter the press does nothing: she stays idle and no other attack takes its
    // place.
    EXPECT_EQ(player->CurrentAnimName, "RidozeIdle");

    player->SetSpecial(30);
    Tap("SpecialAttack");
    RunFrames(2);
    EXPECT_EQ(player->CurrentAnimName, "RidozeSpecial1");
    // The special costs 20, so 30 leaves 10. Adding 500 to that would make 510, and the meter
    // stops at MaxSpecial instead.
    EXPECT_EQ(player->Special(), 10);
    player->AddSpecial(500);
    EXPECT_EQ(player->Special(), player->MaxSpecial);
    // The switch belongs to a shared object, so it is put back for whatever runs next.
    GameplayTweaks::instance()->UnlockAllMoves = false;
}

TEST_F(PlayerTest, TheForwardSpecialLeavesAfterimagesInTheColoursSheWears) {
    GameplayTweaks::instance()->UnlockAllMoves = true;
    victim->SetPosition({8, 0, -2});
    // An outfit other than the first gives the sprite a material that differs from the default.
    // Without that, the comparison below could hold merely because both sides use the default.
    player->Variations.SetVariation(CharacterVariationTypes::Variation2);
    player->SetSpecial(100);
    // The stick is held while the button's frame runs and let go after it; the direction is what
    // chooses the forward special.
    pad->Move({1, 0});
    Tap("SpecialAttack");
    pad->Move({});
    ASSERT_GE(FramesUntil("RidozeSpecial2"), 0);
    ASSERT_TRUE(RunUntil([] { return !Scenes::FindAll<VfxMaterialSwap>().empty(); }, 0.5f));
    const Ref<ParticleSystem> afterimage =
        Scenes::FindAll<VfxMaterialSwap>().front()->GetComponentInChildren<ParticleSystem>();
    EXPECT_EQ(afterimage->GetMaterial(), player->CharacterSprite->material);
    EXPECT_NE(player->CharacterSprite->material, Material::Default()) << "drawn in the second outfit";
    RunSeconds(0.3f);
    EXPECT_GT(afterimage->ParticleCount(), 1) << "left behind along the dash";
    GameplayTweaks::instance()->UnlockAllMoves = false;
}

TEST_F(PlayerTest, AKnockdownRunsThroughTheFloorToGettingUpUnhittable) {
    TakeHit({.ReactionType = ReactionType::Knockdown, .PushImpulse = {4, 8}, .HorizontalDrag = 1, .GravityScale = 4});
    // StatesDuring gathers the states she passes through over three seconds, so the expected list
    // fixes both their order and that none comes in between.
    const std::vector<std::string> states = StatesDuring(*player, 3);
    const std::vector<std::string> expected = {"PlayerKnockdown", "PlayerKnockdownBounce", "PlayerLie", "PlayerGetup",
                                               "PlayerIdle"};
    EXPECT_EQ(states, expected);
    // A positive push carries her away from the one who struck, not towards positive x. Here the
    // push is 4 and she still ends below -1.
    EXPECT_LT(player->Position().x, -1) << "launched away from the blow";

    TakeHit({.ReactionType = ReactionType::Knockdown, .PushImpulse = {4, 8}, .HorizontalDrag = 1, .GravityScale = 4});
    ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerGetup>(); }, 3));
    ASSERT_TRUE(RunUntil([&] { return !player->Fsm->IsCurrentState<PlayerGetup>(); }, 3));
    // The check comes as soon as she has left the get-up state, so the protection must outlast
    // that state.
    EXPECT_FALSE(player->CanGetHit()) << "a fresh invincibility";
}

TEST_F(PlayerTest, AKnockdownIntoAWallBouncesOffItOnce) {
    victim->SetPosition({3, 0, -2});
    // The foe stands at 3 and she at 4.8, so the push sends her towards greater x and into the
    // wall.
    player->SetPosition({4.8f, 0.02f, -2});
    RunFrames(2);
    TakeHit({.ReactionType = ReactionType::Knockdown, .PushImpulse = {9, 8}, .HorizontalDrag = 1, .GravityScale = 4});
    const std::vector<std::string> states = StatesDuring(*player, 3);
    // She returns to the knockdown state after the wall and only then bounces on the floor. A
    // second wall hit would add another entry and fail the comparison.
    const std::vector<std::string> expected = {
        "PlayerKnockdown", "PlayerWallHitIntro", "PlayerKnockdown", "PlayerKnockdownBounce",
        "PlayerLie",       "PlayerGetup",        "PlayerIdle"};
    EXPECT_EQ(states, expected);
}

TEST_F(PlayerTest, ThreeGroundHitsInTurnLetTheFallenUp) {
    // With no sideways push she goes straight up and comes down where she stood.
    TakeHit({.ReactionType = ReactionType::Knockdown, .PushImpulse = {0, 6}, .HorizontalDrag = 1, .GravityScale = 4});
    ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerLie>(); }, 3));
    for (int hit = 1; hit <= 3; ++hit) {
        // An empty reaction is enough, since a hit on someone lying is answered by the ground hit
        // state whatever the standing reaction says.
        TakeHit({});
        RunFrames();
        ASSERT_TRUE(player->Fsm->IsCurrentState<PlayerGroundhit>()) << hit;
        ASSERT_TRUE(RunUntil([&] { return !player->Fsm->IsCurrentState<PlayerGroundhit>(); }, 1));
        RunFrames();
        // The equality covers both outcomes: after hits 1 and 2 she must not be getting up, and
        // after hit 3 she must be.
        EXPECT_EQ(player->Fsm->IsCurrentState<PlayerGetup>(), hit == 3) << hit;
    }
}

TEST_F(PlayerTest, OnlyABlockThatHasJustBegunParries) {
    const std::pair<int, bool> cases[] = {{6, true}, {7, false}};
    for (const auto& [frames, parries] : cases) {
        pad->Hold("Block");
        ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerBlock>(); }, 0.5f));
        // The clock is reset once the block state is reached, so the frames below are counted from
        // a known start and not from the press. Six frames still parry; seven are too late.
        player->ResetTimeSinceBlockStarted();
        RunFrames(frames);
        EXPECT_EQ(player->BlockHit_PushBack(), parries) << frames;
        pad->Release("Block");
        RunSeconds(0.5f);
    }
    // The count runs over both passes, so 1 shows that the late block was not recorded as a parry.
    EXPECT_EQ(player->SuccessfulParries(), 1);
}

TEST_F(PlayerTest, WalkingIntoAGroggyFoeGrabsItAndAHeavyPressThrowsIt) {
    victim->IsGroggy = true;
    victim->SetPosition({1.3f, 0.02f, -2});
    pad->Move({1, 0});
    // IsMaster on her and IsSlave on the foe are the two sides of one hold. Being master is the
    // sign that the grab succeeded.
    ASSERT_TRUE(RunUntil([&] { return player->Puppet.IsMaster; }, 1));
    pad->Move({});
    RunFrames(2);
    EXPECT_TRUE(player->Fsm->IsCurrentState<PlayerMasterIdle>());
    EXPECT_TRUE(victim->Puppet.IsSlave);

    Tap("HeavyAttack");
    RunFrames(2);
    EXPECT_TRUE(player->Fsm->IsCurrentState<PlayerMasterThrow>());
    // The test starts the foe's own throw clip by name, then waits for it to stop being the slave,
    // which marks the release.
    victim->PlayAnimation("SchoolBoySlaveThrow");
    ASSERT_TRUE(RunUntil([&] { return !victim->Puppet.IsSlave; }, 1));
    EXPECT_LT(victim->Stamina(), victim->StartingStamina);
    ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerIdle>(); }, 2));
    EXPECT_FALSE(player->Puppet.InPuppet());
}

TEST_F(PlayerTest, AFoeHeldFromBehindGoesOverTheShoulderOnHeavy) {
    for (const bool behind : {false, true}) {
        StartRound();
        attacker->GetObject().DestroyNow();
        victim->IsGroggy = true;
        // Placed relative to where she is now, because the first pass may have moved her.
        victim->SetPosition({player->Position().x + 1.3f, 0.02f, -2});
        player->Facing.FaceRight();
        // She stands on the left facing right. A foe that also faces right turns its back to her,
        // while one facing left meets her face to face.
        behind ? victim->Facing.FaceRight() : victim->Facing.FaceLeft();
        pad->Move({1, 0});
        ASSERT_TRUE(RunUntil([&] { return player->Puppet.IsMaster; }, 1));
        pad->Move({});
        RunFrames(2);
        Tap("HeavyAttack");
        RunFrames(2);
        EXPECT_EQ(player->CurrentMove()->MoveName(), behind ? "RidozeMasterBackThrow" : "RidozeMasterThrow");
        victim->PlayAnimation("SchoolBoySlaveThrow");
        ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerIdle>(); }, 3));
    }
}

TEST_F(PlayerTest, ALightObjectIsCarriedSwungAndThrownAndAHeavyOneKeepsTheFeetOnTheFloor) {
    victim->SetPosition({6, 0, -4});
    const auto bat = Spawn("{extends: objects/weapons/BaseballBat, position: [0.5, 0, -2]}")->GetComponent<Weapon>();
    RunFrames(2);
    // Pickup is called directly, so this part doesn't depend on reach or on a button.
    bat->Pickup(*player);
    RunFrames(2);
    EXPECT_TRUE(player->Fsm->IsCurrentState<PlayerPickupObject>());
    EXPECT_FALSE(player->CanGetHit()) << "unhittable while picking up";
    ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerObjectCarryIdle>(); }, 1));
    EXPECT_EQ(player->CurrentAnimName, "RidozeLightObjectCarryIdle");

    Tap("QuickAttack");
    RunFrames();
    EXPECT_TRUE(player->Fsm->IsCurrentState<PlayerObjectSwing>());
    // Going back to the carrying state shows that a swing doesn't cost her the bat.
    ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerObjectCarryIdle>(); }, 1));

    Tap("HeavyAttack");
    RunFrames();
    EXPECT_TRUE(player->Fsm->IsCurrentState<PlayerObjectThrow>());
    // The bat leaves her hands during the throw, so the end of carrying is awaited before the
    // return to idle.
    ASSERT_TRUE(RunUntil([&] { return !player->IsCarryingPickupObject(); }, 1)) << "the clip lets go";
    ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerIdle>(); }, 1));
    // It was picked up at 0.5, so a place beyond 1 means that it flew forwards.
    EXPECT_GT(bat->Position().x, 1);

    const auto crate =
        Spawn("{extends: objects/weapons/WoodenCrate, position: [-1, 0, -2]}")->GetComponent<PickupObject>();
    RunFrames(2);
    crate->Pickup(*player);
    ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerObjectCarryIdle>(); }, 1));
    EXPECT_EQ(player->CurrentAnimName, "RidozeHeavyObjectCarryIdle");
    Tap("Jump");
    RunFrames(2);
    EXPECT_TRUE(player->Fsm->IsCurrentState<PlayerObjectCarryIdle>()) << "no jump from a standstill with a heavy load";
}

TEST_F(PlayerTest, ASwungBatStrikesTheFoeInFrontOfIt) {
    victim->SetPosition({1.4f, 0, -2});
    const auto bat = Spawn("{extends: objects/weapons/BaseballBat, position: [0.5, 0, -2]}")->GetComponent<Weapon>();
    RunFrames(2);
    bat->Pickup(*player);
    ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerObjectCarryIdle>(); }, 1));
    // Read after the pick-up and before the swing, so any loss that follows comes from the bat.
    const int before = victim->Stamina();
    Tap("QuickAttack");
    ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerObjectCarryIdle>(); }, 1));
    EXPECT_LT(victim->Stamina(), before);
}

TEST_F(PlayerTest, AQuestsThingThrownAwayCountsNoLongerUntilItIsLiftedAgain) {
    victim->SetPosition({6, 0, -4});
    QuestManager& quests = *QuestManager::instance();
    const Ref<Data_QuestItem> run = Assets::Load<Data_QuestItem>("items/quests/SnackRun");
    quests.AddQuestToInventoryDirect(run);
    // The snack is given to whoever holds the first slot.
    PlayerManager::Instance()->m_players = {player, nullptr};
    const auto snack = Spawn(R"({extends: objects/drops/HeavyDrop, position: [0.6, 0, -2],
                                 InteractEntity_HeavyDrop: {_dropType: Item, _item: items/questItems/SnackForDivuz,
                                                            IsQuestItem: true}})")
                           ->GetComponent<InteractEntity_HeavyDrop>();
    RunSeconds(1);
    // The quest is looked up again at each call, so the count is the current one and not a copy
    // taken at the start.
    const auto found = [&] { return quests.GetQuestActual(run)->QuestRequirements().front().AmountCollected; };
    for (const int lift : {1, 2}) {
        bool used = false;
        snack->Interact(*player, used);
        ASSERT_TRUE(used) << lift;
        // The count is 1 after the second lift as well, not 2: the throw has to take back what the
        // lift gave.
        EXPECT_EQ(found(), 1) << "lift " << lift;
        ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerObjectCarryIdle>(); }, 2));
        Tap("HeavyAttack");
        ASSERT_TRUE(RunUntil([&] { return !player->IsCarryingPickupObject(); }, 2));
        EXPECT_EQ(found(), 0) << "thrown away after lift " << lift;
        ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerIdle>(); }, 2));
        // She is moved to 0.6 left of wherever the snack came to rest, so the second lift starts
        // at the same distance as the first.
        player->SetPosition(snack->Position() - Vec3(0.6f, 0, 0));
        RunSeconds(1);
    }
}

TEST_F(PlayerTest, AnAirThrowNeedsMoreMeterThanItCostsHeightAndTheMove) {
    const auto thug = Spawn("{extends: fighters/MaleThug, position: [0.9, 3, -2]}")->GetComponent<CombatEntity>();
    victim->SetPosition({6, 0, -4});
    RunFrames(2);
    // A successful grab is broken at once, so both fighters are free again after each attempt.
    const auto tryThrow = [&](int meter, float height, bool learned) {
        const bool took = ReachInTheAir(*thug, meter, height, learned);
        if (took) player->Puppet.Break(false);
        return took;
    };
    // Each refused attempt spoils one condition: meter 20 instead of 21, height 1.5 instead of 3,
    // or the move not learned. The last attempt meets all three, which shows that nothing else was
    // in the way.
    EXPECT_FALSE(tryThrow(20, 3, true)) << "exactly the cost is not enough";
    EXPECT_FALSE(tryThrow(21, 1.5f, true)) << "too low";
    EXPECT_FALSE(tryThrow(21, 3, false)) << "not yet learned";
    EXPECT_TRUE(tryThrow(21, 3, true));
    EXPECT_EQ(player->CurrentMove()->MoveName(), "RidozeMasterAirThrow");
}

TEST_F(PlayerTest, AnAirThrowHurlsTheThugDownToTheFloor) {
    const auto thug = Spawn("{extends: fighters/MaleThug, position: [0.9, 3, -2]}")->GetComponent<EnemyEnitity>();
    victim->SetPosition({6, 0, -4});
    RunFrames(2);
    const int before = thug->Stamina();
    ASSERT_TRUE(ReachInTheAir(*thug, 40, 3));
    // The end of the hold is the moment of the throw, and by then the damage must already have
    // been dealt.
    ASSERT_TRUE(RunUntil([&] { return !thug->Puppet.IsSlave; }, 1));
    EXPECT_LT(thug->Stamina(), before);
    // Flung at the floor, it lands far sooner than it would fall from that height.
    EXPECT_TRUE(RunUntil([&] { return thug->Fsm->IsCurrentState<EnemyKnockdownBounce>(); }, 0.3f));
}

TEST_F(PlayerTest, ASavedCharacterComesBackRestedWithItsLevelInTheTablesRange) {
    PersistentData& save = *PersistentData::Instance();
    // Saved level and level after loading: 0 is raised to 1, 45 is lowered to 30, and values
    // between those bounds stay as they are.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {7, 7}, {45, 30}};
    for (const auto& [saved, loaded] : cases) {
        // The save has to be filled before the spawn, since the new player takes her level from
        // it.
        save.Level.Set("Zodir", saved);
        save.Stamina.Set("Zodir", 0);
        save.Special.Set("Zodir", 40);
        const Ref<Player> zodir = SpawnPlayer({-4, 0, -3}, "Zodir");
        RunFrames(2);
        EXPECT_EQ(PlayerAttributes::Instance()->CurrentLevel(PlayerCharacters::Zodir), loaded) << saved;
        EXPECT_EQ(zodir->Stamina(), zodir->StartingStamina) << "defeated when saved, rested now";
        EXPECT_EQ(zodir->Special(), 0);
        // Set before the destroy, because the flag concerns what happens at that moment.
        zodir->_DoNotSaveOnDestroy = true;
        zodir->GetObject().DestroyNow();
    }
}

TEST_F(PlayerTest, TheDebugMenuSetsThePlayersSwitchesByName) {
    const PlayerRecruit& recruit = *player->GetComponent<PlayerRecruit>();
    player->SetPropertyValue("DebugRecruitClass", ValueOf(static_cast<int>(EnemyClassType::Wrestler)));
    EXPECT_EQ(recruit.GetEnemyClassType(), EnemyClassType::Wrestler);
    EXPECT_EQ(recruit.mAssistHealth(), 3);
    EXPECT_EQ(recruit.mLastCompletedAct(), -1);
    const Value kind = player->GetPropertyValue("DebugRecruitClass");
    ASSERT_TRUE(kind.As<int>());
    EXPECT_EQ(*kind.As<int>(), static_cast<int>(EnemyClassType::Wrestler));
    // The values just below and just above the valid range are refused, and the kind set earlier
    // stays in place.
    for (const int outside : {-1, static_cast<int>(EnemyClassType::MAX)}) {
        player->SetPropertyValue("DebugRecruitClass", ValueOf(outside));
        EXPECT_EQ(recruit.GetEnemyClassType(), EnemyClassType::Wrestler) << outside << " is no kind of recruit";
    }

    player->SetPropertyValue("DebugInvincible", ValueOf(true));
    EXPECT_FALSE(player->CanGetHit());
    player->SetPropertyValue("DebugInvincible", ValueOf(false));
    EXPECT_TRUE(player->CanGetHit());

    player->SetPropertyValue("DebugJumpImpulse", ValueOf(9.0f));
    pad->Press("Jump");
    ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerJump>(); }, 0.2f));
    // A range is checked instead of exactly 9, because gravity may already have slowed her by the
    // time the jump state is seen.
    EXPECT_LE(player->EntityPhysics.Velocity.y, 9) << "she jumps with the impulse set, not her own of 18.5";
    EXPECT_GT(player->EntityPhysics.Velocity.y, 6);

    player->SetPropertyValue("LuckModifier", ValueOf(3.0f));
    EXPECT_EQ(player->LuckModifier, 3.0f);
    player->SetPropertyValue("_DoNotSaveOnDestroy", ValueOf(true));
    EXPECT_TRUE(player->_DoNotSaveOnDestroy);
}

TEST_F(PlayerTest, WithAPartnerStandingTheAngelClimbsAndStompsBringThePlayerBack) {
    const Ref<Player> partner = AddPartner({1.2f, 0, -2});
    // A second pad with index 1, so the two players can be steered apart.
    engine::VirtualPad partnerPad(1);
    ASSERT_TRUE(FallsBeside(*partner));
    EXPECT_GE(player->_PlayerDying_Counter, 0.1f);

    // Each stomp brings the revival nearer, and the loop ends as soon as she is no longer dying.
    // Ten is a cap that keeps a broken revival from running on.
    for (int stomp = 0; stomp < 10 && player->IsDying(); ++stomp) {
        ASSERT_TRUE(
            RunUntil([&] { return player->Fsm->IsCurrentState<PlayerDeathLie_Down>() || !player->IsDying(); }, 2));
        // Down held together with the quick button is the stomp. The push lasts 0.2 seconds before
        // the press so that it counts as a held stick.
        partnerPad.Move({0, -1});
        RunSeconds(0.2f);
        // A flick of the stick dodges; a held one walks, and brings the partner back into the lane.
        partner->SetPosition({player->Position().x + 0.6f, 0.02f, player->Position().z});
        partnerPad.Press("QuickAttack");
        RunFrames();
        partnerPad.Move({});
        RunSeconds(0.6f);
    }
    EXPECT_FALSE(player->IsDying());
    ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerIdle>(); }, 3));
    EXPECT_EQ(player->Stamina(), player->StartingStamina / 2);
    EXPECT_EQ(player->Special(), 0);
}

TEST_F(PlayerTest, AFlyingBodyBowlsOverAStandingPlayerButNeverADyingOne) {
    AddPartner({-5, 0, -4});
    // The standing case comes first because she is not brought back from dying within this test.
    for (const bool dying : {false, true}) {
        if (dying) {
            // Once the invincibility of the last get-up is over.
            ASSERT_TRUE(RunUntil([&] { return !player->mCannotGetHit; }, 5));
            TakeHit({.ReactionType = ReactionType::Knockdown, .PushImpulse = {-1, 4}, .GravityScale = 4}, 1000);
            ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerDeathFall>(); }, 4));
        }
        // The sparring fighter, knocked flying by a blow of its own side, sweeps through her.
        victim->LastHitBy_NonKnockdown = victim;
        victim->CanCauseKnockdownDomino = true;
        victim->SetPosition(player->Position() + Vec3(0.5f, 0, 0));
        victim->PlayAnimation("SchoolBoyFlight");
        RunFrames(3);
        // The same collision must knock her down when standing and leave her state alone when
        // dying.
        EXPECT_EQ(player->Fsm->IsCurrentState<PlayerKnockdown>(), !dying);
        if (!dying) ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerIdle>(); }, 4));
    }
    // Nor does a shove that asks no leave of the hit rules, such as the twins' when they change places.
    TakeHit({.ReactionType = ReactionType::Knockdown, .PushImpulse = {3, 8}}, 0);
    RunFrames(2);
    EXPECT_FALSE(player->Fsm->IsCurrentState<PlayerKnockdown>());
    EXPECT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerDeathLie_Down>(); }, 4))
        << "she goes on dying, and may be revived";
}

TEST_F(PlayerTest, BesideADownedPartnerTheQuickButtonAloneIsANudge) {
    const Ref<Player> partner = AddPartner({1.2f, 0, -2});
    engine::VirtualPad partnerPad(1);
    ASSERT_TRUE(FallsBeside(*partner));

    // Out of reach the button is a jab; within it, a stomp that pushes the angel down.
    partner->SetPosition({player->Position().x + 2.5f, 0.02f, player->Position().z});
    RunFrames(2);
    partnerPad.Press("QuickAttack");
    RunFrames(3);
    EXPECT_EQ(partner->CurrentAnimName, "ZodirQuick1");
    RunSeconds(1);

    partner->SetPosition({player->Position().x + 0.6f, 0.02f, player->Position().z});
    RunFrames(2);
    // Read just before the stomp, because the counter rises with time; the drop below must
    // therefore come from the stomp.
    const float climbed = player->_PlayerDying_Counter;
    partnerPad.Press("QuickAttack");
    RunFrames(3);
    EXPECT_EQ(partner->CurrentAnimName, "ZodirStomp");
    RunSeconds(0.5f);
    EXPECT_LT(player->_PlayerDying_Counter, climbed);
}

TEST_F(PlayerTest, InADoorwayNothingHitsOrDropsThePlayerAndSpecialStepsBackOut) {
    player->EnterDoor(nullptr);
    RunFrames(2);
    EXPECT_TRUE(player->Fsm->IsCurrentState<PlayerEnterDoor>());
    EXPECT_FALSE(player->CanGetHit());
    // The fall check runs once as things stand and once with the ground marked as just left.
    // Neither may queue a fall, so it is the next state that is examined, before any frame runs.
    player->CheckFall();
    player->GroundCheck.LeftGround = true;
    player->CheckFall();
    EXPECT_FALSE(player->Fsm->IsNextState<PlayerFall>());

    Tap("SpecialAttack");
    RunFrames();
    EXPECT_TRUE(player->Fsm->IsCurrentState<PlayerLeaveDoor>());
    RunSeconds(0.5f);
    EXPECT_TRUE(player->Fsm->IsCurrentState<PlayerLeaveDoor>()) << "until the fade back in ends";
    ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerIdle>(); }, 1));
    EXPECT_TRUE(player->CanGetHit());
}

TEST_F(PlayerTest, APitReturnsThePlayerToItsLastFootingLessTheDamageOrEndsIt) {
    AddPartner({-4, 0, -3});
    // Noted before she is moved. No frame runs between the move and the fall, so the place over
    // the pit has no chance to become her last footing.
    const Vec3 footing = player->Position();
    player->SetPosition({3, 5, -2});
    player->FallIntoPit(0.5f, 30);
    // Repeated at once: were the second call counted, she would lose 60 and not 30.
    player->FallIntoPit(0.5f, 30);
    RunFrames(2);
    EXPECT_TRUE(player->Fsm->IsCurrentState<PlayerFallIntoPit>());
    EXPECT_EQ(player->Stamina(), player->StartingStamina - 30) << "a second pit meanwhile is ignored";
    EXPECT_FALSE(player->CharacterSprite->GetObject().ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerFallIntoPit_IdleStand>(); }, 1));
    EXPECT_NEAR(player->Position().x, footing.x, 0.01f);
    EXPECT_TRUE(player->CharacterSprite->GetObject().ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerIdle>(); }, 3));
    EXPECT_FALSE(player->CanGetHit()) << "blinking once more";

    // With 10 left, a pit that costs 30 is fatal, so she isn't returned to her footing as she was
    // above.
    player->SetStamina(10);
    player->FallIntoPit(0.5f, 30);
    RunSeconds(2);
    EXPECT_TRUE(player->Fsm->IsCurrentState<PlayerFallIntoPit>()) << "a pit that ends the player keeps it there";
}

TEST_F(PlayerTest, APlayerFlungIntoAPitByHerFinalBlowEndsThereWithNoAngel) {
    AddPartner({-4, 0, -3});
    TakeHit({.ReactionType = ReactionType::Knockdown, .PushImpulse = {-1, 4}, .GravityScale = 4}, 1000);
    // Three frames are enough for her to count as dying while the blow is still carrying her, so
    // the pit takes her before she lies down.
    RunFrames(3);
    ASSERT_TRUE(player->IsDying());
    player->FallIntoPit(0.5f, 30);
    RunSeconds(3);
    EXPECT_TRUE(player->Fsm->IsCurrentState<PlayerFallIntoPit>()) << player->Fsm->GetCurrentState();
    EXPECT_FALSE(player->CharacterSprite->GetObject().ActiveSelf());
}

} // namespace
} // namespace TVX
