#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/VirtualDevices.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/SpawnPlayer.h"
#include "game/combat/fighter/BodyStates.h"
#include "game/combat/weapons/Weapon.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/PlayerManager.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/camera/GameplayCamera.h"

namespace TVX {
namespace {

/// Ridoze, played by pad, and a real thug that she can hold; the sparring fighter stands aside until it is needed.
class HoldTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        attacker->SetPosition({-5, 0, -4});
        pad.emplace(0);
        player = SpawnPlayer({0, 0, -2});
        RunFrames(3);
    }

    /// Walks her into the thug, dazed in front of her, until she holds it: face to face, or from behind.
    void HoldTheThug(bool fromBehind = false) {
        enemy->SetPosition({1.3f, 0, -2});
        enemy->Facing.FaceLeft();
        enemy->ChangeState<EnemyGroggy>();
        RunFrames(2);
        // Dazed, it faces its foe; one caught from behind has turned away since.
        if (fromBehind) enemy->Facing.FaceRight();
        pad->Move({1, 0});
        ASSERT_TRUE(RunUntil([&] { return player->Puppet.IsMaster; }, 1));
        pad->Move({});
        RunFrames(2);
        ASSERT_TRUE(enemy->Fsm->IsCurrentState<EnemySlaveIdle>());
    }

    /// Up and heavy throws a fresh thug into the air, and jump, pressed over and over, takes her up after it; returns
    /// the thug's stamina after the launch.
    int LaunchTheThug() {
        Bring("MaleThug", "EnemyEnitity: {_WillNotBeg: true}");
        enemy->AIBrain_SetEnable(false);
        RunFrames(3);
        pad->Move({0, 1});
        pad->Press("HeavyAttack");
        RunFrames(2);
        pad->Move({});
        EXPECT_TRUE(RunUntil([&] { return In<EnemyKnockdown>(); }, 1)) << "the launcher lands";
        const int launched = enemy->Stamina();
        EXPECT_TRUE(RunUntil(
            [&] {
                pad->Press("Jump");
                return player->Fsm->IsCurrentState<PlayerJump>();
            },
            1));
        return launched;
    }

    /// A blow from the sparring fighter that floors her, or ends her.
    void Floor(int damage) const {
        auto info = std::make_shared<DamageInfo>(attacker, damage, 0);
        info->StandReaction = {.ReactionType = ReactionType::Knockdown, .PushImpulse = {3, 8}};
        info->StandReaction.ForceFacing = true;
        player->DamageEvent(info);
    }

    /// The thug swings when its pad says so, and the sparring fighter's blow beats it.
    void FightOnAndFall() {
        EXPECT_TRUE(enemy->CanGetHit());
        Pad().Quick = true;
        RunFrames(2);
        Pad().Quick = false;
        EXPECT_TRUE(BodyStates::IsEnemyAttack(*enemy->Fsm)) << enemy->Fsm->GetCurrentState();
        ASSERT_TRUE(WaitFor<EnemyIdle>());
        JabRecord().DamageAmount = enemy->Stamina();
        attacker->SetPosition(enemy->Position() - Vec3(1.2f, 0, 0));
        attacker->Facing.FaceRight();
        RunFrames(3);
        LandJab();
        EXPECT_TRUE(enemy->HasDeathRun());
    }

    bool EnemyIsFree() const {
        const Fsm& body = *enemy->Fsm;
        return !enemy->Puppet.InPuppet() && !body.IsCurrentState<EnemySlaveIdle>() &&
               !body.IsCurrentState<EnemyHeldhit>() && enemy->EntityPhysics.ApplyGravity &&
               enemy->GetObject().GetLayer() == Layer("EntityCollision");
    }

    std::optional<engine::VirtualPad> pad;
    Ref<Player> player;
};

TEST_F(HoldTest, HoweverAHoldEndsTheHeldThugFightsOnAndCanBeBeaten) {
    const std::vector<std::pair<std::string, std::function<void()>>> endings{
        {"she holds on until her break move lets go", [] {}},
        {"she takes up a weapon",
         [&] {
             const auto bat = Spawn("{extends: objects/weapons/BaseballBat, position: [-0.5, 0, -2]}");
             RunFrames(2);
             bat->GetComponent<Weapon>()->Pickup(*player);
         }},
        {"a blow floors her", [&] { Floor(10); }},
        {"she goes through a door", [&] { player->EnterDoor(nullptr); }},
        {"she falls into a pit", [&] { player->FallIntoPit(1, 10); }},
        {"she drops out", [&] { PlayerManager::Instance()->PlayerQuit(*player); }},
        {"a blow ends her", [&] { Floor(9999); }},
    };
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        if (!player) player = SpawnPlayer({0, 0, -2});
        Bring("MaleThug");
        RunFrames(3);
        HoldTheThug();
        end();
        if (RunUntil([&] { return EnemyIsFree(); }, 4)) {
            FightOnAndFall();
        } else {
            ADD_FAILURE() << "still held, in " << enemy->Fsm->GetCurrentState();
        }
        attacker->SetPosition({-5, 0, -4});
        if (player) player->GetObject().DestroyNow();
        player = nullptr;
        pad->ReleaseAll();
        RunFrames(2);
    }
}

TEST_F(HoldTest, HerKneeHurtsTheThugSheHoldsAndFromBehindSendsItReelingFree) {
    HoldTheThug();
    const int before = enemy->Stamina();
    pad->Press("QuickAttack");
    ASSERT_TRUE(RunUntil([&] { return enemy->Stamina() < before; }, 1)) << "a knee hurts";
    // Its spark flies where the knee meets the thug, between the two, at the height of the thug's middle.
    const Vec3 spark = enemy->LastHitPosition.Get();
    EXPECT_GT(spark.x, player->Position().x);
    EXPECT_LT(spark.x, enemy->Position().x);
    EXPECT_NEAR(spark.y, 1.1f, 0.3f);
    RunSeconds(0.5f);
    EXPECT_TRUE(player->Puppet.IsMaster && enemy->Puppet.IsSlave) << "and the thug stays held";

    // One that would beg, the last of the room, could not be taken from behind.
    Bring("MaleThug", "EnemyEnitity: {_WillNotBeg: true}");
    ASSERT_TRUE(RunUntil([&] { return BodyStates::IsPlayerOnFoot(*player->Fsm); }, 2));
    player->SetPosition({0, 0, -2});
    player->Facing.FaceRight();
    HoldTheThug(true);
    pad->Press("QuickAttack");
    EXPECT_TRUE(RunUntil([&] { return EnemyIsFree() && enemy->Fsm->IsCurrentState<EnemyGroggy>(); }, 1));
}

TEST_F(HoldTest, AThugThrownIntoItsMateBowlsItOverUnhurt) {
    const auto mate = Spawn("{extends: fighters/MaleThug, position: [4, 0, -2]}")->GetComponent<EnemyEnitity>();
    mate->AIBrain_SetEnable(false);
    pad->Press("QuickAttack");
    ASSERT_TRUE(RunUntil([&] { return enemy->LastHitBy_NonKnockdown == player; }, 1));
    RunSeconds(1);
    HoldTheThug();
    const int before = mate->Stamina();
    pad->Press("HeavyAttack");
    EXPECT_TRUE(RunUntil([&] { return mate->Fsm->IsCurrentState<EnemyKnockdown>(); }, 1.5f));
    EXPECT_EQ(mate->Stamina(), before);
}

TEST_F(HoldTest, AStickPushThatReachesADazedThugBeforeTheSpecialHoldsItAndLeavesTheMeterWhole) {
    GameplayTweaks::instance()->UnlockAllMoves = true;
    const int cost = static_cast<int>(player->GetMoveDescription("RidozeSpecial2")->SpecialCost);
    struct Case {
        int framesOfStickFirst;
        bool holds;
    };
    // Walking reaches for the thug from its second frame on, and a hold outranks an attack that waits to begin.
    for (const auto [framesOfStickFirst, holds] : {Case{0, false}, Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(framesOfStickFirst);
        Bring("MaleThug", "EnemyEnitity: {_WillNotBeg: true}");
        enemy->AIBrain_SetEnable(false);
        player->SetPosition({0, 0.02f, -2});
        player->Facing.FaceRight();
        player->SetSpecial(player->MaxSpecial);
        enemy->SetPosition({1.3f, 0, -2});
        enemy->Facing.FaceLeft();
        enemy->ChangeState<EnemyGroggy>();
        RunFrames(3);
        pad->Move({1, 0});
        RunFrames(framesOfStickFirst);
        pad->Press("SpecialAttack");
        RunFrames(3);
        pad->Move({});
        EXPECT_EQ(player->Puppet.IsMaster, holds);
        EXPECT_EQ(player->CurrentAnimName == "RidozeSpecial2", !holds);
        EXPECT_EQ(player->Special(), holds ? player->MaxSpecial : player->MaxSpecial - cost);
        RunSeconds(3);
        ASSERT_TRUE(RunUntil([&] { return BodyStates::IsPlayerOnFoot(*player->Fsm); }, 3));
    }
}

TEST_F(HoldTest, EveryCharacterJumpsOutOfHerLauncherAfterTheThugItThrewUp) {
    for (const char* character : {"Ridoze", "Zodir", "Tobiru", "Vadi"}) {
        SCOPED_TRACE(character);
        player->GetObject().DestroyNow();
        player = SpawnPlayer({0, 0, -2}, character);
        LaunchTheThug();
        // The jump has to come out of the launcher itself, not once it is over.
        EXPECT_TRUE(player->Fsm->IsPreviousState<PlayerAttack>()) << player->Fsm->GetCurrentState();
        RunSeconds(3);
    }
}

TEST_F(HoldTest, HerJumpKickOutOfTheLauncherMeetsTheThugWhileItIsStillUp) {
    const int launched = LaunchTheThug();
    RunFrames(6);
    pad->Press("QuickAttack");
    EXPECT_TRUE(RunUntil([&] { return enemy->Stamina() < launched && !enemy->IsGrounded; }, 1));
}

TEST_F(HoldTest, AThugHeldAgainstTheWallStaysOutOfItAndPushesHerBack) {
    // The ring's wall stands from x = 6 on. Her blows have pinned the thug to it, and she stands close, inside its
    // reach, as it reels.
    constexpr float kWallFace = 6;
    constexpr float kRounding = 0.01f;
    enemy->SetPosition({5.55f, 0, -2});
    enemy->Facing.FaceLeft();
    enemy->ChangeState<EnemyGroggy>();
    player->SetPosition({4.9f, 0, -2});
    RunFrames(2);
    pad->Move({1, 0});
    ASSERT_TRUE(RunUntil([&] { return player->Puppet.IsMaster; }, 2));

    const Ref<Collider> body = enemy->GetComponent<Collider>();
    float deepest = -INFINITY;
    const auto watch = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            RunFrames();
            deepest = std::max(deepest, body->WorldBounds().max.x - kWallFace);
        }
    };
    // She keeps walking into it.
    watch(0.5f);
    pad->Move({});
    pad->Press("QuickAttack");
    watch(0.5f);
    EXPECT_LE(deepest, kRounding) << "the thug sank into the wall";
    EXPECT_TRUE(enemy->Puppet.IsSlave) << "and she still holds it";
    EXPECT_LE(player->Position().x, kWallFace - enemy->Puppet.SlaveOffsetX) << "she stands back from the wall";

    // Thrown at the wall, it leaves her hands at the wall's face, not inside it.
    pad->Press("HeavyAttack");
    watch(0.5f);
    EXPECT_FALSE(enemy->Puppet.InPuppet());
    EXPECT_LE(deepest, kRounding) << "the throw carried the thug into the wall";
}

TEST_F(HoldTest, APlayerLetGoWithoutAThrowGetsBackOnHerFeet) {
    enemy->SetPosition({1.3f, 0, -2});
    player->Facing.FaceRight();
    player->ChangeState<PlayerGroggy>();
    RunFrames(2);
    // As the foreman takes a player in his inhale: only bosses grab.
    enemy->SuccessfulGrab(*player);
    RunFrames(2);
    ASSERT_TRUE(player->Fsm->IsCurrentState<PlayerSlaveIdle>());
    // Holding on without a blow, it lets go with its break move.
    ASSERT_TRUE(RunUntil([&] { return !player->Puppet.IsSlave; }, 4));
    ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerIdle>(); }, 1));
    const float x = player->Position().x;
    pad->Move({-1, 0});
    RunSeconds(0.5f);
    EXPECT_LT(player->Position().x, x - 0.5f) << "she walks away";
    EXPECT_TRUE(RunUntil([&] { return enemy->Fsm->IsCurrentState<EnemyIdle>(); }, 1));
}

TEST_F(HoldTest, PhotoFinishSlamsAThugIntoTheWallToBounceOffHighWhereAChainsLastKickBouncesLow) {
    const auto peakOffTheWall = [&](const std::string& move) {
        Bring("MaleThug", "EnemyEnitity: {_WillNotBeg: true}", {4.3f, 0, -2});
        enemy->AIBrain_SetEnable(false);
        player->SetPosition({3, 0, -2});
        player->Facing.FaceRight();
        RunSeconds(0.5f);
        const ComboMove blow{.ToMove = player->GetMoveDescription(move)};
        player->DoAttack(&blow);
        EXPECT_TRUE(RunUntil([&] { return In<EnemyWallHitIntro>(); }, 2)) << move << " meets the wall";
        EXPECT_TRUE(RunUntil([&] { return !In<EnemyWallHitIntro>(); }, 1));
        const float start = enemy->Position().y;
        float peak = start;
        RunFrames(5);
        EXPECT_TRUE(RunUntil(
            [&] {
                peak = std::max(peak, enemy->Position().y);
                return enemy->IsGrounded;
            },
            3));
        EXPECT_LT(enemy->Position().x, 5.5f) << "off the wall";
        return peak - start;
    };
    const float slam = peakOffTheWall("RidozeSpecial2");
    const float kick = peakOffTheWall("RidozeQuick4");
    EXPECT_GT(slam, 2 * kick) << "rose " << slam << " off the slam and " << kick << " off the kick";
}

TEST_F(HoldTest, ALandedBlowFreezesSparksShakesAndRumblesOnOneFrame) {
    Spawn("{extends: camera/Rig}");
    const Ref<GameplayCamera> rig = GameplayCamera::instance();
    enemy->SetPosition({1.3f, 0, -2});
    enemy->AIBrain_SetEnable(false);
    player->Facing.FaceRight();
    RunSeconds(0.5f);
    // A spark is a copy of one of the fight's hit effects, out of its pool.
    const auto sparkFlies = [] {
        return std::ranges::any_of(Scenes::FindAll<ParticleSystem>(), [](const Ref<ParticleSystem>& particles) {
            for (Ref<SceneObject> at = particles->GetObject(); at; at = at->Parent()) {
                if (at->Name().starts_with("Hit") && at->Name().ends_with("(Clone)")) return at->ActiveInHierarchy();
            }
            return false;
        });
    };
    std::map<std::string, int> first;
    const auto note = [&](const std::string& what, bool seen, int frame) {
        if (seen && !first.contains(what)) first[what] = frame;
    };
    pad->Press("HeavyAttack");
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        note("freeze", player->PauseOnHit.IsPaused(), frame);
        note("reaction", enemy->Stamina() < enemy->StartingStamina, frame);
        note("shake", rig->GetCameraTransform(false).Position() != rig->GetCameraTransform(true).Position(), frame);
        note("rumble", pad->Device().VibrationLevel(1) > 0, frame);
        note("spark", sparkFlies(), frame);
    }
    ASSERT_TRUE(first.contains("freeze"));
    for (const auto& [what, frame] : first) EXPECT_EQ(frame, first["freeze"]) << what;
    EXPECT_EQ(first.size(), 5u);
}

} // namespace
} // namespace TVX
