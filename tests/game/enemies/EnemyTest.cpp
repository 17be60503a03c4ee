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
    const Ref<SceneObject> object = Spawn(fmt::format("extends: fighters/{}\nposition: [{}, {}, {}]\n{}", kind,
                                                      position.x, position.y, position.z, extra));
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
