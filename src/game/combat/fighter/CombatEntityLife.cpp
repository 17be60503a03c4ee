/*
 * Runs a fighter through its engine callbacks. CallAwake finds the parts and fills the starting
 * values once, and OnEnable and OnDisable register and withdraw the fighter and its time watcher.
 * Each fixed step clears the velocity requests before climbing, holds and stuns are updated, while
 * the frame callbacks advance timers, combos and the shadow. The remaining methods answer
 * questions from the body's state machine and the flags that those updates share.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/fighter/AnimatorControllerSwap.h"
#include "game/combat/fighter/BodyStates.h"
#include "game/combat/weapons/WeaponEnemyBody.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/NPCEntity.h"
#include "game/space/sorting/CollisionShape.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/WallHit_VFX.h"

namespace TVX {

void CombatEntity::CallAwake() {
    // Later calls return here, so stamina, armour and the pit return point are not filled in a
    // second time.
    if (bAwake) return;
    Entity::Awake();
    FindParts();

    AnimMover = TVX::AnimMover(AnimMoverTag);
    EntityPhysics.SetCombatEntity(*this);
    ZAttackTrack.Init(*this);
    Climb.SetCombatEntity(*this);

    AnimBreakoutEnabled = true;
    SetStamina(StartingStamina);
    ArmorHitPoint_Overall = ArmorPoint_Max;
    // Gives FallIntoPit a place to return to even if the fighter has not yet been recorded on any
    // ground.
    _FallIntoPit_LastKnownOnGroundLocation = Position();
    bAwake = true;

    if (_SpriteWeapon) _defaultWeaponSpriteMaterial = _SpriteWeapon->material;
    // Relies on FindParts having looked up CharacterSprite above.
    if (const auto shadow = ShadowSprite()) shadow->_DoNotSortAboveThis = CharacterSprite;
}

void CombatEntity::FindParts() {
    FindCharacterSprite();
    _WeaponEnemybodyController = GetComponentInChildren<Weapon_EnemyBody_Controller>(Inactive::Include);
    _WallHit_VFX = GetComponentInChildren<WallHit_VFX>(Inactive::Include);
    if (_WallHit_VFX) _WallHit_VFX->Init(*this);

    Fsm = TVX::Fsm::Init(*this);
    _rigidBody = GetComponent<RigidBody>();
    _animator = GetComponent<Animator>();
    _collider = GetComponent<Collider>();
    CollisionShape = GetComponent<TwoP5::CollisionShape>();
    Team = GetComponent<TVX::Team>();
    mAnimatorSwap = GetComponent<AnimatorControllerSwap>();
}

void CombatEntity::FindCharacterSprite() {
    // A sprite that is already set is kept, which also makes the repeated call from
    // DisplayTextAbove cheap.
    if (CharacterSprite) return;
    if (const auto child = GetObject().FindChild("Avatar/Sprite"))
        CharacterSprite = child->GetComponent<SpriteComponent>();
}

void CombatEntity::OnEnable() {
    CombatEnitityMainManager::GetInstance(true)->AddReference(*this);
    _Co_FreezeTimerCheck = StartRoutine(WatchForFrozenTime());
}

void CombatEntity::Start() {
    // An NPC gets its shadow prepared only when _SetShadows is on; every other fighter gets it
    // regardless.
    if (_SetShadows || !Ref(this).As<NPCEntity>()) Start_SetShadow();
    Variations.Init();
}

void CombatEntity::FixedUpdate() {
    // SetFrameVelocity adds to the sum, so without this reset one step's requests would carry into
    // the next.
    ResetFrameVelocity();
    Climb.Update();
    Puppet.Update();
    Stun.Update(Time::FixedDeltaTime());
}

void CombatEntity::Update() {
    const float deltaTime = Time::DeltaTime();
    PauseOnHit.Update();
    UpdateDebugLabel();
    // At -1 or below the counter stands still; it runs once something sets it higher.
    if (_timeSinceBlockStarted > -1) _timeSinceBlockStarted += deltaTime;
    VictimReaction.OnUpdate(deltaTime);
    Climb.OnUpdate_TrackLastClimb();
    // The flag is read and cleared together, so it must be raised again before every update. Three
    // flagged frames of 0.02 s give 0.06, and one frame without the flag drops the total to 0.
    _timeHoldInteraction = std::exchange(_thisFrame_holdInteraction, false) ? _timeHoldInteraction + deltaTime : 0;
}

void CombatEntity::LateUpdate() {
    DoCombo();
    TempShadow();
    for (Dust* dust : {&LandVfx, &JumpVfx, &DashVfx}) dust->timer = std::max(dust->timer - Time::DeltaTime(), 0.0f);
    GroundCheck.ResetLeftGround();
    if (_doCounterWallSlide) CounterWallSlide.ClearStoredTouches();
}

void CombatEntity::OnDisable() {
    Puppet.Abandon();
    if (const auto registry = CombatEnitityMainManager::GetInstance(false)) registry->RemoveReference(*this);
    // Both routines must end here, or a running hold would go on writing the old position.
    _Co_FreezeTimerCheck.Stop();
    _Co_FreezeUntilTimeMove.Stop();
}

PlayerCharacters CombatEntity::ClassNameToPlayerCharacter() const {
    for (const PlayerCharacters character : kAllCharacters) {
        if (EnumName(character) == ClassName) return character;
    }
    // An unmatched ClassName yields the first character, so the result alone does not prove a
    // match.
    return kAllCharacters.front();
}

bool CombatEntity::CanInteract() {
    if (BodyStates::IsEnteringDoor(*Fsm) || BodyStates::IsLeavingDoor(*Fsm) || IsDead || IsLying) return false;
    return IsGrounded && !Puppet.InPuppet();
}

bool CombatEntity::IsFlyingDueToKnockDownDockback() const {
    return BodyStates::IsFlying(*Fsm);
}

bool CombatEntity::IsPlayerIsDoingQuickAttack() const {
    return BodyStates::IsPlayerAttack(*Fsm) && _CurrentMove &&
           _CurrentMove->_AttackType == MoveDescription::AttackType::Quick;
}

bool CombatEntity::IsPlayerDoingNonQuickAttack() const {
    return !BodyStates::IsPlayerAttack(*Fsm) || IsPlayerIsDoingQuickAttack();
}

void CombatEntity::SetIsLying(bool lying) {
    // Set before the listeners run, so that they already read the new value.
    IsLying = lying;
    mAction_IsLyingChange.Invoke(lying);
}

} // namespace TVX
