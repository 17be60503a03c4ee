#include "engine/input/VirtualDevices.h"
#include "game/bosses/durgan/DurganGroundProjectile.h"
#include "game/combat/FightTest.h"
#include "game/player/Player.h"

namespace TVX {
namespace {

/// Tobiru, from her real template, with her head spin learned and a full meter, and a sparring foe down the ring.
class TobiruTornadoTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        pad.emplace(0);
        tobiru = ReplaceAttackerWith("Tobiru");
    }

    static Ref<Tobiru_Tornado_Projectile> Tornado() {
        for (const Ref<Tobiru_Tornado_Projectile>& tornado : Scenes::FindAll<Tobiru_Tornado_Projectile>()) {
            if (tornado->GetObject().ActiveSelf()) return tornado;
        }
        return nullptr;
    }

    std::optional<engine::VirtualPad> pad;
    Ref<Player> tobiru;
};

TEST_F(TobiruTornadoTest, HerHeadSpinSendsATornadoThatStrikesAFoeAgainAndAgain) {
    // Out of the spin's own reach, which ends a step and a half from her.
    victim->SetPosition({3.5f, 0, -2.015f});
    RunFrames(2);
    const int before = victim->Stamina();
    pad->Press("SpecialAttack");
    ASSERT_TRUE(RunUntil([&] { return tobiru->CurrentAnimName == "TobiruSpecial1"; }, 3.0f / 60));
    ASSERT_TRUE(RunUntil([&] { return Tornado() != nullptr; }, 0.5f));
    const Ref<Tobiru_Tornado_Projectile> tornado = Tornado();
    EXPECT_NEAR(tornado->Position().x, tobiru->Position().x + 1.2f, 0.1f) << "it leaves just ahead of her";
    EXPECT_NEAR(tornado->Position().y, 0, 0.05f) << "on the floor";
    EXPECT_GT(tornado->Velocity().x, 0) << "and wanders the way she faces";

    RunSeconds(1.5f);
    const size_t hits = victim->reactions.size();
    EXPECT_GE(hits, 3u) << "a fresh swing every tenth of a second strikes the foe inside it again";
    EXPECT_EQ(before - victim->Stamina(), static_cast<int>(hits) * 2) << "each strike is the tornado's own";
    // It comes apart by itself a few seconds later.
    EXPECT_TRUE(RunUntil([&] { return Tornado() == nullptr; }, 4));
}

TEST_F(TobiruTornadoTest, FacingLeftSheSendsItLeft) {
    victim->SetPosition({5, 0, -2.015f});
    // A tap to the left turns her.
    pad->Move({-1, 0});
    RunFrames(2);
    pad->Move({0, 0});
    RunFrames(10);
    ASSERT_EQ(tobiru->Facing.FacingSign(), -1);
    pad->Press("SpecialAttack");
    ASSERT_TRUE(RunUntil([&] { return tobiru->CurrentAnimName == "TobiruSpecial1"; }, 3.0f / 60));
    ASSERT_TRUE(RunUntil([&] { return Tornado() != nullptr; }, 0.5f));
    EXPECT_NEAR(Tornado()->Position().x, tobiru->Position().x - 1.2f, 0.1f);
    EXPECT_LT(Tornado()->Velocity().x, 0);
}

} // namespace
} // namespace TVX
