#include "game/enemies/EnemyTest.h"

#include "engine/scene/Scenes.h"
#include "game/combat/weapons/PickupObject.h"

namespace TVX {

void EnemyTest::SetUp() {
    FightTest::SetUp();
    victim->GetObject().DestroyNow();
    Bring("MaleThug");
}

Ref<EnemyEnitity> EnemyTest::Bring(std::string_view kind, std::string_view extra, Vec3 position) {
    if (enemy) enemy->GetObject().DestroyNow();
    // The kinds are tried bare: nothing in their hands, and nothing left lying about for them to pick up.
    for (const Ref<PickupObject>& object : Scenes::FindAll<PickupObject>()) object->GetObject().DestroyNow();
    const Ref<SceneObject> object =
        Spawn(fmt::format("extends: fighters/{}\nposition: [{}, {}, {}]\n"
                          "EnemyWeaponController: {{_PercentToSpawnWithWeapon: 0}}\n{}",
                          kind, position.x, position.y, position.z, extra));
    enemy = object->GetComponent<EnemyEnitity>();
    // The tests press the pad themselves.
    enemy->AIBrain_SetEnable(false);
    RunFrames(3);
    enemy->Facing.FaceLeft();
    return enemy;
}

void EnemyTest::LandJab() {
    Press(&CombatInput::Quick);
    EXPECT_TRUE(RunUntil([&] { return attacker->CurrentAnimName == "SchoolBoyIdle"; }));
}

} // namespace TVX
