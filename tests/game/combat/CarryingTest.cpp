/*
 * Runs a two-fighter scene frame by frame and checks what happens to things that are picked up,
 * carried, dropped, thrown or broken. The basic route is to lay an object, wait until it can be
 * taken, have it record its carrier, attach it to the hands and then release it; velocity,
 * stamina, owner and layer are read along the way. A second fixture builds on the first and
 * replaces the object with a beaten fighter's body, so that the carried thing and the victim have
 * to stay in step. Results depend on when frames run: some checks read a value before the next
 * step can change it, others wait for a state to be reached.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/physics/RigidBody.h"
#include "game/SpawnPlayer.h"
#include "game/combat/FightTest.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/combat/weapons/CarryStates.h"
#include "game/combat/weapons/EnemyWeaponController.h"
#include "game/combat/weapons/GroundCheckForWeapon.h"
#include "game/combat/weapons/WeaponEnemyBody.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

// A default-constructed layer, compared with an object's own layer once its carrier or its flight
// is done with it.
const Layer kDefaultLayer;

/// The fighters of a fight, with things to pick up and throw between them.
class CarryingTest : public FightTest {
protected:
    // Two frames run after the move, so a test body starts with the victim already updated at its
    // new place.
    void SetUp() override {
        FightTest::SetUp();
        // Far enough that a throw is armed before it arrives.
        victim->SetPosition({4, 0, -2.015f});
        RunFrames(2);
    }

    // T only chooses which component is returned; the kind names the asset that is spawned.
    // Doubled braces in the format string come out as single ones, which makes the text a small
    // inline scene description.
    template <class T = PickupObject>
    Ref<T> Lay(std::string_view kind, Vec3 at = {-1, 0, -2}) {
        const Ref<SceneObject> object =
            Spawn(fmt::format("{{extends: objects/weapons/{}, position: [{}, {}, {}]}}", kind, at.x, at.y, at.z));
        RunFrames(2);
        return object->GetComponent<T>();
    }

    /// Puts it in the attacker's hands, as a pick-up state would.
    void Take(PickupObject& object) {
        // Pickup alone does not put the object in the hands; AttachPickup does that, so the order
        // matters. The wait comes first because a freshly laid or still moving object may not
        // accept a carrier yet.
        EXPECT_TRUE(RunUntil([&] { return object.CanInteract(); }));
        object.Pickup(*attacker);
        attacker->AttachPickup();
        RunFrames();
    }

    /// Takes it, throws it at the victim, and returns the stamina that the throw took.
    int Throw(PickupObject& object) {
        // The wait ends on landing or when the object goes inactive, as a thrown weapon that
        // breaks never lands. The extra half second lets late effects reach the victim's stamina.
        // The object is not touched after the wait, because a broken one may be gone by then.
        Take(object);
        const int before = victim->Stamina();
        attacker->ThrowPickup(false);
        EXPECT_TRUE(RunUntil([&] { return !object.GetObject().ActiveInHierarchy() || object.IsGrounded(); }));
        RunSeconds(0.5f);
        return before - victim->Stamina();
    }
};

TEST_F(CarryingTest, ThrownWeaponsWearOnEveryHitButBreakOnlyForPlayers) {
    // The uses are set on the loaded record before any bat is laid, so the bats of both rows start
    // with 3.
    Assets::Load<Data_WeaponItem>("objects/records/BaseballBat")->WeaponUses = 3;
    struct Case {
        const char* thrower;
        std::vector<int> damage;
        bool breaks;
    };
    // A bat's throw takes 16; the breaking hit adds its base once more.
    const std::vector<Case> cases{{"Player", {16, 16, 32}, true}, {"Enemy", {16, 16, 16, 16}, false}};
    // With 3 uses, a player's throws take 16, 16 and then 16 + 16 = 32 as the bat breaks. An
    // enemy's bat passes zero uses without breaking, so its fourth throw still takes 16.
    for (const Case& row : cases) {
        attacker->Team->TeamType = ParseEnum<TeamType>(row.thrower).value();
        // The victim goes to the opposing team, so the throw can hurt it. The string_view makes
        // this a comparison of text, not of pointers.
        victim->Team->TeamType = row.thrower == std::string_view("Player") ? TeamType::Enemy : TeamType::Player;
        const Ref<Weapon> bat = Lay<Weapon>("BaseballBat");
        std::vector<int> taken;
        for (size_t i = 0; i < row.damage.size(); ++i) {
            // Each throw needs the same distance, and the previous hit may have moved the victim.
            victim->SetPosition({4, 0, -2.015f});
            taken.push_back(Throw(*bat));
        }
        EXPECT_EQ(taken, row.damage) << row.thrower;
        // The reference reads as null once the bat is destroyed, and the second gives that time to
        // happen. For the enemy, 3 uses less 4 hits leave -1.
        RunSeconds(1);
        EXPECT_EQ(bat == nullptr, row.breaks) << row.thrower;
        if (bat) EXPECT_FLOAT_EQ(bat->GetWeaponUsesLeft(), -1);
    }
}

TEST_F(CarryingTest, OnlyASlowObjectCanBeTakenOrForgetItsCarrier) {
    const Ref<PickupObject> pot = Lay("PlantPot");
    // The limit is strict: 2.9 is slow enough and exactly 3 is not. No frame runs between setting
    // the speed and asking, so nothing can slow the pot in between.
    for (const float speed : {2.9f, 3.0f}) {
        pot->GetRigidBody()->SetVelocity({speed, 0, 0});
        EXPECT_EQ(pot->CanBePickupedUp(), speed < 3) << speed;
    }

    Take(*pot);
    attacker->DropPickupObject();
    EXPECT_EQ(pot->GetOwner(), attacker) << "a dropped object keeps its carrier while it falls";
    // Losing the owner and remembering it are separate: HasOwner turns false while GetLastOwner
    // still names the attacker.
    EXPECT_TRUE(RunUntil([&] { return !pot->HasOwner(); }));
    EXPECT_EQ(pot->GetLastOwner(), attacker);
    EXPECT_EQ(pot->GetObject().GetLayer(), kDefaultLayer);
}

TEST_F(CarryingTest, AFighterWithoutAnAttachPointCarriesAtItsOwnOrigin) {
    // With no attach point set, carrying has to supply one under the attacker's own object. The
    // pot then follows the attacker to x = -3 with no offset.
    attacker->PickupAttach = nullptr;
    const Ref<PickupObject> pot = Lay("PlantPot");
    Take(*pot);
    // An assertion that stops the test, because the next line dereferences the attach point.
    ASSERT_TRUE(attacker->PickupAttach);
    EXPECT_EQ(attacker->PickupAttach->Parent(), Ref(&attacker->GetObject())) << "not under the object that it places";
    attacker->SetPosition({-3, 0, -2});
    RunFrames(2);
    EXPECT_NEAR(pot->Position().x, -3, 0.01f);
}

TEST_F(CarryingTest, AThrowLeavesTheWayTheCarrierFacesUnlessItIsKnockedOut) {
    struct Case {
        bool knockedOut;
        bool facesLeft;
        Vec3 velocity;
    };
    // A normal throw has the sign of the facing, 12 to the right and -12 to the left. A knock-out
    // reverses it and sends the pot mostly upwards: facing right gives -0.9 across and 6 up.
    const std::vector<Case> cases{
        {false, false, {12, 0, 0}},
        {false, true, {-12, 0, 0}},
        {true, false, {-0.9f, 6, 0}},
        {true, true, {0.9f, 6, 0}},
    };
    for (const Case& row : cases) {
        const Ref<PickupObject> pot = Lay("PlantPot");
        Take(*pot);
        row.facesLeft ? attacker->Facing.FaceLeft() : attacker->Facing.FaceRight();
        attacker->ThrowPickup(row.knockedOut);
        // Read before any frame runs, so gravity and drag have not yet altered the launch
        // velocity.
        const Vec3 velocity = pot->GetRigidBody()->Velocity();
        EXPECT_FLOAT_EQ(velocity.x, row.velocity.x) << row.knockedOut << row.facesLeft;
        EXPECT_FLOAT_EQ(velocity.y, row.velocity.y) << row.knockedOut << row.facesLeft;
        EXPECT_EQ(pot->GetLastOwner(), attacker);
        // Removed at once, so that the next row's pot is not laid on top of this one.
        pot->GetObject().DestroyNow();
    }
}

TEST_F(CarryingTest, AThrownObjectIsArmedOnlyInFlight) {
    const Ref<PickupObject> pot = Lay("PlantPot");
    Take(*pot);
    attacker->ThrowPickup(false);
    RunSeconds(0.05f);
    EXPECT_FALSE(pot->GetAttackCollider()->IsEnabled()) << "harmless as it leaves the hands";
    // The limit makes a late arming fail instead of merely being waited for.
    EXPECT_TRUE(RunUntil([&] { return pot->GetAttackCollider()->IsEnabled(); }, 0.2f));

    // Any stamina below 1000 counts as a hit, which relies on the victim starting with at least
    // 1000.
    EXPECT_TRUE(RunUntil([&] { return victim->Stamina() < 1000; }));
    // Only a weapon rebounds from its victim; a pot flies on to the wall.
    Vec3 before;
    // The call returns false until the pot has struck something, then fills in the velocity from
    // before the impact. That is why the saved x is positive while the body's current x is already
    // negative.
    EXPECT_TRUE(RunUntil([&] { return pot->TestSavedVelocityOnHitSomething(before); }));
    EXPECT_GT(before.x, 0);
    EXPECT_LT(pot->GetRigidBody()->Velocity().x, 0);

    EXPECT_TRUE(RunUntil([&] { return pot->IsGrounded() && pot->CanBePickupedUp(); }));
    RunFrames(2);
    EXPECT_FALSE(pot->GetAttackCollider()->IsEnabled()) << "at rest it strikes nobody";
    EXPECT_EQ(pot->GetObject().GetLayer(), kDefaultLayer);
}

TEST_F(CarryingTest, AThrowThatBouncesBackOffItsVictimSparesTheThrowerButNotHerPartner) {
    for (const bool withPartner : {false, true}) {
        SCOPED_TRACE(withPartner ? "her partner beside her" : "alone");
        // Each pass starts a new round, so stamina, reactions and a partner from the previous pass
        // do not carry over.
        StartRound();
        // Close: the bat comes back to the thrower's feet, past where a partner would stand.
        victim->SetPosition({2.2f, 0, -2.015f});
        const Ref<Sparrer> partner = withPartner ? Enter("Player", {0.5f, 0, -2.01f}) : nullptr;
        const int partnerBefore = partner ? partner->Stamina() : 0;
        RunFrames(2);
        // The thrower's stamina is taken before the throw and must be unchanged after it, while
        // the partner's must fall: only the one who threw is spared.
        const int thrower = attacker->Stamina();
        EXPECT_GT(Throw(*Lay<Weapon>("BaseballBat")), 0);
        EXPECT_EQ(attacker->Stamina(), thrower);
        EXPECT_TRUE(attacker->reactions.empty());
        if (partner) EXPECT_LT(partner->Stamina(), partnerBefore) << "a thrown thing hurts anyone else";
    }

    // Taken up again, it sets out on a flight of its own, with no bounce yet to spare anyone or to turn its victim.
    StartRound();
    victim->SetPosition({4, 0, -2.015f});
    RunFrames(2);
    const Ref<Weapon> bat = Lay<Weapon>("BaseballBat");
    EXPECT_GT(Throw(*bat), 0);
    Vec3 velocity;
    // Stops the test if there was no bounce, since the last check would then prove nothing about
    // clearing it.
    ASSERT_TRUE(bat->TestSavedVelocityOnHitSomething(velocity)) << "the first flight bounced";
    Take(*bat);
    attacker->ThrowPickup(false);
    // A single frame is too short for the second flight to reach anything, so a saved bounce found
    // now could only be left over from the first.
    RunFrames();
    EXPECT_FALSE(bat->TestSavedVelocityOnHitSomething(velocity)) << "the second flight kept the first one's bounce";
}

TEST_F(CarryingTest, WeaponsBounceOnTheFloorAsOftenAsTheirRecordSays) {
    struct Case {
        const char* kind;
        int bounces;
    };
    for (const Case row : {Case{"Baseball", 3}, Case{"WoodPlank", 0}}) {
        const Ref<Weapon> weapon = Lay<Weapon>(row.kind);
        Take(*weapon);
        attacker->DropPickupObject();
        int bounces = 0;
        // Starts from the velocity at the drop, so that the first comparison has a real earlier
        // value.
        float lastY = weapon->GetRigidBody()->Velocity().y;
        const Ref<Animator> animator = weapon->GetComponent<Animator>();
        const std::string lying = std::string(row.kind) + "OnGround";
        // It lies down once it has been still for a quarter of a second.
        EXPECT_TRUE(RunUntil([&] {
            const float y = weapon->GetRigidBody()->Velocity().y;
            // A bounce is the change from falling or still to rising. Going from -2 to 1 counts
            // once; the following 1 to 0.5 does not, because the earlier value is already
            // positive.
            if (lastY <= 0 && y > 0) ++bounces;
            lastY = y;
            return animator->StateName() == lying && weapon->GetRigidBody()->Velocity() == Vec3{};
        }));
        EXPECT_EQ(bounces, row.bounces) << row.kind;
        // Once the weapon lies still, it is held in x and z while y stays free.
        EXPECT_EQ(weapon->GetRigidBody()->FrozenAxes(), Axes::X | Axes::Z) << row.kind;
    }
}

TEST_F(CarryingTest, ABoomerangTurnsAndComesBackAtItsThrowingSpeed) {
    // Moves the victim off the flight path, so that no hit cuts the flight short.
    victim->SetPosition({-6, 0, -4});
    const Ref<Weapon> boomerang = Lay<Weapon>("Boomerang");
    Take(*boomerang);
    attacker->Facing.FaceRight();
    attacker->ThrowPickup(false);
    // Out of the way, or the boomerang would strike its thrower on the way back.
    attacker->SetPosition({0, 0, -4});
    const float height = boomerang->Position().y;
    // Distance is measured from x = 0. The formula below gives 196 / 48, about 4.08, and the
    // tolerance of 0.5 covers the starting offset and the frame steps.
    float farthest = 0;
    EXPECT_TRUE(RunUntil([&] {
        farthest = std::max(farthest, boomerang->Position().x);
        // Reaching -14 means that the full throwing speed is back in the other direction. At 24 a
        // second, going from 14 to -14 takes 28 / 24, about 1.17 seconds.
        return boomerang->GetRigidBody()->Velocity().x <= -14;
    }));
    // 14 a second, slowing by 24 a second every second.
    EXPECT_NEAR(farthest, 14.0f * 14.0f / (2 * 24), 0.5f);
    EXPECT_FLOAT_EQ(boomerang->Position().y, height) << "it keeps the height of its throw";
}

TEST_F(CarryingTest, TheGenericCarryStatesLiftCarryAndThrowOnAQuickPress) {
    const Ref<PickupObject> pot = Lay("PlantPot");
    EXPECT_TRUE(RunUntil([&] { return pot->CanInteract(); }));
    // Take is not used here, because the attaching has to come from the lifting state's clip and
    // not from a direct call.
    pot->Pickup(*attacker);
    attacker->ChangeState<CombatEntityObjectPickup>();
    RunFrames();
    EXPECT_EQ(attacker->CurrentAnimName, "SchoolBoyObjectPickup");
    EXPECT_TRUE(RunUntil([&] { return attacker->Fsm->IsCurrentState<CombatEntityObjectCarryIdle>(); }));
    EXPECT_TRUE(pot->Attached) << "the lifting clip attaches it";

    Press(&CombatInput::Quick);
    EXPECT_TRUE(attacker->Fsm->IsCurrentState<CombatEntityObjectThrow>());
    // The throw state begins with the pot still in hand; it is let go partway through, so the
    // velocity is only read after that.
    EXPECT_TRUE(RunUntil([&] { return !attacker->IsCarryingPickupObject(); }));
    EXPECT_GT(pot->GetRigidBody()->Velocity().x, 0);
}

TEST_F(CarryingTest, TheGroundProbeSetsAnObjectOnTheFloorOnlyWhenItIsNotRising) {
    struct Case {
        float height;
        float upSpeed;
        bool grounded;
        float endsAt;
    };
    // The reach grows with the falling speed: a height of 0.3 is missed when still but caught at
    // -30. Rising at 1 rules out landing even at 0.015, a height that counts as grounded when
    // still.
    const std::vector<Case> cases{
        {0.015f, 0, true, 0.015f},  // close enough to stay where it is
        {0.03f, 0, true, 0},        // set down on the floor
        {0.3f, 0, false, 0.3f},     // out of reach when still
        {0.3f, -30, true, 0},       // within reach of a fast fall
        {0.015f, 1, false, 0.015f}, // never while it rises
    };
    const Ref<PickupObject> pot = Lay("PlantPot");
    for (const Case& row : cases) {
        pot->SetPosition({-1, row.height, -2});
        // The pot is reused, so a landing from the previous row has to be cleared first.
        pot->SetGrounded(false);
        pot->GetRigidBody()->SetVelocity({0, row.upSpeed, 0});
        // The probe is called directly and no frame runs, so gravity cannot shift the height under
        // test.
        GroundCheckForWeapon(*pot).Check();
        EXPECT_EQ(pot->IsGrounded(), row.grounded) << row.height << " " << row.upSpeed;
        EXPECT_FLOAT_EQ(pot->Position().y, row.endsAt) << row.height << " " << row.upSpeed;
    }
}

TEST_F(CarryingTest, AWeaponAboutToBreakFlashesRedInItsHoldersHand) {
    Assets::Load<Data_WeaponItem>("objects/records/BaseballBat")->WeaponUses = 1;
    const Ref<Weapon> bat = Lay<Weapon>("BaseballBat");
    // The flashing sprite belongs to the holder's own weapon child and not to the bat that lay on
    // the floor.
    const Ref<SceneObject> held = attacker->GetObject().FindChild("Avatar/Weapon");
    held->SetActive(true);
    Take(*bat);
    const Ref<SpriteComponent> sprite = held->GetComponent<SpriteComponent>();
    // Each call runs on from the last, so the samples fall at 0.45, 0.55, 0.65 and 1.10 seconds.
    // The last one is right at the start of the second red spell, which makes it the most
    // sensitive to timing.
    const auto colourAt = [&](float seconds) {
        RunSeconds(seconds);
        return sprite->color == kWhite ? "white" : sprite->color == Color{1, 0, 0, 1} ? "red" : "other";
    };
    // White for half a second, red for a tenth, and so on.
    EXPECT_STREQ(colourAt(0.45f), "white");
    EXPECT_STREQ(colourAt(0.1f), "red");
    EXPECT_STREQ(colourAt(0.1f), "white");
    EXPECT_STREQ(colourAt(0.45f), "red");
}

TEST_F(CarryingTest, AnEnemyComesInArmedOnlyWithAKindThatNoOtherEnemyCarries) {
    const Ref<Weapon> bat = Lay<Weapon>("BaseballBat");
    bat->Pickup(*victim);
    victim->AttachPickup();
    struct Case {
        const char* kinds;
        float chance;
        bool forced;
        bool armed;
    };
    // Chances of 0 and 1 leave nothing to luck. The bat is refused at chance 1 because the victim
    // holds one, yet forcing overrides both that and a chance of 0. Adding a frying pan to the
    // list gives a kind that is still free.
    const std::vector<Case> cases{
        {"[BaseballBat]", 1, false, false},
        {"[BaseballBat]", 0, true, true},
        {"[BaseballBat, FryingPan]", 1, false, true},
        {"[FryingPan]", 0, false, false},
        {"[Nothing]", 1, false, false},
    };
    for (const Case& row : cases) {
        const auto arming =
            Spawn(fmt::format("{{EnemyWeaponController: {{CanUseWeapons: {}, _PercentToSpawnWithWeapon: {}, "
                              "_ForceSpawnWithWeapon: {}}}}}",
                              row.kinds, row.chance, row.forced))
                ->GetComponent<EnemyWeaponController>();
        RunFrames();
        EXPECT_EQ(arming->InitWithWeapon(), row.armed) << row.kinds << " " << row.chance << " " << row.forced;
    }
}

/// The victim lies beaten, with a body to be picked up.
class CarriedBodyTest : public CarryingTest {
protected:
    // The reaction asset has to be written before it is loaded below. Its slots all name the same
    // reaction, so whichever one is chosen has a clip to play.
    void SetUp() override {
        Write("sparring/reactions.yaml", R"(
defaults: {type: ReactionDescription, Animation: sparring/Clips/SchoolBoyFlight}
assets:
  Normal: {}
  All:
    type: CharacterDescription
    MovesList: [sparring/moves/SchoolBoyIdle, sparring/moves/SchoolBoyJab]
    ReactionsList: [Normal, Normal, Normal, Normal, Normal, Normal, Normal, Normal, Normal, Normal, Normal]
)");
        CarryingTest::SetUp();
        victim->CharacterDescription = Assets::Load<CharacterDescription>("sparring/reactions/All");
        controller = Spawn("{extends: objects/bodies/Controller, with: {Class: MaleThug, Kind: Human_Thug}}")
                         ->GetComponent<Weapon_EnemyBody_Controller>();
        // Parented to the victim with its local placement kept, so it sits relative to the victim
        // wherever that one lies.
        controller->GetObject().SetParent(&victim->GetObject(), Keep::LocalPlacement);
        controller->GetObject().SetActive(true);
        RunFrames(2);
    }

    // Picking up the controller leaves a different object in the attacker's hands: the body, which
    // is fetched from the attacker afterwards. Callers that go on to use it should check the
    // result.
    Ref<Weapon_EnemyBody> TakeBody() {
        controller->Pickup(*attacker);
        const auto body = attacker->PickupObject().As<Weapon_EnemyBody>();
        attacker->AttachPickup();
        RunFrames();
        return body;
    }

    Ref<Weapon_EnemyBody_Controller> controller;
};

TEST_F(CarriedBodyTest, ACarriedBodyWaitsOutOfSightAndReturnsByItsOwnReaction) {
    struct Case {
        const char* how;
        std::function<void()> release;
        const char* reaction;
        bool facesCarrier;
    };
    // The release decides both the reaction and the facing. Only a throw gives blownback and turns
    // the victim towards the carrier; being hit while carrying, or dropping the body, gives
    // knockdown and the same facing as the carrier.
    const std::vector<Case> cases{
        {"thrown", [&] { attacker->ThrowPickup(false); }, "blownback", true},
        {"knocked out of the hands", [&] { attacker->GetHit(JabRecord().Get(Ref<IAttacking>(&*victim)), false); },
         "knockdown", false},
        {"dropped", [&] { attacker->DropPickupObject(); }, "knockdown", false},
    };
    for (const Case& row : cases) {
        victim->reactions.clear();
        // Every release clears this flag, so it has to be set again before the next row can take
        // the body.
        victim->SetCanBeUseAsWeapon(true);
        const Ref<Weapon_EnemyBody> body = TakeBody();
        ASSERT_TRUE(body) << row.how;
        EXPECT_EQ(body->CombatEntity_TheWeapon(), victim);
        EXPECT_LT(victim->Position().y, -9000) << row.how;
        EXPECT_FALSE(controller->GetObject().ActiveSelf()) << row.how;

        // Copied before the release, because the victim must reappear where the body was held and
        // the body is destroyed soon after.
        const Vec3 held = body->Position();
        row.release();
        EXPECT_FALSE(attacker->IsCarryingPickupObject()) << row.how;
        EXPECT_NEAR(victim->Position().x, held.x, 0.01f) << row.how;
        EXPECT_EQ(victim->reactions, std::vector<std::string>{row.reaction}) << row.how;
        const bool sameWay = victim->Facing.FacingSign() == attacker->Facing.FacingSign();
        EXPECT_EQ(sameWay, !row.facesCarrier) << row.how;
        EXPECT_FALSE(victim->CanBeUseAsWeapon()) << row.how;
        RunSeconds(0.2f);
        EXPECT_FALSE(body) << row.how;
        // Taking the body switched the controller off, so it is switched on again by hand for the
        // next row.
        controller->GetObject().SetActive(true);
        victim->SetPosition({4, 0, -2.015f});
        RunSeconds(1);
    }
}

TEST_F(CarriedBodyTest, ASlamKeepsTheBodyInHandsUntilItHasNoStaminaLeft) {
    const Ref<Weapon_EnemyBody> body = TakeBody();
    const auto record = body->_weaponData_Human();
    // One point more than a slam costs: the first slam leaves exactly 1 and the body stays in
    // hand, the second takes the victim to zero or below and releases it.
    victim->SetStamina(record->_DamageInfoWhenToThisObjectOnSlam->DamageAmount + 1);
    body->DamageEnemyOnSwing();
    EXPECT_EQ(victim->Stamina(), 1);
    EXPECT_EQ(attacker->PickupObject(), body);
    EXPECT_LT(victim->Position().y, -9000);

    body->DamageEnemyOnSwing();
    EXPECT_LE(victim->Stamina(), 0);
    EXPECT_FALSE(attacker->IsCarryingPickupObject());
    EXPECT_GT(victim->Position().y, -1);
    EXPECT_NE(victim->Facing.FacingSign(), attacker->Facing.FacingSign());
}

TEST_F(CarriedBodyTest, ACarrierThatLeavesTheGameLetsGoOfTheBodyWhereItStood) {
    TakeBody();
    // Copied first, as the attacker cannot be asked once it is destroyed.
    const Vec3 ground = attacker->_FallIntoPit_LastKnownOnGroundLocation;
    attacker->GetObject().Destroy();
    RunFrames(2);
    EXPECT_NEAR(victim->Position().x, ground.x, 0.01f);
    EXPECT_GT(victim->Position().y, -1);
    EXPECT_EQ(victim->reactions, std::vector<std::string>{"knockdown"});
    EXPECT_FALSE(victim->CanBeUseAsWeapon());
}

TEST_F(CarriedBodyTest, APlayerEndedByAPitSetsTheBodyDownWhereItLastStood) {
    const Ref<Player> player = SpawnPlayer({-2, 0, -2});
    // Gives the player a few frames on the floor, so that a last known footing exists before it is
    // read.
    RunFrames(3);
    controller->Pickup(*player);
    player->AttachPickup();
    RunFrames();
    ASSERT_TRUE(player->PickupObject().As<Weapon_EnemyBody>());
    const Vec3 footing = player->_FallIntoPit_LastKnownOnGroundLocation;

    // Lifted to a height of 5 at x = 3, the player must not record a new footing there. The old
    // one near x = -2 and the hands are then far enough apart to tell which was used.
    player->SetPosition({3, 5, -2});
    RunFrames();
    // The 10 left is less than the 30 passed to the fall, so the pit ends the player instead of
    // only hurting it.
    player->SetStamina(10);
    player->FallIntoPit(0.5f, 30);
    RunFrames(2);
    EXPECT_FALSE(player->IsCarryingPickupObject());
    EXPECT_NEAR(victim->Position().x, footing.x, 0.01f) << "not over the pit, where the player's hands were";
    EXPECT_NEAR(victim->Position().y, footing.y, 0.5f);
    EXPECT_FALSE(victim->CanBeUseAsWeapon());
}

} // namespace
} // namespace TVX
