/*
 * Sets the stage for the brain tests by writing a small tuning asset, loading the gym with a
 * player in it, and spawning enemies that name that asset, which therefore has to be written
 * before they enter.
 */
#include "game/enemies/BrainTest.h"

#include "engine/assets/Assets.h"
#include "game/SpawnPlayer.h"
#include "game/combat/CombatEnitityMainManager.h"

namespace TVX {
namespace {

// The run attack weighs 0, so the random choice passes it over until a test raises its weight.
constexpr std::string_view kTuning = R"(
type: AISetting
AIAttackDetails_QuickCombo: {Weight: 3, RangeX_Min: 1, RangeX_Max: 1.5}
AIAttackDetails_Heavy: {Weight: 1, RangeX_Min: 1, RangeX_Max: 1.75}
AIAttackDetails_RunQuickAttack: {Weight: 0, RangeX_Min: 3, RangeX_Max: 6}
)";

} // namespace

void BrainTest::SetUp() {
    Write("brain/AI.yaml", kTuning);
    Boot();
    LoadScene("Gym: {extends: rooms/Gym}");
    RunFrames(5);
    player = SpawnPlayer({0, 0, -3});
    // The tests hand out the roles themselves.
    CombatEnitityMainManager::GetInstance(false)->mAlwaysCheckAndSetEnemiesClosesToPlayer = false;
    RunFrames(2);
}

Ref<EnemyEnitity> BrainTest::Enter(Vec3 position) {
    const Ref<SceneObject> object = Spawn(fmt::format(R"(
        extends: fighters/MaleThug
        position: [{}, {}, {}]
        EnemyEnitity: {{_AISetting: brain/AI}})",
                                                      position.x, position.y, position.z));
    RunFrames(3);
    return object->GetComponent<EnemyEnitity>();
}

void BrainTest::AssignRoles() {
    CombatEnitityMainManager::GetInstance(false)->SetAndGoAllEnemyAI();
    // One frame to switch, and one for the new states to steer.
    RunFrames(2);
}

AISetting& BrainTest::Tuning() const {
    // This is the loaded asset itself and not a copy, so edits reach the enemies that use it and
    // addresses inside it can be compared.
    return *Assets::Load<AISetting>("brain/AI");
}

} // namespace TVX
