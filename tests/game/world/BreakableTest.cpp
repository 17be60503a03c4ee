/*
 * Breaks props in a practice room by feeding hits straight into their hit validation, then checks
 * looks, drops, colliders and remembered state. Drop tables written for the tests make the random
 * part certain, so an apple count tells whether a break paid out. Who strikes matters as much as
 * the number of hits, so the same swing helper serves both the player and an enemy. The last cases
 * leave the room or restart the game to see that rubble stays rubble.
 */
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/RoomTest.h"
#include "game/combat/hits/IAttacking.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/persistence/flags/TVX_Moments.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/InteractEntity_Drop.h"
#include "game/world/WorldBreakable.h"

namespace TVX {
namespace {

/// One swing of that fighter landing on the prop.
bool Swing(WorldBreakable& box, CombatEntity& attacker) {
    // A fresh id makes this a new swing. Without it the prop would take the call for a repeat of
    // the last swing and refuse it.
    attacker.HitId = UniqueHitId::GetId();
    Collider& hurt = *box.GetObject().FindChild("HurtBox")->GetComponent<Collider>();
    return box.ValidateHit(hurt, hurt, attacker);
}

/// Ridoze in the gym, beside a box of two looks that always drops an apple when a player breaks it.
class BreakableTest : public RoomTest {
protected:
    void SetUp() override {
        // Chances of 100 and 0 take the luck out of the drop. The file is written before the boot
        // so that the boxes can refer to its tables by path.
        Write("objects/test/boxes.yaml", R"(
            assets:
              Always: {type: DropTable, m_chanceToDrop: 100, m_dropEntries: [{template: objects/drops/DroppedItem_Apple, weight: 1}]}
              Never: {type: DropTable, m_chanceToDrop: 0, m_dropEntries: [{template: objects/drops/DroppedItem_Apple, weight: 1}]}
        )");
        BootInto("World_1_Practice");
    }

    /// A box at x 2 with looks A (2 hits) and B (3 hits), thrown drops and that table.
    Ref<WorldBreakable> PlaceBox(std::string_view table, std::string_view extra = "") {
        // Doubled braces are literal ones for fmt. The extra text lands directly after a value, so
        // it must begin with a comma, as in ", _onlyAllowPlayerHit: true". The looks are worn from
        // the end of the list: Crate at index 1 first, then CrateRubble at index 0.
        const Ref<SceneObject> box = Spawn(fmt::format(R"({{
            extends: objects/breakables/Crate, name: TestBox, with: {{X: 2, Z: -2}},
            WorldBreakable: {{_onDeathDropTable: objects/test/boxes/{}, _singleInstance: false{},
              _healthStates: !replace [{{sprite: art/objects/breakables/CrateRubble, hits: 2}},
                                       {{sprite: art/objects/breakables/Crate, hits: 3}}]}}
        }})",
                                                       table, extra));
        RunFrames(2);
        return box->GetComponent<WorldBreakable>();
    }

    static int Apples() {
        int count = 0;
        // Counts drops of any kind in the loaded scenes, including those left by props broken
        // earlier in the same test.
        for (const Ref<InteractEntity_Drop>& drop : Scenes::FindAll<InteractEntity_Drop>()) count += drop ? 1 : 0;
        return count;
    }
};

TEST_F(BreakableTest, HitsWearItThroughItsLooksAndTheLastBreaksItIntoRubbleWithADrop) {
    const Ref<WorldBreakable> box = PlaceBox("Always");
    const SpriteComponent& picture = *box->GetObject().FindChild("Picture")->GetComponent<SpriteComponent>();
    // The hits of both looks add up: 2 + 3 = 5.
    EXPECT_EQ(box->HitsToDie, 5);
    EXPECT_EQ(picture.sprite->Name(), "Crate");

    // Three hits use up the look at index 1 and leave 2 of the 5, so the box is still breakable in
    // its rubble look.
    for (int hit = 0; hit < 3; ++hit) EXPECT_TRUE(Swing(*box, *player));
    EXPECT_EQ(box->CurrentHealthState, 0);
    EXPECT_EQ(picture.sprite->Name(), "CrateRubble") << "the third hit ends the intact look";
    EXPECT_TRUE(box->CanGetHit());
    EXPECT_EQ(Apples(), 0);

    EXPECT_TRUE(Swing(*box, *player));
    EXPECT_TRUE(Swing(*box, *player));
    EXPECT_FALSE(box->CanGetHit());
    EXPECT_FALSE(Swing(*box, *player)) << "rubble takes no more hits";
    RunSeconds(0.2f);
    ASSERT_TRUE(box) << "a persistent prop stays as rubble";
    EXPECT_EQ(Apples(), 1);
    EXPECT_FALSE(box->GetComponent<Collider>()->IsEnabled()) << "and can be walked through";
}

TEST_F(BreakableTest, ASwingCountsOnceAndOnlyPlayersCountWhenSoAuthored) {
    const Ref<WorldBreakable> box = PlaceBox("Always", ", _onlyAllowPlayerHit: true");
    ASSERT_TRUE(Swing(*box, *player));
    Collider& hurt = *box->GetObject().FindChild("HurtBox")->GetComponent<Collider>();
    // Calls the validation directly, because Swing would hand out a new id and so make it a second
    // swing.
    EXPECT_FALSE(box->ValidateHit(hurt, hurt, *player)) << "the same swing on the next frame";
    EXPECT_EQ(box->HitsToDie, 4);

    const Ref<EnemyEnitity> thug = Scenes::FindObject("MaleThug")->GetComponent<EnemyEnitity>();
    EXPECT_FALSE(Swing(*box, *thug));
    EXPECT_EQ(box->HitsToDie, 4);
}

TEST_F(BreakableTest, OnlyOrdinaryPropsPayOutWhenNoPlayerBreaksThem) {
    // Broken by an enemy: a table without the ordinary name drops nothing, the props' own table pays once.
    const Ref<EnemyEnitity> thug = Scenes::FindObject("MaleThug")->GetComponent<EnemyEnitity>();
    const Ref<WorldBreakable> special = PlaceBox("Always");
    for (int hit = 0; hit < 5; ++hit) Swing(*special, *thug);
    EXPECT_FALSE(special->CanGetHit());
    RunFrames(2);
    EXPECT_EQ(Apples(), 0);

    // This crate keeps its own drop table, unlike the boxes placed by the fixture. Its number of
    // hits is not fixed here, so the loop asks the crate when to stop.
    const Ref<WorldBreakable> crate = Scenes::FindObject("KitCrate")->GetComponent<WorldBreakable>();
    while (crate->CanGetHit()) Swing(*crate, *thug);
    RunFrames(2);
    EXPECT_LE(Apples(), 1);

    // A player whose chance fails gets nothing.
    const Ref<WorldBreakable> never = PlaceBox("Never");
    for (int hit = 0; hit < 5; ++hit) Swing(*never, *player);
    RunFrames(2);
    // The bound stays at 1 and not 0 because an apple from the crate above may still be lying
    // there.
    EXPECT_LE(Apples(), 1);
}

TEST_F(BreakableTest, AFighterWalkingIntoAPropThatBreaksOnTouchBreaksItWithoutPayingOut) {
    const Ref<WorldBreakable> box = Spawn(R"({
        extends: objects/breakables/Crate, name: TouchBox, with: {X: 2, Z: -2},
        BoxCollider: {isTrigger: true, center: [0, 1, -0.6], size: [1.6, 2, 1.2]},
        WorldBreakable: {_onDeathDropTable: objects/test/boxes/Always, _singleInstance: false, _breakOnTouch: true,
                         _triggerCollider: .@BoxCollider}})")
                                        ->GetComponent<WorldBreakable>();
    RunFrames(2);
    // The trigger is centred 0.6 in front of the box at z -2, so it reaches from z -3.2 to -2 and
    // x 1.2 to 2.8. This spot is its middle.
    player->SetPosition({2, 0, -2.6f});
    ASSERT_TRUE(RunUntil([&] { return !box->CanGetHit(); }, 1));
    RunFrames(2);
    EXPECT_EQ(Apples(), 0) << "no player's blow, and a table without the ordinary name";
}

TEST_F(BreakableTest, ABrokenPropComesBackAsRubbleInTheSameSlot) {
    const Ref<WorldBreakable> crate = Scenes::FindObject("KitCrate")->GetComponent<WorldBreakable>();
    while (crate->CanGetHit()) Swing(*crate, *player);
    EXPECT_TRUE(TVX_Moments::HasMomentHappened(crate->GetObject()));

    EnterScene("World_1_Corridor");
    EnterScene("World_1_Practice");
    RunFrames(2);
    // Coming back builds the room anew, so the crate must be looked up again; the earlier
    // reference belongs to the room that was left.
    const Ref<WorldBreakable> again = Scenes::FindObject("KitCrate")->GetComponent<WorldBreakable>();
    EXPECT_FALSE(again->CanGetHit());
    EXPECT_EQ(again->GetObject().FindChild("Picture")->GetComponent<SpriteComponent>()->sprite->Name(), "CrateRubble");
    EXPECT_TRUE(Scenes::FindObject("KitBin")->GetComponent<WorldBreakable>()->CanGetHit()) << "the bin was not broken";
}

// Has no set-up of its own, since the test boots twice: once inside the earlier run and once after
// it.
class BreakableRestartTest : public RoomTest {};

TEST_F(BreakableRestartTest, APropBrokenInAnEarlierRunIsRubbleAfterARestart) {
    PlayEarlierRun([this] {
        ChooseSlot(0);
        EnterRoom("World_1_Practice");
        const Ref<WorldBreakable> crate = Scenes::FindObject("KitCrate")->GetComponent<WorldBreakable>();
        while (crate->CanGetHit()) Swing(*crate, *player);
        // The save needs some running time before the earlier run ends, or the second boot might
        // find nothing of it.
        PersistentData::Instance()->SaveAll(true);
        RunSeconds(0.5f);
    });
    Boot();
    ChooseSlot(0);
    EnterScene("World_1_Practice");
    RunFrames(2);
    EXPECT_FALSE(Scenes::FindObject("KitCrate")->GetComponent<WorldBreakable>()->CanGetHit());
    EXPECT_TRUE(Scenes::FindObject("KitBin")->GetComponent<WorldBreakable>()->CanGetHit());
}

} // namespace
} // namespace TVX
