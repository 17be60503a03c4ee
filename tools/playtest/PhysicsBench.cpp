/*
 * Times the physics step and a navigation query on a street built for the purpose, and puts the
 * median times into the game's report. The fighters' runs come first, with 24 bodies and then 96,
 * each on a street of its own that is gone before the next is built. A failed check goes to the
 * run through `Fail`, and the time is reported all the same.
 */
#include "playtest/PhysicsBench.h"

#include <cmath>
#include <vector>

#include "engine/navigation/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "playtest/Measuring.h"

namespace playtest {
namespace {

constexpr int kBodies = 24;
constexpr int kSteps = 2000;
constexpr int kBakes = 9;
constexpr int kLanes = 3;
constexpr float kSpacing = 1.5f;
constexpr float kStreetLength = 60;
constexpr Vec3 kFighterSize{0.8f, 2.2f, 0.4f};
/// What the fighters' template gives them, to cover the gap at which their own probes halt them short of a wall.
constexpr float kFighterWallReach = 0.16f;

Ref<BoxCollider> AddBox(SceneObject& parent, std::string_view layer, Vec3 center, Vec3 size) {
    const Ref<SceneObject> object = SceneObject::Create("Box", &parent);
    object->SetLayer(Layer(layer));
    const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    return box;
}

// The floor's top lies at y 0 and runs from x -4 to 56, and the walls' inner faces stand at z 0
// and -5. The places of the fighters and blocks depend on these numbers.
Ref<SceneObject> BuildStreet() {
    const Ref<SceneObject> street = SceneObject::Create("Street");
    AddBox(*street, "Default", {kStreetLength / 2 - 4, -0.5f, -2.5f}, {kStreetLength, 1, 6});
    for (const float z : {-5.5f, 0.5f})
        AddBox(*street, "Default", {kStreetLength / 2 - 4, 4, z}, {kStreetLength, 8, 1});
    return street;
}

// Index 7 falls in column 2 and lane 1, which puts it at (3, 0, -2). The last of 96 fighters
// stands at x 46.5, still on the floor.
Ref<RigidBody> AddFighter(SceneObject& street, int index) {
    const Ref<SceneObject> fighter = SceneObject::Create("Fighter", &street);
    const int column = index / kLanes;
    fighter->SetPosition(Vec3(column, 0, -1 - index % kLanes) * Vec3(kSpacing, 0, 1));
    const Vec3 middle = kUp * (kFighterSize.y / 2);
    AddBox(*fighter, "EntityCollision", middle, kFighterSize);
    AddBox(*fighter, "HurtBox", middle, kFighterSize + kForward * 0.4f)->SetTrigger(true);
    AddBox(*fighter, "Attack", middle + kRight, Vec3(1))->SetTrigger(true);
    const Ref<RigidBody> body = fighter->AddComponent<RigidBody>();
    body->SetWallReach(kFighterWallReach);
    return body;
}

double StepMicroseconds(Playtest& game, int bodyCount) {
    const Ref<SceneObject> street = BuildStreet();
    std::vector<Ref<RigidBody>> bodies(bodyCount);
    for (int i = 0; i < bodyCount; ++i) bodies[i] = AddFighter(*street, i);
    int floorHits = 0;
    const double time = MedianMicroseconds(kSteps, [&](int step) {
        // The phase moves on by 0.1 a step and by 1 from body to body, so the fighters head
        // different ways without a random draw.
        float phase = static_cast<float>(step) / 10;
        for (const Ref<RigidBody>& body : bodies) {
            phase += 1;
            const Vec3 velocity(3 * std::cos(phase), -1, std::sin(phase));
            floorHits += Physics::Raycast(body->Position() + kUp, -kUp, 2, Layer()) ? 1 : 0;
            const bool isBlocked = Physics::Raycast(body->Position() + kUp, velocity, 1, Layer()).has_value();
            body->SetVelocity(isBlocked ? -kUp : velocity);
        }
        PhysicsWorld::Get().Step(Time::FixedDeltaTime());
    });
    // Each body owes one hit per step, 48000 for 24 bodies, so a single miss fails the run.
    if (floorHits != kSteps * bodyCount) game.Fail("a body of the physics benchmark left the floor");
    street->DestroyNow();
    return time;
}

double BakeMilliseconds(Playtest& game) {
    // The time takes in building and destroying the street as well as the query.
    return MedianMicroseconds(kBakes,
                              [&](int /*run*/) {
                                  const Ref<SceneObject> street = BuildStreet();
                                  for (int x = 4; x < 50; x += 4) AddBox(*street, "Default", Vec3(x, 1, -1), {1, 2, 1});
                                  if (!Navigation::NearestPoint({0, 0, -2}, 1))
                                      game.Fail("the benchmark's street has no navigation mesh");
                                  street->DestroyNow();
                              }) /
           1000;
}

} // namespace

void BenchPhysics(Playtest& game) {
    game.report["physics_us"] = StepMicroseconds(game, kBodies);
    // The key spells out the product, so it has to change along with `kBodies`.
    game.report["physics_96_us"] = StepMicroseconds(game, 4 * kBodies);
    game.report["navigation_bake_ms"] = BakeMilliseconds(game);
}

} // namespace playtest
