#include "game/enemies/EnemyTest.h"

#include "engine/scene/Scenes.h"

namespace TVX {

void EnemyTest::SetUp() {
    FightTest::SetUp();
    victim->GetObject().DestroyNow();
    Bring("MaleThug");
}

Ref<EnemyEnitity> EnemyTest::Bring(std::string_view kind, std::string_view extra, Vec3 position) {
    if (enemy) enemy->GetObject().DestroyNow();
    // Unarmed, unless the test says otherwise: a quarter of them would come in with a weapon.
    const std::string_view unarmed = extra.find("EnemyWeaponController") == std::string_view::npos
                                         ? "EnemyWeaponController: {_PercentToSpawnWithWeapon: 0}"
                                         : "";
    const Ref<SceneObject> object = Spawn(fmt::format("extends: fighters/{}\nposition: [{}, {}, {}]\n{}\n{}", kind,
                                                      position.x, position.y, position.z, unarmed, extra));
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
