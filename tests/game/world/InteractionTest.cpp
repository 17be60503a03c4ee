/*
 * Tests which of the things within a player's reach the button uses, and when touch alone is
 * enough. Place spawns something at the player's feet that fires a flag when used, Tap presses the
 * button, and Fired reads how often each flag has gone off. Other tests look at the reach itself:
 * the things listed by the player's collider, and InInteractRange, which tells whether the button
 * has something to use. Since contacts are only noticed as frames run, each change to the scene is
 * followed by a few frames before anything is checked.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/input/VirtualDevices.h"
#include "game/RoomTest.h"
#include "game/combat/InteractEntity.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/core/input/CombatInput.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/world/InteractableEntityCollider.h"

namespace TVX {
namespace {

/// Ridoze alone in the gym, with a pad, beside things to use that count their uses in flags.
class InteractionTest : public RoomTest {
protected:
    void SetUp() override {
        // Written before the boot, so that the flags exist when the room's assets are loaded. The
        // high MaxFires leaves room for counts above one, so that a second use would show.
        Write("flags/used.yaml", R"(
            defaults: {type: TVX_Event, MaxFires: 99}
            assets: {First: {}, Second: {}, Third: {}}
        )");
        BootInto("World_1_Practice");
        pad.emplace(0);
    }

    /// Something to use at the player's feet, whose use fires that flag.
    Ref<InteractEntity> Place(std::string_view flag, std::string_view extra = "") {
        const Vec3 at = player->Position();
        // Doubled braces come out as single ones. The extra text is put right behind the event
        // list, so it has to begin with a comma: "Second" with ", _interactPriority: 5" gives
        // InteractEntity: {_onInteractEvents: [flags/used/Second], _interactPriority: 5}.
        const Ref<SceneObject> object = Spawn(fmt::format(
            "{{position: [{}, {}, {}], layer: Interactables, BoxCollider: {{isTrigger: true, size: [1, 1, 1]}},"
            " InteractEntity: {{_onInteractEvents: [flags/used/{}]{}}}}}",
            at.x, at.y + 0.5f, at.z, flag, extra));
        RunFrames(2);
        return object->GetComponent<InteractEntity>();
    }

    static int Fired(std::string_view flag) {
        return EventManager::instance()->GetEventTimesFired(
            Assets::Load<TVX_Event>(fmt::format("flags/used/{}", flag)));
    }

    void Tap() {
        pad->Press("QuickAttack");
        RunFrames(3);
    }
};

TEST_F(InteractionTest, ThePressUsesTheHighestPriorityOnceAndTiesGoToTheFirstInReach) {
    Place("First");
    Place("Second", ", _interactPriority: 5");
    Place("Third", ", _interactPriority: 5");

    pad->Hold("QuickAttack");
    RunSeconds(0.5f);
    // Second and Third share priority 5, and Second was placed first, so it wins the tie. First
    // has no priority set and comes last, after both taps.
    EXPECT_EQ(Fired("Second"), 1) << "held, the button uses one thing and no more";
    EXPECT_EQ(Fired("Third"), 0);
    pad->Release("QuickAttack");
    RunFrames(2);

    // What was used leaves the reach until it is touched anew.
    Tap();
    EXPECT_EQ(Fired("Third"), 1);
    Tap();
    EXPECT_EQ(Fired("First"), 1);
    EXPECT_EQ(Fired("Second"), 1);
    EXPECT_TRUE(player->_InteractableEntityCollider->Stays().empty());
}

TEST_F(InteractionTest, AnAutomaticThingIsUsedByTouchAloneAfterItsTime) {
    Place("First", ", _autoInteract: true, _autoInteractTime: 0.5");
    // The time of 0.5 seconds falls between the two waits: not yet over after 0.3, over after 0.6.
    RunSeconds(0.3f);
    EXPECT_EQ(Fired("First"), 0);
    RunSeconds(0.3f);
    EXPECT_EQ(Fired("First"), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(Fired("First"), 1) << "a spent one stays spent";
}

TEST_F(InteractionTest, AnAutomaticUseIsForgottenWhenItsPlayerLeavesTheGame) {
    const Ref<InteractEntity> thing = Place("First", ", _autoInteract: true, _autoInteractTime: 0.5");
    // The player goes while the half second is still running. The thing must drop the pending use
    // without being spent, so it can still be used afterwards.
    PlayerManager::Instance()->DeletePlayer(*player);
    RunSeconds(1);
    EXPECT_EQ(Fired("First"), 0);
    EXPECT_TRUE(thing->CanInteract());
}

TEST_F(InteractionTest, SomethingSwitchedOffOrDestroyedInReachLeavesItAtOnce) {
    const Ref<InteractEntity> hidden = Place("First");
    const Ref<InteractEntity> destroyed = Place("Second");
    const InteractableEntityCollider& reach = *player->_InteractableEntityCollider;
    // Both things must be in reach first, or the empty reach below would prove nothing.
    ASSERT_EQ(reach.Stays().size(), 2U);

    // One is switched off and the other destroyed, because neither of them leaves the reach by
    // moving out of it.
    hidden->GetObject().SetActive(false);
    destroyed->GetObject().Destroy();
    RunFrames(2);
    EXPECT_TRUE(reach.Stays().empty());
    EXPECT_FALSE(player->GetComponent<CombatInput>()->InInteractRange);
    Tap();
    EXPECT_EQ(Fired("First") + Fired("Second"), 0);
}

TEST_F(InteractionTest, AVolumeThatHasJoinedSomethingToUseIsTakenForItOnItsNextEntry) {
    // Above the pick-up volume, so that only the door volume can pass it on.
    const Vec3 at = player->Position() + Vec3(0, 1.8f, 0);
    const Ref<SceneObject> box = Spawn(fmt::format(
        "{{position: [{}, {}, {}], layer: Interactables, BoxCollider: {{isTrigger: true}}}}", at.x, at.y, at.z));
    RunFrames(2);
    EXPECT_TRUE(player->_InteractableEntityCollider->Stays().empty()) << "a box of nothing's";

    const Vec3 away = at + Vec3(20, 0, 0);
    // Takes the box out of reach, so that bringing it back counts as a new entry. What a volume
    // belongs to is looked at on entry, and it had no owner the first time.
    box->SetPosition(away);
    RunFrames(2);
    const Ref<SceneObject> owner =
        Spawn(fmt::format("{{position: [{}, {}, {}], InteractEntity: {{_onInteractEvents: [flags/used/First]}}}}",
                          away.x, away.y, away.z));
    box->SetParent(owner);
    // Only the box returns to the player. Its owner stays 20 units away, so the use has to find it
    // through the parent.
    box->SetPosition(at);
    RunFrames(2);
    Tap();
    EXPECT_EQ(Fired("First"), 1);
}

TEST_F(InteractionTest, FoodLeftForTheTouchLeavesTheButtonAloneWhereOtherAutomaticThingsOfferIt) {
    const Ref<SceneObject> apple =
        Instantiate(Assets::Load<Template>("objects/drops/DroppedItem_Apple"), player->Position());
    RunSeconds(1.5f);
    ASSERT_TRUE(apple->ActiveInHierarchy()) << "nobody at full stamina eats it";
    const CombatInput& input = *player->GetComponent<CombatInput>();
    EXPECT_FALSE(input.InInteractRange);

    // With 99 seconds to wait it does not go off by itself during the test, and the button may use
    // it in the meantime. That shows that the food is kept from the button for being food, not for
    // being automatic.
    Place("First", ", _autoInteract: true, _autoInteractTime: 99");
    RunFrames(3);
    EXPECT_TRUE(input.InInteractRange);
}

TEST_F(InteractionTest, WithFullHandsFoodThatWouldNotHealIsOutOfReach) {
    const Vec3 at = player->Position();
    // The bat lies three units to the side and is picked up by direct calls, so the test does not
    // depend on reach or button to fill the hands.
    const Ref<PickupObject> bat =
        Spawn(fmt::format("{{extends: objects/weapons/BaseballBat, position: [{}, {}, {}]}}", at.x + 3, at.y, at.z))
            ->GetComponent<PickupObject>();
    ASSERT_TRUE(RunUntil([&] { return bat->CanInteract(); }, 3));
    bat->Pickup(*player);
    player->AttachPickup();
    RunFrames(2);
    ASSERT_TRUE(player->IsCarryingPickupObject());

    const Ref<SceneObject> apple = Instantiate(Assets::Load<Template>("objects/drops/DroppedItem_Apple"), at);
    RunSeconds(1.5f);
    ASSERT_TRUE(apple->ActiveInHierarchy());
    const CombatInput& input = *player->GetComponent<CombatInput>();
    EXPECT_FALSE(input.InInteractRange) << "at full stamina";

    Place("First");
    RunFrames(3);
    EXPECT_TRUE(input.InInteractRange) << "anything else is still within reach of full hands";
}

} // namespace
} // namespace TVX
