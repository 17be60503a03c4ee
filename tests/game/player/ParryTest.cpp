#include <optional>

#include "engine/input/VirtualDevices.h"
#include "game/SpawnPlayer.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/states/PlayerBodyStates.h"

namespace TVX {
namespace {

/// Ridoze, played by pad, with her guard up against a real thug's jab; the sparring fighter stands aside.
class ParryTest : public EnemyTest {
protected:
    /// What became of one jab.
    struct Outcome {
        /// The first frame of the jab after which it had met her, or 0.
        int landedAt = 0;
        bool pushedBack = false;
        bool parried = false;
        int parriesCounted = 0;
        bool hurt = false;
    };

    /// Before the thug's press, and long enough for the parry's moment to pass.
    static constexpr int kGuardUpAlready = 0;
    /// Longer than the thug's whole jab.
    static constexpr int kJabFrames = 60;

    void SetUp() override {
        EnemyTest::SetUp();
        attacker->SetPosition({-5, 0, -4});
        pad.emplace(0);
    }

    /// A fresh player and a fresh thug face to face, both standing still.
    void FaceAThug() {
        if (player) player->GetObject().DestroyNow();
        pad->ReleaseAll();
        Bring("MaleThug");
        player = SpawnPlayer({0, 0, -2});
        RunFrames(3);
    }

    /// The thug jabs. Her guard goes up in frame `guardAt` of the jab, counted from his press, and is let go so that
    /// her body finds it down in frame `letGoAt`, with the stick pushed towards him when `walkOn`; the jab is followed
    /// to its end. The pad is read into her flags after the physics step, so her body sees a release a frame late.
    Outcome Jab(int guardAt, std::optional<int> letGoAt = {}, bool walkOn = false) {
        FaceAThug();
        if (guardAt == kGuardUpAlready) {
            pad->Hold("Block");
            RunSeconds(0.5f);
        }
        Outcome outcome;
        player->Fsm->_action_stateChange = [&] { outcome.parried |= player->Fsm->IsCurrentState<PlayerParry>(); };
        enemy->Fsm->_action_stateChange = [&] {
            outcome.pushedBack |= enemy->Fsm->IsCurrentState<EnemyBlockPushedByPlayer>();
        };
        const int parries = player->SuccessfulParries();
        const int stamina = player->Stamina();

        Pad().Quick = true;
        for (int frame = 1; frame <= kJabFrames; ++frame) {
            if (frame == guardAt) pad->Hold("Block");
            if (letGoAt == frame + 1) {
                pad->Release("Block");
                if (walkOn) pad->Move({1, 0});
            }
            RunFrames();
            if (frame == 2) Pad().Quick = false;
            if (enemy->HasHitTarget && outcome.landedAt == 0) outcome.landedAt = frame;
        }
        player->Fsm->_action_stateChange = nullptr;
        enemy->Fsm->_action_stateChange = nullptr;
        outcome.parriesCounted = player->SuccessfulParries() - parries;
        outcome.hurt = player->Stamina() < stamina;
        return outcome;
    }

    std::optional<engine::VirtualPad> pad;
    Ref<Player> player;
};

TEST_F(ParryTest, AThugIsPushedBackOnlyByAParryThatHappensAndIsCounted) {
    // A guard that has been up a while blocks the jab, and no more.
    const Outcome blocked = Jab(kGuardUpAlready);
    EXPECT_FALSE(blocked.parried || blocked.pushedBack || blocked.hurt);
    const int lands = blocked.landedAt;
    ASSERT_GT(lands, 4) << "the jab needs a wind-up in which the guard can go up";

    struct Case {
        const char* name;
        std::optional<int> letGoAt;
        bool walkOn;
        bool parried;
        bool hurt;
    };
    const Case cases[] = {
        {"held through the blow", {}, false, true, false},
        {"let go a step after the blow", lands + 1, false, true, false},
        {"let go in the step the blow lands", lands, false, false, false},
        {"let go in that step, walking on", lands, true, true, false},
        {"let go a step before the blow", lands - 1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Jab(lands - 3, c.letGoAt, c.walkOn);
        EXPECT_EQ(outcome.landedAt, lands);
        EXPECT_EQ(outcome.parried, c.parried);
        EXPECT_EQ(outcome.pushedBack, outcome.parried) << "a thug reels back from a parry, and only from one";
        EXPECT_EQ(outcome.parriesCounted, outcome.parried ? 1 : 0);
        EXPECT_EQ(outcome.hurt, c.hurt);
    }
}

} // namespace
} // namespace TVX
