/*
 * Builds the arena and the two fighters that the combat tests share. SetUp writes moves, clips and
 * a scene as YAML, boots the game, loads the ring and calls StartRound, which puts a fresh
 * attacker and victim in place. Tests then act through Press or Jab, and a Sparrer records the
 * reactions it is told to play. Tests edit the jab's damage record freely, because StartRound
 * resets it.
 */
#include "game/combat/FightTest.h"

#include "engine/types/Type.h"
#include "game/SpawnPlayer.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/variables/GameState.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/player/Player.h"

namespace TVX {
namespace {

// The jab's empty DamageInfo still creates a record with default values, which JabRecord
// dereferences. The throw's 25 is what the grab tests see the slave lose: 1000 - 25 = 975.
constexpr std::string_view kMoves = R"(
defaults: {type: MoveDescription}
assets:
  SchoolBoyIdle:
    ComboList:
      - {ToMove: SchoolBoyUppercut, Priority: 2, Conditions: [fighters/when/ForwardHeavy]}
      - {ToMove: SchoolBoyJab, Priority: 1, Conditions: [fighters/when/Quick]}
      - {ToMove: SchoolBoyCross, Priority: 1, Conditions: [fighters/when/Heavy]}
      - {ToMove: SchoolBoyUppercut, Conditions: [fighters/when/Special, fighters/when/HasMeter]}
      - {ToMove: SchoolBoyCross, Conditions: [fighters/when/BackAttack, fighters/when/Dodging]}
  SchoolBoyJab:
    DamageInfo: {}
    HitVfx: effects/fight/HitLight
    ComboList:
      - {ToMove: SchoolBoyCross, Conditions: [fighters/when/Quick, fighters/when/Hit]}
      - {ToMove: SchoolBoyUppercut, Conditions: [fighters/when/Heavy]}
  SchoolBoyCross: {}
  SchoolBoyUppercut: {}
  SchoolBoyMasterBreak: {}
  SchoolBoyMasterThrow:
    type: ThrowMoveDescription
    _DamageToSlaveOnThrowLaunch: 25
    DamageInfo: {InPuppetReaction: {ReactionType: Blownback, PushImpulse: [8, 6]}}
  All:
    type: CharacterDescription
    MovesList: [SchoolBoyIdle, SchoolBoyJab, SchoolBoyCross, SchoolBoyUppercut, SchoolBoyMasterBreak, SchoolBoyMasterThrow]
)";

// The jab's holds add up to 15 frames, and its hit box is active from frame 3 to 8, the span of
// the second sprite. Tests that count frames depend on these numbers. The thrown slave has risen
// to 1 by frame 5, before its launch at frame 8.
constexpr std::string_view kClips = R"(
type: AnimatorController
into: Avatar/Sprite.sprite
states:
  SchoolBoyIdle: {sprites: art/fighters/SchoolBoy/Idle, holds: 8, loop: true}
  SchoolBoyJab:
    sprites: art/fighters/SchoolBoy/Jab
    holds: [3, 5, 4, 3]
    HitBox.active: {during: [3, 8]}
    .AnimBreakoutEnabled: {0: false, 3: true}
  SchoolBoyCross: {length: 30}
  SchoolBoyUppercut: {length: 30, Mover.active: {during: [0, 30]}, Mover.position: {0: [0, 0], 15: [1.5, 0]}}
  SchoolBoyReach: {length: 5, GrabBox.active: {during: [0, 5]}}
  SchoolBoyFlight: {length: 10, KnockDownBox.active: {during: [0, 10]}}
  SchoolBoyMasterIdle: {length: 10, loop: true}
  SchoolBoyMasterBreak: {length: 10, events: {4: ThrowBreak}}
  SchoolBoyMasterThrow: {length: 20}
  SchoolBoySlaveThrow: {length: 20, Mover.position: {0: [0, 0], 5: [0, 1]}, events: {8: ThrowLaunch}}
  SchoolBoySlaveBackThrow: {length: 20, events: {8: ThrowLaunch}}
  SchoolBoySlaveAirThrow: {length: 20, events: {8: ThrowLaunch}}
  SchoolBoyObjectPickup: {length: 12, events: {6: AttachPickup}}
  SchoolBoyObjectCarryIdle: {length: 10, loop: true}
  SchoolBoyObjectThrow: {length: 12, events: {4: ThrowPickup}}
layers:
  Weapon: {states: {EmptyStartState: {}}}
)";

// The floor's top is at -1 + 2 / 2 = 0, and the wall's near face is at 7 - 2 / 2 = 6.
constexpr std::string_view kRing = R"(
objects:
  Camera: {tag: MainCamera, position: [0, 0, -20], Camera: {backgroundColor: "#6a6480"}}
  Registry: {CombatEnitityMainManager: {}}
  Floor: {position: [0, -1, 0], BoxCollider: {size: [40, 2, 20]}}
  Wall: {position: [7, 0, 0], BoxCollider: {size: [2, 20, 20]}}
)";

} // namespace

REGISTER_TYPE(SparringPad, CombatInput);
REGISTER_TYPE(Sparrer, CombatEntity);

void Sparrer::Start() {
    CombatEntity::Start();
    CombatInput = GetComponent<SparringPad>();
    EntityPhysics.ApplyGravity = true;
    PlayAnimation("SchoolBoyIdle");
}

void Sparrer::FixedUpdate() {
    CombatEntity::FixedUpdate();
    Move();
}

void Sparrer::Update() {
    CombatEntity::Update();
    // A finished clip falls back to idle. Names that end in "Idle" are left alone, so a master in
    // SchoolBoyMasterIdle keeps its hold pose instead of dropping back to the standing one.
    if (IsAnimFinished() && !CurrentAnimName.ends_with("Idle")) PlayAnimation("SchoolBoyIdle");
}

void Sparrer::React(std::string reaction) {
    reactions.push_back(std::move(reaction));
    IsGettingHit = true;
    if (VictimReaction.ForcedFacing()) VictimReaction.FaceAttacker();
    VictimReaction.ApplyImpulse();
}

void FightTest::SetUp() {
    Write("sparring/moves.yaml", kMoves);
    Write("sparring/Clips.yaml", kClips);
    Write("scenes/Ring.yaml", kRing);
    Boot();
    // The boot's own scene load must be over before the ring is requested. If it never ends, the
    // fatal assertion leaves SetUp and the test body is skipped.
    ASSERT_TRUE(RunUntil([] { return !SceneLoader::instance()->_isSceneLoading; }));
    // As character select leaves it: the main menu itself is paused.
    GameState::CurrentState = GameStates::Playing;
    Scenes::Load("Ring");
    RunFrames(2);
    StartRound();
}

Ref<Sparrer> FightTest::Enter(std::string_view team, Vec3 position, std::string_view extra) {
    // The doubled braces are literal ones for fmt. The extra text lands inside the Sparrer's own
    // map, so it must be written as flow entries such as "Key: value".
    const Ref<SceneObject> object = Spawn(fmt::format(R"(
        extends: [fighters/Fighter, fighters/SevenPalettes]
        with: {{Component: Sparrer, Team: {}, Clips: sparring/Clips}}
        position: [{}, {}, {}]
        SparringPad: {{}}
        Sparrer: {{CharacterDescription: sparring/moves/All, {}}})",
                                                      team, position.x, position.y, position.z, extra));
    RunFrames(3);
    return object->GetComponent<Sparrer>();
}

void FightTest::StartRound() {
    // This removes every Sparrer in the scene, including those that a test added with Enter, so
    // nobody from the last round can interfere.
    for (const Ref<Sparrer>& fighter : Scenes::FindAll<Sparrer>()) fighter->GetObject().DestroyNow();
    attacker = Enter("Player", {0, 0, -2});
    victim = Enter("Enemy", {1.2f, 0, -2.015f});
    victim->Facing.FaceLeft();
    // The record is reached through the attacker, so it can only be reset once the new one exists.
    JabRecord() = {};
}

void FightTest::Press(bool CombatInput::*button) {
    (*attacker->CombatInput).*button = true;
    RunFrames();
    (*attacker->CombatInput).*button = false;
}

std::vector<std::string> FightTest::StatesDuring(const CombatEntity& fighter, float seconds) {
    std::vector<std::string> seen;
    TVX::Fsm& body = *fighter.Fsm;
    // A state's name is qualified by the game's namespace.
    body._action_stateChange = [&] { seen.push_back(body.GetCurrentState().substr(std::string_view("TVX.").size())); };
    RunSeconds(seconds);
    // The callback holds a reference to the local list, so it has to be removed before this method
    // returns.
    body._action_stateChange = nullptr;
    return seen;
}

int FightTest::Jab() {
    const int before = victim->Stamina();
    Press(&CombatInput::Quick);
    // Press has already run a frame, so the jab is under way before idle is awaited. A fatal
    // ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(RunUntil([&] { return attacker->CurrentAnimName == "SchoolBoyIdle"; }));
    return before - victim->Stamina();
}

Ref<Player> FightTest::ReplaceAttackerWith(const std::string& character) {
    // The attacker member is not pointed at the new player, so Press, Jab and JabRecord no longer
    // apply after this call. Work with the returned player.
    attacker->GetObject().DestroyNow();
    GameplayTweaks::instance()->UnlockAllMoves = true;
    const Ref<Player> player = SpawnPlayer({0, 0, -2}, character);
    RunFrames(3);
    player->SetSpecial(player->MaxSpecial);
    return player;
}

} // namespace TVX
