/*
 * Checks the order in which sprites, shadows and effects are drawn over one another. Objects are
 * spawned from YAML at chosen places, Settle() runs two frames so that the sort sees them, and
 * their sortPriority() values are compared: the higher one is on top. A thing's height on the
 * screen is y + z, so its picture and its depth can be changed separately. Other tests look at the
 * solids themselves: prisms built from collider outlines, the comparison of two prisms, and a
 * shape that rays can hit.
 */
#include <algorithm>

#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Rendering.h"
#include "game/GameTest.h"
#include "game/space/sorting/CollisionShape.h"
#include "game/space/sorting/SceneSettings.h"
#include "game/space/sorting/Shape.h"
#include "game/space/sorting/SortGraph.h"
#include "game/space/sorting/SortProxy.h"
#include "game/space/sorting/SortRules.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SortingTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        LoadScene("Camera: {tag: MainCamera, position: [0, 0, -20], Camera: {}}");
    }

    // The extra fields are pasted as YAML into the component's own map, so they must be written as
    // "name: value" pairs. The doubled braces are how fmt writes a single one.
    Ref<SpriteComponent> Stand(Vec3 place, std::string_view fields = "") {
        return Spawn(fmt::format(
                         "{{position: [{}, {}, {}], SpriteComponent: {{sprite: art/fighters/Ridoze/Idle_0, {}}}}}",
                         place.x, place.y, place.z, fields))
            ->GetComponent<SpriteComponent>();
    }

    static Ref<SpriteComponent> PictureOf(std::string_view name) {
        return Scenes::FindObject(name)->GetComponentInChildren<SpriteComponent>();
    }

    /// The sort goes by where the last frame placed things.
    void Settle() { RunFrames(2); }
};

TEST_F(SortingTest, ASpriteIsDrawnProjectedAndOnlyWhileEnabled) {
    const auto sprite = Stand({3, 1, 2}, "renderOffset: [0.5, 0.25], forcedBoundsSize: [1, 2]");
    // Depth is added to height: x is 3 + 0.5 and y is 1 + 2 + 0.25. Turning by 180 degrees mirrors
    // only the x offset, which gives 3 - 0.5 = 2.5.
    EXPECT_EQ(sprite->RendererPosition(), Vec2(3.5f, 3.25f));
    sprite->GetObject().SetRotation({0, 180, 0});
    RunFrames();
    EXPECT_EQ(sprite->RendererPosition(), Vec2(2.5f, 3.25f));
    EXPECT_TRUE(Approximately(sprite->calcWorldBounds().Size(), Vec3(1, 2, 0)));

    sprite->SetEnabled(false);
    EXPECT_FALSE(sprite->spriteRenderer()->sprite);
    // A disabled sprite must leave the list of sortables as well as lose its picture, or it would
    // still take part in the sort.
    EXPECT_TRUE(TwoP5::Sortable::allInstances().empty());
    sprite->SetEnabled(true);
    SpriteComponentExtensions::DOFade(sprite, 0.5f, 0.1f);
    RunSeconds(0.2f);
    EXPECT_TRUE(sprite->spriteRenderer()->sprite);
    EXPECT_EQ(sprite->spriteRenderer()->color, kWhite.WithAlpha(0.5f));

    Spawn("{name: Root, children: {Bare: {SpriteComponent: {}}}}");
    // A component without a sprite is reported with the path from the object up to its root.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing SpriteComponent on : Bare <- Root(Clone) in scene")));
}

TEST_F(SortingTest, NearerIsOnTopUnlessToldOtherwise) {
    const auto near = Stand({0, 0, -2});
    const auto far = Stand({0, 0, -1});
    const auto weapon = Stand({0, 0, 0}, "sortWithPriority: 2");
    const auto spark = Stand({0, 0, -4}, "sortWithPriority: -1");
    weapon->sortWithObj = near->GetObject();
    spark->sortWithObj = weapon->GetObject();
    const auto orders = [&] {
        Settle();
        return std::vector{far->sortPriority(), near->sortPriority(), weapon->sortPriority(), spark->sortPriority()};
    };
    // The two free sprites are 20 apart, 0 for the far one and 20 for the near one. The weapon
    // takes its partner's 20 and adds its 2, and the spark takes the weapon's 22 and adds its -1.
    // Their own depths play no part, although the spark is nearest of all.
    EXPECT_THAT(orders(), ElementsAre(0, 20, 22, 21));

    near->_DoNotSortAboveThis = far;
    // The limit puts the near sprite 2 below the far one, at -2, while the weapon and the spark
    // keep the orders that follow from its 20.
    EXPECT_THAT(orders(), ElementsAre(0, -2, 22, 21));
    near->_DoNotSortAboveThis = nullptr;

    far->forceSort = true;
    far->forceSortPriority = -199;
    EXPECT_THAT(orders(), ElementsAre(-199, 20, 22, 21));
    far->forceSort = false;

    // On a sprite with no partner this priority shows only in the _2d mode, where it beats depth
    // and puts far at 20 over near at 0. Once the settings are gone it is still 5, but has no
    // effect.
    far->sortWithPriority = 5;
    const auto flat = Spawn("SceneSettings: {sortMode: _2d}");
    EXPECT_THAT(orders(), ElementsAre(20, 0, 2, 1));
    flat->Destroy();
    EXPECT_THAT(orders(), ElementsAre(0, 20, 22, 21));
}

TEST_F(SortingTest, AFighterAndItsShadowGoAroundAndOverASolid) {
    Spawn(
        "children: {Mats: {extends: rooms/scenery/Ledge, with: {Left: 0, Right: 2.5, Top: 1.25, Front: -3, Back: "
        "-1.25}}}");
    const auto fighter = Stand({});
    const auto shadow = Spawn("extends: rooms/scenery/Shadow");
    shadow->SetParent(&fighter->GetObject(), Keep::LocalPlacement);

    // The solid spans x 0 to 2.5 and z -3 to -1.25, with its top at 1.25. Standing at z = -1.3 is
    // in front when on top of it, though nearly as far back as the case behind it. Each place is
    // tried at both yaws, since turning round must not change the order.
    const std::tuple<const char*, Vec3, bool> cases[] = {
        {"before", {1, 0.02f, -3.25f}, true},
        {"behind", {1, 0.02f, -1}, false},
        {"on top, far back", {1, 1.27f, -1.3f}, true},
        {"beside", {-0.4f, 0.02f, -2}, true},
    };
    for (const auto& [where, place, isInFront] : cases) {
        for (const float yaw : {0.0f, 180.0f}) {
            SCOPED_TRACE(fmt::format("{} at yaw {}", where, yaw));
            fighter->SetPosition(place);
            fighter->GetObject().SetRotation({0, yaw, 0});
            Settle();
            const int shadowOrder = shadow->GetComponent<SpriteComponent>()->sortPriority();
            EXPECT_EQ(fighter->sortPriority() > PictureOf("Mats")->sortPriority(), isInFront);
            EXPECT_LT(shadowOrder, fighter->sortPriority());
            // Beside the solid, at x = -0.4, only the fighter's order against it is fixed, so the
            // shadow is not compared with it there.
            if (place.x > 0) EXPECT_EQ(shadowOrder > PictureOf("Mats")->sortPriority(), isInFront);
        }
    }
}

TEST_F(SortingTest, ACycleIsCutWhereAuthorityIsLeast) {
    Spawn("extends: rooms/Gym");
    const std::array ring{PictureOf("BallBasket"), PictureOf("Horse"), PictureOf("Cone")};
    // Each is behind the next, and the last behind the first. The cut puts the one after it at the very back.
    for (size_t weak = 0; weak < ring.size(); ++weak) {
        // In the first round BallBasket has authority 1, Horse 3 and Cone 5. The link from
        // BallBasket to Horse is dropped, which leaves Horse at the back, then Cone, then
        // BallBasket on top, although BallBasket belongs behind Horse.
        const auto [behind, before, third] = std::tuple(ring[weak], ring[(weak + 1) % 3], ring[(weak + 2) % 3]);
        behind->cycleAuthority = 1;
        before->cycleAuthority = 3;
        third->cycleAuthority = 5;
        Settle();
        EXPECT_LT(before->sortPriority(), third->sortPriority()) << weak;
        EXPECT_LT(third->sortPriority(), behind->sortPriority()) << weak;
    }
    // With equal authorities at the largest int there is no weakest link to pick, yet the ring
    // must still be cut and the sprites given different orders.
    for (const auto& sprite : ring) sprite->cycleAuthority = INT32_MAX;
    Settle();
    EXPECT_NE(ring[0]->sortPriority(), ring[1]->sortPriority());
}

TEST_F(SortingTest, ACrowdIsInDepthOrderEvenBesideEffectsAtOnePoint) {
    // Ten proxies share one point at x = -40, well away from the crowd between -15 and 15, so they
    // can disturb the sort only by being in it.
    for (int i = 0; i < 10; ++i) Spawn("{position: [-40, 0, 0], SortProxy: {}}");
    std::vector<Ref<SpriteComponent>> crowd;
    RandomStream dice(1);
    for (int i = 0; i < 100; ++i) crowd.push_back(Stand({dice.Range(-15.f, 15.f), 0, dice.Range(-4.f, 0.f)}));
    Settle();
    for (const auto& a : crowd) {
        for (const auto& b : crowd) {
            // Order is promised only where two pictures overlap on the screen, so other pairs are
            // skipped. Each pair comes up both ways round and is checked once, with the nearer
            // sprite as a; a sprite paired with itself drops out here too.
            if (a->Position().z >= b->Position().z || !TwoP5::OverlapOnScreen(a->LastBounds(), b->LastBounds()))
                continue;
            ASSERT_GT(a->sortPriority(), b->sortPriority());
        }
    }
}

/// Orders worked out once are kept for as long as neither prism moves, whichever of the two is asked, however many
/// others are compared with them meanwhile.
TEST_F(SortingTest, TwoPrismsKeepTheirOrderUntilOneMoves) {
    const auto ledge = [&](float front, float back) {
        return Spawn(fmt::format(
                         "children: {{Mats: {{extends: rooms/scenery/Ledge, with: {{Left: 0, Right: 2.5, Top: 1.25, "
                         "Front: {}, Back: {}}}}}}}",
                         front, back))
            ->GetComponentInChildren<TwoP5::Shape>();
    };
    const auto near = ledge(-3, -2);
    const auto far = ledge(-1, 0);
    std::vector<Ref<TwoP5::Shape>> passers;
    // The forty passers have eight different fronts, from -5 to -3.25, and all reach back to 2, so
    // they are mixed in with the pair in both directions.
    for (int i = 0; i < 40; ++i) passers.push_back(ledge(-5 + 0.25f * static_cast<float>(i % 8), 2));
    RunFrames();
    const auto orders = [&] {
        for (const auto& shape : {near, far}) shape->World();
        return std::pair(TwoP5::Sorter::Compare(*near, *far), TwoP5::Sorter::Compare(*far, *near));
    };
    EXPECT_EQ(orders(), std::pair(-1, 1));
    for (const auto& passer : passers) {
        passer->World();
        TwoP5::Sorter::Compare(*near, *passer);
        TwoP5::Sorter::Compare(*passer, *far);
    }
    EXPECT_EQ(orders(), std::pair(-1, 1));
    // This moves the near ledge behind the far one, from z -3 to -2 over to 1 to 2. No frame runs
    // before the next comparison, so the kept order must give way as soon as orders() has called
    // World() on both.
    near->GetObject().Parent()->SetPosition({0, 0, 4});
    EXPECT_EQ(orders(), std::pair(1, -1));
}

/// Each change here touches one thing that the order depends on, and leaves the rest as it was: the pictures where they
/// were on the screen, or the depths. No order kept from before the change may outlive it.
TEST_F(SortingTest, TheOrderTurnsWithEachThingThatItDependsOn) {
    const auto ledgeAt = [&](float left) {
        return Spawn(fmt::format("children: {{Mats: {{extends: rooms/scenery/Ledge, with: {{Left: {}, Right: {}, Top: "
                                 "1.25, Front: -3, Back: -1.25}}}}}}",
                                 left, left + 2.5f))
            ->FindChild("Mats");
    };
    const auto inFront = [&](const Ref<SpriteComponent>& a, const Ref<SpriteComponent>& b) {
        Settle();
        return a->sortPriority() > b->sortPriority();
    };

    {
        SCOPED_TRACE("the bounds alone");
        const auto near = Stand({0, 0, -2});
        const auto far = Stand({5, 0, -1});
        // The pictures are 5 apart and do not meet, so depth does not bind them and the far one
        // may be on top. Bounds of 14 by 14 make them overlap, and then depth decides.
        EXPECT_TRUE(inFront(far, near));
        near->forcedBoundsSize = {14, 14};
        EXPECT_TRUE(inFront(near, far));
    }
    {
        SCOPED_TRACE("the depth alone");
        const auto near = Stand({20, 0, -2});
        const auto far = Stand({20, 0, -1});
        EXPECT_TRUE(inFront(near, far));
        const Bounds bounds = near->LastBounds();
        // y + z stays at -2, from 0 - 2 to -3 + 1, so the picture does not move on the screen
        // while its depth passes the other sprite's -1.
        near->SetPosition({20, -3, 1});
        EXPECT_TRUE(inFront(far, near));
        EXPECT_EQ(near->LastBounds(), bounds);
    }
    {
        SCOPED_TRACE("the priority on one shape alone");
        const auto shape = ledgeAt(40)->GetComponent<TwoP5::Shape>();
        const auto first = Stand({41, 0, -2}, "sameShapePriority: 1");
        const auto second = Stand({41, 0, -2}, "sameShapePriority: 2");
        for (const auto& sprite : {first, second}) sprite->SetSortShape(shape);
        EXPECT_TRUE(inFront(second, first));
        first->sameShapePriority = 3;
        EXPECT_TRUE(inFront(first, second));
    }
    {
        SCOPED_TRACE("the prism alone");
        const auto mats = ledgeAt(60);
        const auto fighter = Stand({61, 0.02f, -1});
        const auto picture = mats->GetComponentInChildren<SpriteComponent>();
        EXPECT_TRUE(inFront(picture, fighter));
        const auto mesh = mats->FindChild("mesh")->GetComponent<TwoP5::Mesh>();
        // Only the extrusion changes, and updateMesh() rebuilds the prism from it. The sprites and
        // their pictures stay where they are, so the new order can come from the prism alone.
        mesh->extrudeMin = 0.5f;
        mesh->extrudeMax = 2;
        mesh->updateMesh();
        EXPECT_TRUE(inFront(fighter, picture));
    }
}

TEST_F(SortingTest, AProxyPlacesAndOrdersItsEffect) {
    Stand({1, 0, 0});
    const auto proxy = Spawn(R"(
        position: [1, 2, -1]
        SortProxy: {target: Burst}
        children:
          Burst: {ParticleSystem: {}, children: {Embers: {active: false, ParticleSystem: {}}}}
    )");
    const auto glow = Spawn(R"(
        position: [9, 0, -2]
        SpriteComponent: {sprite: art/effects/Shadow, forceSort: true, forceSortPriority: 70}
        children:
          Glow: {SpriteRenderer: {}, SortWithRenderer: {_spriteComponentToSortWith: .., sortOffset: 3, _positionOffset: [1, 1]}}
    )")
                          ->FindChild("Glow");
    Settle();
    const auto emitters = proxy->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    // The effect is put where it appears on the screen: y is 2 - 1 = 1 and z is 0. The child
    // emitter gets the next order, 41, even while inactive. The glow adds its offset to its
    // sprite's forced order, 70 + 3, and its y is 0 - 2 + 1 = -1.
    EXPECT_EQ(emitters[0]->Position(), Vec3(1, 1, 0));
    EXPECT_EQ(emitters[0]->sortingOrder, 40);
    EXPECT_EQ(emitters[1]->sortingOrder, 41);
    EXPECT_EQ(glow->GetComponent<Renderer>()->sortingOrder, 73);
    EXPECT_EQ(glow->Position(), Vec3(10, -1, 0));
}

TEST_F(SortingTest, OutlinesBecomePrismsWhoseFacesPointOut) {
    // Each case gives an outline and the expected vertices and planes. Every corner kept gives two
    // vertices, one at each end: a box has 4 corners, so 8 vertices, with 4 sides and 2 ends. The
    // polygon's dent and its point on a straight edge are dropped, which leaves the same 4
    // corners. Three points in a line shrink to 2, and a single point has no faces.
    const std::tuple<const char*, size_t, size_t> cases[] = {
        {"BoxCollider2D: {size: [2, 1]}", 8, 6},
        {"PolygonCollider2D: {points: [[0, 0], [2, 0], [1, 0.5], [2, 2], [0, 2], [0, 1]]}", 8, 6},
        {"EdgeCollider2D: {points: [[0, 0], [1, 1], [2, 2]]}", 4, 2},
        {"EdgeCollider2D: {points: [[1, 1]]}", 2, 0},
        {"", 0, 0},
    };
    for (const auto& [outline, verts, planes] : cases) {
        SCOPED_TRACE(outline);
        const auto mesh = Spawn(fmt::format("{{Mesh: {{}}, {}}}", outline))->GetComponent<TwoP5::Mesh>();
        EXPECT_EQ(mesh->verts().size(), verts);
        EXPECT_EQ(mesh->planes().size(), planes);
        for (const TwoP5::Plane& plane : mesh->planes()) {
            // No vertex may lie in front of any face, which holds only if the prism is convex and
            // its planes point outwards.
            for (const Vec3& vertex : mesh->verts()) EXPECT_LT(plane.DistanceTo(vertex), 1e-5f);
        }
    }
}

TEST_F(SortingTest, ACollisionShapeIsSolidAndCanBeWidenedOrRemoved) {
    const auto shape = Spawn("extends: rooms/scenery/Solid")->GetComponent<CollisionShape>();
    const auto cast = [] { return Physics::Raycast({-3, 0.5f, 0.5f}, kRight, 5); };
    RunFrames();
    EXPECT_EQ(cast().value().point.x, -0.5f);
    EXPECT_EQ(cast().value().normal, -kRight);
    // Widening by 1 moves the left face from -0.5 to -1.5. Neither this nor RemoveMesh() is
    // followed by a frame, so the next ray must already meet the new state.
    shape->CalculateMesh(1);
    EXPECT_EQ(cast().value().point.x, -1.5f);
    shape->RemoveMesh();
    EXPECT_FALSE(cast());
}

} // namespace
} // namespace TVX
