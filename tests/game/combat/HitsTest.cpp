/*
 * Follows a hit from the moment the boxes meet to its effects: refusal, damage, reaction, freeze,
 * stun, invincibility and wall bounce. Most tests change the jab's record or a fighter's flags,
 * play a jab and compare the stamina lost or the reactions noted. Tables of cases call StartRound
 * for each row so that nothing carries over, except the refusals, which are lifted one by one on
 * the same pair. The last tests use attack volumes in place of a fighter's jab.
 */
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/ui/text/TextField.h"
#include "game/combat/FightTest.h"
#include "game/combat/hits/DamageText.h"
#include "game/combat/hits/HitstopManager.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using HitsTest = FightTest;

struct Case {
    const char* name;
    std::function<void()> arrange;
    int damage = 0;
};

TEST_F(HitsTest, TheFirstReasonToRefuseAHitWins) {
    // Every reason holds at first, and one more is lifted for each row.
    struct Refusal {
        const char* shown;
        std::function<void(bool)> set;
        bool attackerFreezes = false;
    };
    // The order of the rows is the order in which the game is expected to check them. With all of
    // them on, the first must win; once it is lifted the second must win, and so on. An empty text
    // means that no label is shown.
    const std::vector<Refusal> refusals{
        {"", [&](bool on) { victim->mCannotGetHit = on; }},
        {"", [&](bool on) { JabRecord().DamageAmount = on ? 0 : 10; }},
        {"", [&](bool on) { SceneLoader::instance()->_isSceneLoading = on; }},
        {"Missing Team", [&](bool on) { victim->Team = on ? nullptr : victim->GetComponent<Team>(); }},
        {"sameteam", [&](bool on) { attacker->Team->TeamType = on ? TeamType::Enemy : TeamType::Player; }},
        {"Zdiffrent is too much",
         [&](bool on) {
             // The attacker is at z = -2, so the gap is 0.6 while refused and 0.1 once lifted.
             victim->SetPosition({1.2f, 0.02f, on ? -2.6f : -2.1f});
         }},
        {"Wiff:SchoolBoyIdle", [&](bool on) { victim->IsDodging = on; }},
        {"", [&](bool on) { victim->IsBlocking = on; }, true},
    };
    GameplayTweaks::instance()->DamageText = true;
    victim->DoNotReactToZeroDamage = true;
    for (const Refusal& refusal : refusals) refusal.set(true);

    for (const Refusal& refusal : refusals) {
        Press(&CombatInput::Quick);
        // With the frame in Press this makes seven, which falls inside the jab's active span of 3
        // to 8, while a freeze can still be seen.
        RunFrames(6);
        const auto label = Scenes::Find<DamageText>();
        EXPECT_EQ(label ? label->GetRichText()->GetText() : "", refusal.shown);
        EXPECT_EQ(attacker->PauseOnHit.IsPaused(), refusal.attackerFreezes) << refusal.shown;
        // This outlasts both the jab and the one second that a label lives, so the next row cannot
        // find this row's text.
        RunSeconds(1.5f);
        EXPECT_EQ(victim->Stamina(), 1000) << refusal.shown;
        refusal.set(false);
    }
    EXPECT_EQ(Jab(), 10);
    EXPECT_THAT(victim->reactions, ElementsAre("hit"));
}

TEST_F(HitsTest, ADamageTextLastsASecond) {
    victim->DisplayTextAbove("10(10) HP:990");
    RunSeconds(0.97f);
    EXPECT_TRUE(Scenes::Find<DamageText>());
    // 0.97 + 0.05 = 1.02 seconds, so the two checks close in on one second from both sides.
    RunSeconds(0.05f);
    EXPECT_FALSE(Scenes::Find<DamageText>());
}

TEST_F(HitsTest, DamageFollowsMultipliersOverridesArmorAndBlocks) {
    const auto overridden = [&](int index, int value) {
        // The value goes into the table's last slot, which is index 6, so index 7 is the first one
        // past the end.
        JabRecord()._DamageAmountOverrideIndex = index;
        attacker->_AttackDamageOverride.back() = value;
    };
    // Damage is rounded up after multiplying: 10 * 1.01 = 10.1 gives 11, and an override of 7 *
    // 1.5 = 10.5 also gives 11. Where a row calls Jab while arranging, that blow uses up the armor
    // and the next one is measured.
    const std::vector<Case> cases{
        {"once, however long the boxes overlap", [] {}, 10},
        {"rounded up", [&] { attacker->DamageMultiplier = 1.01f; }, 11},
        {"the weapon multiplier needs a weapon", [&] { attacker->WeaponDamageMultiplier = 3; }, 10},
        {"an override is multiplied too", [&] { overridden(6, 7), attacker->DamageMultiplier = 1.5f; }, 11},
        {"an override of 0 is none", [&] { overridden(6, 0); }, 10},
        {"an index past the table is none", [&] { overridden(7, 7); }, 10},
        {"armor absorbs", [&] { victim->SetArmorHitPoint_Max(1, true); }, 0},
        {"and wears out", [&] { victim->SetToAnimArmorHitPoint(1), Jab(); }, 10},
        {"an animation's armour ends with it",
         [&] { victim->SetToAnimArmorHitPoint(9999), victim->PlayAnimation(victim->ClassName + "Idle"); }, 10},
        {"a block holds", [&] { victim->IsBlocking = true; }, 0},
        {"not from behind", [&] { victim->IsBlocking = true, victim->Facing.FaceRight(); }, 10},
        {"nor against the unblockable", [&] { victim->IsBlocking = true, attacker->SetUnblockable(true); }, 10},
        {"a master's plain blow is harmless",
         [&] {
             // The attacker becomes master of a third fighter, so the jab that follows is a
             // master's blow against somebody outside the hold.
             Puppet::SuccessfulGrab(*attacker, *Enter("Enemy", {-3, 0, -2}), false);
         },
         0},
    };
    for (const Case& each : cases) {
        StartRound();
        each.arrange();
        EXPECT_EQ(Jab(), each.damage) << each.name;
    }
}

TEST_F(HitsTest, TheVictimsSituationPicksItsReaction) {
    using enum ReactionType;
    // A row sets one flag on the victim and one reaction in the jab's record, then names the
    // reaction expected. An empty name means that none is played, as for a Heavy blow on a lying
    // victim.
    struct Row {
        bool CombatEntity::*situation;
        AttackReaction DamageInfo::*reaction;
        ReactionType authored;
        const char* played;
    };
    for (const Row& row : {
             Row{&CombatEntity::IsGroggy, &DamageInfo::StandReaction, Slammed, "hit"},
             Row{&CombatEntity::IsGroggy, &DamageInfo::StandReaction, Blownback_WallBounceHigh, "blownback"},
             Row{&CombatEntity::InKnockdown, &DamageInfo::InAirReaction, Heavy, "knockdown"},
             Row{&CombatEntity::InKnockdown, &DamageInfo::InAirReaction, Whiff, ""},
             Row{&CombatEntity::IsLying, &DamageInfo::GroundedReaction, Groundhit, "groundhit"},
             Row{&CombatEntity::IsLying, &DamageInfo::GroundedReaction, Heavy, ""},
         }) {
        StartRound();
        (*victim).*row.situation = true;
        (JabRecord().*row.reaction).ReactionType = row.authored;
        Jab();
        EXPECT_EQ(victim->reactions.empty() ? "" : victim->reactions.back(), row.played) << EnumName(row.authored);
    }
}

TEST_F(HitsTest, AFatalHitRaisesDeathInPlaceOfAReaction) {
    int deaths = 0;
    victim->OnDeathEvent.Add([&] { ++deaths; });
    // The first jab leaves 11 - 10 = 1, and the second is fatal. Only the first adds a "hit" to
    // the list.
    victim->SetStamina(11);
    Jab();
    EXPECT_EQ(deaths, 0);
    Jab();
    EXPECT_EQ(deaths, 1);
    EXPECT_THAT(victim->reactions, ElementsAre("hit"));
}

TEST_F(HitsTest, BothFightersFreezeForTheGlobalTimeAndTheVictimWiggles) {
    Press(&CombatInput::Quick);
    ASSERT_TRUE(RunUntil([&] { return attacker->PauseOnHit.IsPaused(); }));
    const Ref<SceneObject> avatar = victim->GetObject().FindChild("Avatar");
    EXPECT_EQ(victim->GetAnimator()->Speed(), 0);
    // The wiggle moves the avatar child, and it must return to exactly 0 or the sprite would stay
    // offset from its fighter.
    EXPECT_NE(avatar->LocalPosition().x, 0);

    const float frozenAt = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return !attacker->PauseOnHit.IsPaused(); }));
    EXPECT_NEAR(Time::Now() - frozenAt, 0.15f, 0.02f);
    RunFrames(2);
    EXPECT_EQ(victim->GetAnimator()->Speed(), 1);
    EXPECT_EQ(avatar->LocalPosition().x, 0);
}

TEST_F(HitsTest, TheStunMeterRunsDryAndLaterStunsStartWithAGrace) {
    // Two jabs take 60 and a third makes it 90, which is more than the 70 that the meter holds
    // again after a stun.
    JabRecord().StunAmount = 30;
    Jab();
    Jab();
    EXPECT_FALSE(victim->Stun.StunPending());
    Jab();
    EXPECT_TRUE(victim->Stun.StunPending());

    // The first stun leaves the victim open at once. The second begins with a spell in which it
    // cannot be hit, which is over by 4.9 seconds. Both end before 5.1.
    for (const bool hasGrace : {false, true}) {
        victim->Stun.SetStunned();
        EXPECT_EQ(victim->Stun.CanBeHit(), !hasGrace);
        RunSeconds(4.9f);
        EXPECT_TRUE(victim->Stun.Stunned() && victim->Stun.CanBeHit());
        RunSeconds(0.2f);
        EXPECT_EQ(victim->Stun.CurrentStun(), 70);
    }
}

TEST_F(HitsTest, InvincibilityRestartedWhileUnseenStillEndsVisible) {
    victim->StartInvincible();
    ASSERT_TRUE(RunUntil([&] { return victim->CharacterSprite->color == kClear; }));
    // The restart comes while the blinking sprite is clear. If the restart took that color for the
    // one to restore, the fighter would stay invisible after the effect ended.
    victim->StartInvincible();
    EXPECT_EQ(Jab(), 0);
    ASSERT_TRUE(RunUntil([&] { return victim->CanGetHit(); }, 1.5f));
    RunSeconds(1);
    EXPECT_EQ(victim->CharacterSprite->color, kWhite);
    EXPECT_EQ(Jab(), 10);
}

TEST_F(HitsTest, AFlyingFighterBowlsOverItsOwnSideOnce) {
    Jab();
    const Ref<Sparrer> mate = Enter("Enemy", {2.1f, 0, -2.1f});
    // The mate is put back in the path each time, yet only one knockdown is noted. Its stamina
    // stays at 1000, so being bowled over costs nothing.
    for (int flight = 0; flight < 2; ++flight) {
        mate->SetPosition({2.1f, 0.02f, -2.1f});
        victim->PlayAnimation("SchoolBoyFlight");
        RunSeconds(1.5f);
    }
    EXPECT_THAT(mate->reactions, ElementsAre("knockdown"));
    EXPECT_EQ(mate->Stamina(), 1000);
    EXPECT_THAT(attacker->reactions, IsEmpty());
}

TEST_F(HitsTest, AHighWallBounceAimsAtTheAttackerWhileThereIsOne) {
    // From the victim's x of 1.2, an attacker at -3.8 is 5 away and gives a speed of 5, while one
    // only 0.4 away still gives 1. NAN marks the row without an attacker, where the speed is 3.
    for (const auto& [attackerX, speed] : {std::pair{0.8f, 1.0f}, {-3.8f, 5.0f}, {NAN, 3.0f}}) {
        StartRound();
        JabRecord().StandReaction.ReactionType = ReactionType::Blownback_WallBounceHigh;
        Jab();
        if (std::isnan(attackerX)) {
            attacker->GetObject().DestroyNow();
            victim->VictimReaction.FaceAttacker();
        } else {
            attacker->SetPosition({attackerX, 0, -2});
        }
        victim->DoWallKnockdown(true);
        EXPECT_NEAR(victim->VictimReaction.PushImpulse().x, speed, 0.01f);
        EXPECT_EQ(victim->VictimReaction.PushImpulse().y, 15);
        EXPECT_FALSE(victim->_CanWallBounce);
    }
}

TEST_F(HitsTest, TheDebugMenusRowForAFighterMakesItUntouchableAndTellsItsListeners) {
    int told = 0;
    victim->OnEntityDamaged.Add([&] { ++told; });
    const auto untouchable = [](bool on) {
        return IDebuggable::ValueTable{{"Fighter", {}},
                                       {"Fighter.Label", ValueOf(false)},
                                       {"Fighter.Stun", ValueOf(false)},
                                       {"Fighter.Untouchable", ValueOf(on)}};
    };
    IDebuggable::ValueTable another = untouchable(true);
    // The "Fighter" entry ties the table to this victim. Without it the other rows are ignored and
    // no listener is called.
    another.erase("Fighter");
    victim->UpdatePropertyValues(another);
    EXPECT_EQ(told, 0) << "a table for another object";

    victim->UpdatePropertyValues(untouchable(true));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Jab(), 0);
    victim->UpdatePropertyValues(untouchable(false));
    EXPECT_EQ(Jab(), 10);
}

TEST_F(HitsTest, ATestVolumeHitsAgainEveryTwoSeconds) {
    Spawn(R"({layer: Attack, position: [1.5, 1, -2], BoxCollider: {isTrigger: true}, Team: {TeamType: Player},
              TestAttackVolume: {_damageInfo: {DamageAmount: 3}}})");
    // Three seconds hold the first hit and one repeat: 1000 - 2 * 3 = 994.
    RunSeconds(3);
    EXPECT_EQ(victim->Stamina(), 994);
}

TEST_F(HitsTest, AHurtBoxTakesAVolumeForTheAttackerThatHoldsItAtEachStep) {
    // The volume overlaps the victim's hurt box throughout, while the tree that holds it changes around it.
    const Ref<SceneObject> outer = Spawn("{position: [9, 0, -2], TestAttackVolume: {_damageInfo: {DamageAmount: 3}}}");
    const Ref<SceneObject> inner = Spawn("{position: [9, 0, -2], TestAttackVolume: {_damageInfo: {DamageAmount: 5}}}");
    const Ref<SceneObject> volume = Spawn(R"({layer: Attack, position: [1.5, 1, -2], BoxCollider: {isTrigger: true},
                                             Team: {TeamType: Player}})");
    RunSeconds(1);
    EXPECT_EQ(victim->Stamina(), 1000) << "nobody's volume";

    volume->SetParent(outer);
    // One second is shorter than the two between repeated hits, so each holder lands a single
    // blow: 1000 - 3 = 997, then 997 - 5 = 992.
    RunSeconds(1);
    EXPECT_EQ(victim->Stamina(), 997);
    inner->SetParent(outer);
    volume->SetParent(inner);
    RunSeconds(1);
    EXPECT_EQ(victim->Stamina(), 992) << "the nearer attacker, in the same tree";
    volume->SetParent(nullptr);
    // This is longer than the repeat time, so a volume still credited to its last holder would
    // have struck again.
    RunSeconds(3);
    EXPECT_EQ(victim->Stamina(), 992) << "nobody's again";
}

} // namespace
} // namespace TVX
