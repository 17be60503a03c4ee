#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/types/Type.h"

namespace engine {
namespace {

struct Boxer : Component {
    static void Describe(Type<Boxer>& type) { type.Method("Shout", &Boxer::Shout); }
    void Shout(int volume) { shouted += volume; }
    int shouted = 0;
};
REGISTER_TYPE(Boxer);

TEST(Animator, PlaysAnAttackAndTakesItsBoxAwayWhenInterrupted) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "Moves.yaml", R"(
type: AnimatorController
parameters: {Flinch: trigger}
any: [{to: Idle, if: Flinch}]
states:
  Idle: {length: 2, loop: true}
  Jab:
    Box.active: {during: [2, 4]}
    Box.position: {0: [0, 0], 4: [1, 0]}
    events: {0: Shout(1), 4: Shout(10)}
    next: Idle
)");
    WriteFileAtomically(folder.Path() / "Fighter.yaml",
                        "{Animator: {controller: Moves}, Boxer: {}, children: {Box: {active: false}}}");
    EngineOptions options;
    options.dataFolders = {folder.Path()};
    Engine engine(options);
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) engine.RunFrame();
    };
    const auto fighter = Instantiate(Assets::Load<Template>("Fighter"));
    const auto animator = fighter->GetComponent<Animator>();
    const auto box = fighter->FindChild("Box");

    run(3);
    EXPECT_TRUE(animator->IsFinished());
    animator->Play("Jab");
    EXPECT_FALSE(animator->IsFinished());
    run(3);
    EXPECT_TRUE(box->ActiveSelf());
    EXPECT_EQ(box->LocalPosition().x, 0.5f);
    animator->SetTrigger("Flinch");
    run(1);
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_EQ(fighter->GetComponent<Boxer>()->shouted, 1);

    animator->Play("Jab");
    run(5);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(fighter->GetComponent<Boxer>()->shouted, 12);
}

} // namespace
} // namespace engine
