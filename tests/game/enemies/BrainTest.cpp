#include "game/enemies/BrainTest.h"

#include "engine/assets/Assets.h"
#include "game/StandInPlayer.h"
#include "game/space/navigation/EnemyNavMeshAgent.h"

namespace TVX {
namespace {

constexpr std::string_view kClips = R"(
type: AnimatorController
into: Avatar/Sprite.sprite
parameters: {WalkBackward: false}
states:
  SchoolBoyIdle: {sprites: art/fighters/SchoolBoy/Idle, holds: 8, loop: true}
  SchoolBoyWalk: {sprites: art/fighters/SchoolBoy/Idle, holds: 8, loop: true}
)";

constexpr std::string_view kTuning = R"(
type: AISetting
AIAttackDetails_QuickCombo: {Weight: 3, RangeX_Min: 1, RangeX_Max: 1.5}
AIAttackDetails_Heavy: {Weight: 1, RangeX_Min: 1, RangeX_Max: 1.75}
AIAttackDetails_RunQuickAttack: {Weight: 0, RangeX_Min: 3, RangeX_Max: 6}
)";

} // namespace

void BrainTest::SetUp() {
    Write("brain/Clips.yaml", kClips);
    Write("brain/AI.yaml", kTuning);
    Boot();
    LoadScene("Gym: {extends: rooms/Gym}");
    RunFrames(5);
    player = AddStandInPlayer(*Spawn("{name: Player, position: [0, 0, -3], RigidBody: {}, BoxCollider: {}}"));
    // The tests hand out the roles themselves.
    CombatEnitityMainManager::GetInstance(false)->mAlwaysCheckAndSetEnemiesClosesToPlayer = false;
    RunFrames(2);
}

Ref<EnemyEnitity> BrainTest::Enter(Vec3 position) {
    const Ref<SceneObject> object = Spawn(fmt::format(R"(
        extends: [fighters/Fighter, fighters/SevenPalettes]
        with: {{Component: EnemyEnitity, Team: Enemy, Clips: brain/Clips}}
        position: [{}, {}, {}]
        EnemyInput: {{}}
        Fsm_AIBrain: {{}}
        EnemyNavMeshAgent: {{}})",
                                                      position.x, position.y, position.z));
    RunFrames();
    const Ref<EnemyEnitity> enemy = object->GetComponent<EnemyEnitity>();
    // What the fighter's own creation will do once it is built: bind its brain, pad and path.
    if (!enemy->FsmAIBrain) {
        enemy->FsmAIBrain = Fsm_AIBrain::Init_AIBrain(*enemy);
        enemy->mInput = object->GetComponent<EnemyInput>();
        enemy->CombatInput = enemy->mInput;
        enemy->mNavMeshAgent = object->GetComponent<EnemyNavMeshAgent>();
        enemy->mNavMeshAgent->InitFromEnemyEntity(*enemy);
        enemy->_AISetting = Assets::Load<AISetting>("brain/AI");
        enemy->AI_ChangeState_NonStandard<AI_Idle>();
    }
    // Without body states nothing would ever land it.
    enemy->IsGrounded = true;
    RunFrames();
    return enemy;
}

void BrainTest::AssignRoles() {
    CombatEnitityMainManager::GetInstance(false)->SetAndGoAllEnemyAI();
    // One frame to switch, and one for the new states to steer.
    RunFrames(2);
}

AISetting& BrainTest::Tuning() const {
    return *Assets::Load<AISetting>("brain/AI");
}

} // namespace TVX
