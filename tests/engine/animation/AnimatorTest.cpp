/*
 * Tests Animator on a fighter built from content files, reading back its sprite, hit box, mover
 * and spoken words after a known number of frames. Clip events call the methods that Boxer
 * registers, and said keeps them in order, so both poses and calls can be checked. The first frame
 * after Play shows frame 0 of the clip, so RunFrames(3) shows frame 2. Most expected numbers come
 * from kMoves and kFighter, and change with them.
 */
#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/types/Type.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The receiver of the clip events. Show takes a SpriteRenderer, so the argument Body in a clip
// must be resolved from the object to its component; Sign records which state the running event
// belongs to.
struct Boxer : Component {
    static void Describe(Type<Boxer>& type) {
        type.Field("canCancel", &Boxer::canCancel)
            .Field("reaction", &Boxer::reaction)
            .Method("Say", &Boxer::Say)
            .Method("Show", [](Boxer& boxer, Ref<SpriteRenderer> picture) { boxer.Say(picture->Name()); })
            .Method("Sign", [](Boxer& boxer) { boxer.Say(boxer.GetComponent<Animator>()->EventStateName()); });
    }
    void Say(std::string_view word) { said.emplace_back(word); }

    bool canCancel = true;
    Ref<AnimationClip> reaction;
    std::vector<std::string> said;
};
REGISTER_TYPE(Boxer);

/// Poses its fighter anew when it is switched on, as entering a state does.
struct Reposer : Component {
    // Needs an Animator on the object or above it, since the result is used unchecked.
    void OnEnable() override { GetComponentInParent<Animator>()->Refresh(); }
};
REGISTER_TYPE(Reposer);

// Holds of 2, 3 and 1 make the jab 6 frames long. Hit is on for frames 2 to 4, as the end of a
// during range is left out, and Mover gains 0.25 a frame. The event at 6 sits on the very end of
// the clip, so it is heard only if the jab runs out.
constexpr std::string_view kMoves = R"(
type: AnimatorController
params: {Class: ""}
abstract: true
into: Body.sprite
parameters: {Flinch: trigger, OnGround: false, Weapon: 0}
any: [{to: $(Class)Idle, if: Flinch}]
states:
  $(Class)Idle: {sprites: art/$(Class), holds: 2, loop: true}
  $(Class)Jab:
    sprites: art/$(Class)
    holds: [2, 3, 1]
    Hit.active: {during: [2, 5]}
    Hit@BoxCollider wide.size: [2, 1, 1]
    .canCancel: {0: false, 5: true}
    Mover.position: {0: [0, 0], 4: [1, 0]}
    events: {0: Sign, 2: Show(Body), 6: Say(end)}
    next: $(Class)Idle
  March: {length: 4, loop: true, events: {0: Say(left), 2: Say(right)}}
  Feint: {length: 4, events: {1: [Play(March), Say(lost)]}}
  Dive: {length: 2, transitions: [{to: March, if: OnGround, after: 1}]}
layers:
  Overlay:
    states:
      Empty: {}
      Swing:
        select: Weapon
        clips: [{name: Bat, Mover.position: [5, 0]}, {name: Fish, Mover.position: [7, 0], events: {0: Say(slap)}}]
)";

// The two colliders differ in size so that a test can tell which one a clip has written. Hit being
// off and wide being 1 are the values to which those fields must return after a clip.
constexpr std::string_view kFighter = R"(
Animator: {controller: moves/Ann}
Boxer: {reaction: moves/Ann/AnnJab}
children:
  Body: {SpriteRenderer: {}}
  Hit: {active: false, BoxCollider: {size: [3, 3, 3]}, BoxCollider wide: {size: [1, 1, 1]}}
  Mover: {}
)";

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        // Three sprites, numbered from 0, match the three holds in kMoves; a fourth hold would
        // have no picture.
        Write("art.yaml",
              "{defaults: {type: Sprite, texture: Page, rect: [0, 0, 1, 1]}, assets: {Ann_0: {}, Ann_1: {},"
              " Ann_2: {}, Page: {type: Texture, image: Page.pgm}}}");
        // A greymap of one pixel, whose value is the byte x.
        Write("Page.pgm", "P5 1 1 255 x");
        Write("moves/shared.yaml", kMoves);
        Write("moves/Ann.yaml", "{extends: moves/shared, with: {Class: Ann}}");
        Write("Fighter.yaml", kFighter);
    }

    // Fills the four Refs, so it has to come before any helper that reads them.
    void SpawnFighter() {
        fighter = Spawn("extends: Fighter");
        animator = fighter->GetComponent<Animator>();
        boxer = fighter->GetComponent<Boxer>();
        hit = fighter->FindChild("Hit");
    }
    std::string Picture() const { return fighter->GetComponentInChildren<SpriteRenderer>()->sprite->Name(); }
    float MoverX() const { return fighter->FindChild("Mover")->LocalPosition().x; }
    // Colliders count in the order they are written in kFighter: 0 is the plain one, 1 is wide.
    float BoxWidth(int index) const { return hit->GetComponents<BoxCollider>()[index]->Size().x; }

    Ref<SceneObject> fighter;
    Ref<Animator> animator;
    Ref<Boxer> boxer;
    Ref<SceneObject> hit;
};

TEST_F(AnimatorTest, AnAttackPlaysFrameByFrameAndLeadsOn) {
    SpawnFighter();
    animator->Play(boxer->reaction->Name());
    std::vector<std::string> frames;
    for (int i = 0; i < 7; ++i) {
        RunFrames();
        frames.push_back(fmt::format("{} {:d} {:d} {}", Picture(), hit->ActiveSelf(), boxer->canCancel, MoverX()));
    }
    // The last entry is already AnnIdle: the jab ran out after 6 frames, and Mover, which the idle
    // clip does not mention, is back at 0.
    EXPECT_THAT(frames, ElementsAre("Ann_0 0 0 0", "Ann_0 0 0 0.25", "Ann_1 1 0 0.5", "Ann_1 1 0 0.75", "Ann_1 1 0 1",
                                    "Ann_2 0 1 1", "Ann_0 0 1 0"));
    EXPECT_EQ(animator->StateName(), "AnnIdle");
    EXPECT_THAT(boxer->said, ElementsAre("AnnJab", "Body", "end"));
}

TEST_F(AnimatorTest, AnInterruptedAttackLeavesNothingBehind) {
    SpawnFighter();
    animator->Play("AnnJab");
    RunFrames(3);
    EXPECT_EQ(BoxWidth(0), 3);
    EXPECT_EQ(BoxWidth(1), 2);
    // The jab animates only the position of Mover, so a scale set meanwhile must outlast the
    // reset.
    fighter->FindChild("Mover")->SetLocalScale(Vec3(4));
    animator->Play("AnnIdle");
    RunFrames(9);
    EXPECT_FALSE(hit->ActiveSelf());
    EXPECT_TRUE(boxer->canCancel);
    EXPECT_EQ(BoxWidth(1), 1);
    EXPECT_EQ(fighter->FindChild("Mover")->LocalScale().x, 4);
    // The word end is missing, because a replaced clip does not fire the events it never reached.
    EXPECT_THAT(boxer->said, ElementsAre("AnnJab", "Body"));

    // A value set by hand on a field that clips animate does not survive a change of state: March
    // never mentions canCancel, yet it is true again.
    boxer->canCancel = false;
    animator->Play("March");
    RunFrames();
    EXPECT_TRUE(boxer->canCancel);
}

TEST_F(AnimatorTest, QueriesDescribeAStateAsSoonAsItIsPlayed) {
    SpawnFighter();
    RunFrames(10);
    // Playing the state that already runs does not restart it. Ten frames reach frame 9 of a 6
    // frame loop, and 9 / 6 = 1.5, so the time counts whole passes too.
    animator->Play("AnnIdle");
    EXPECT_EQ(animator->NormalizedTime(), 1.5f);
    const int idle = animator->StateHash();

    // Starts at frame 3 of 6. The queries answer for the jab at once, but the pose waits for
    // Refresh or the next frame. The events at 0 and 2 lie before the start and are skipped.
    animator->Play("AnnJab", 0, 0.5f);
    EXPECT_FALSE(animator->IsFinished());
    EXPECT_FLOAT_EQ(animator->StateLength(), 0.1f);
    EXPECT_NE(animator->StateHash(), idle);
    EXPECT_FALSE(hit->ActiveSelf());
    animator->Refresh();
    EXPECT_TRUE(hit->ActiveSelf());
    RunFrames();
    EXPECT_THAT(boxer->said, IsEmpty());
}

TEST_F(AnimatorTest, EventsFireOncePerPassUntilHeldOrReplaced) {
    SpawnFighter();
    animator->Play("Feint");
    // The second frame fires Play(March), which drops the rest of Feint's list, so lost is never
    // said, and March speaks its first word in that same frame.
    RunFrames(2);
    EXPECT_THAT(boxer->said, ElementsAre("left"));
    animator->SetSpeed(0);
    RunFrames(5);
    // One step from 0 to 7 in a loop of 4 crosses 2, 4 and 6, so right, left and right are all
    // said, in order.
    animator->SetSpeed(7);
    RunFrames();
    EXPECT_THAT(boxer->said, ElementsAre("left", "right", "left", "right"));

    animator->SetSpeed(1);
    Time::SetScale(0);
    RunFrames(5);
    EXPECT_EQ(boxer->said.size(), 4);
    // Real time ignores the stopped clock: the next step reaches 8, the start of a new pass, and
    // says left.
    animator->SetRealTime(true);
    RunFrames();
    EXPECT_EQ(boxer->said.size(), 5);
}

TEST_F(AnimatorTest, TransitionsWaitForTheirConditions) {
    SpawnFighter();
    animator->Play("Dive");
    // Dive lasts 2 frames and has no next, so it stays the current state until its condition
    // holds.
    RunFrames(5);
    EXPECT_EQ(animator->StateName(), "Dive");
    animator->SetBool("OnGround", true);
    RunFrames();
    EXPECT_EQ(animator->StateName(), "March");
    animator->SetTrigger("Flinch");
    RunFrames();
    EXPECT_EQ(animator->StateName(), "AnnIdle");

    fighter->SetActive(false);
    // A trigger raised while the fighter is off must not linger; otherwise it would pull March
    // over to AnnIdle.
    animator->SetTrigger("Flinch");
    fighter->SetActive(true);
    animator->Play("March");
    RunFrames();
    EXPECT_EQ(animator->StateName(), "March");
}

TEST_F(AnimatorTest, AnOverlayPicksItsClipAndSilentLayersDoNothing) {
    SpawnFighter();
    animator->Play("AnnJab");
    // The weapon number is the index into clips, so 1 picks Fish. Its 7 wins over the 0.5 that the
    // jab writes to Mover below it.
    animator->SetFloat("Weapon", 1);
    animator->SetLayerWeight(animator->LayerIndex("Overlay"), 1);
    animator->Play("Swing", 1);
    RunFrames(3);
    EXPECT_EQ(animator->ClipName(1), "Fish");
    EXPECT_EQ(MoverX(), 7);

    // With both weights at 0 the fields return to their resting values, and neither the restarted
    // slap nor the jab's last word is heard.
    animator->SetLayerWeight(0, 0);
    animator->SetLayerWeight(1, 0);
    animator->Play("Swing", 1, 0);
    RunFrames();
    EXPECT_FALSE(hit->ActiveSelf());
    EXPECT_EQ(MoverX(), 0);
    RunFrames(5);
    EXPECT_THAT(boxer->said, ElementsAre("AnnJab", "slap", "Body"));
}

TEST_F(AnimatorTest, SwappedControllersShareTheValuesThatFieldsReturnTo) {
    Write("special.yaml", R"(
        assets:
          Moves: {type: AnimatorController, states: {Taunt: {}, Spin: ~, Whirl: {extends: Spin, length: 9}}}
          Spin: {type: AnimationClip, Hit.active: true}
    )");
    SpawnFighter();
    const auto shared = animator->Controller();
    const auto special = Assets::Load<AnimatorController>("special/Moves");
    animator->Play("AnnJab");
    RunFrames(3);
    // Taunt follows a state that switches Hit on, so it would show Hit still on if a controller
    // had taken a value posed by a clip for the resting one. Spin has no body and takes the clip
    // of that name; Whirl extends it.
    for (const std::string_view state : {"Spin", "Taunt", "Whirl", "Taunt"}) {
        animator->SetController(shared);
        EXPECT_FALSE(animator->HasState(state));
        animator->SetController(special);
        animator->Play(state);
        RunFrames();
        EXPECT_EQ(animator->ClipName(), state);
        EXPECT_EQ(hit->ActiveSelf(), state != "Taunt");
        EXPECT_TRUE(boxer->canCancel);
    }
}

TEST_F(AnimatorTest, TheContentCheckFindsFaultsInStatesThatNeverPlayed) {
    const std::vector<std::pair<std::string, std::string>> faults{
        {"Hti.active: true", "no child 'Hti'"},
        {".canCancle: true", "did you mean 'canCancel'"},
        {"Hit.size: [1, 1]", "name one with @"},
        {"Hit@BoxCollider tall.size: [1, 1]", "no BoxCollider tall"},
        {"Hit.active: perhaps", "perhaps"},
        {"sprites: art/Ann, holds: [1, 1, 1, 1]", "Ann_3"},
        {"events: {0: Sing}", "unknown method 'Sing'"},
        {"events: {0: Show(Mover)}", "nothing that the method takes"},
        {"events: {9: Sign}", "the clip lasts"},
        {"next: Idel", "did you mean 'Idle'"},
    };
    for (size_t i = 0; i < faults.size(); ++i) {
        // The fault stands on the second line of its file, in a state that is not the first and is
        // never played.
        Write(fmt::format("Bad{}.yaml", i),
              "extends: Fighter\nAnimator: {controller: {into: Body.sprite, states: {Idle: {}, Bad: {" +
                  faults[i].first + "}}}}");
    }
    StartEngine();
    ContentCheck::Run();
    const auto errors = TakeErrors();
    for (size_t i = 0; i < faults.size(); ++i) {
        EXPECT_THAT(errors, testing::Contains(testing::AllOf(HasSubstr(fmt::format("Bad{}.yaml:2", i)),
                                                             HasSubstr(faults[i].second))));
    }
    // The equal count shows that a fault is reported once and that the sound content adds no
    // errors.
    EXPECT_EQ(errors.size(), faults.size()) << testing::PrintToString(errors);
}

TEST_F(AnimatorTest, ARefreshFromAHookThatAClipSetsOffKeepsThePose) {
    SpawnFighter();
    // Frame 2 switches Hit on, so Refresh runs while that frame is still being written. The fields
    // listed after Hit.active must still end at their values for frame 2, false and 0.5.
    hit->AddComponent<Reposer>();
    animator->Play("AnnJab");
    RunFrames(3);
    EXPECT_FALSE(boxer->canCancel);
    EXPECT_EQ(MoverX(), 0.5f);
}

TEST_F(AnimatorTest, AFighterSwitchedOffInMidAttackComesBackHarmless) {
    SpawnFighter();
    animator->Play("AnnJab");
    RunFrames(3);
    fighter->SetActive(false);
    fighter->SetActive(true);
    // No frame has run since, so the reset must happen in the switching itself.
    EXPECT_FALSE(hit->ActiveSelf());
}

TEST_F(AnimatorTest, PlayingOnASilentLayerWritesNothing) {
    SpawnFighter();
    fighter->FindChild("Mover")->SetLocalPosition({3, 0, 0});
    // The weight of Overlay is still 0. Mover would be at 5 if Bat wrote to it, and at 0 if the
    // layer put back the resting value.
    animator->Play("Swing", 1);
    RunFrames();
    EXPECT_EQ(MoverX(), 3);
}

} // namespace
} // namespace engine
