/*
 * Decides how an enemy answers an attack: it may block, dodge, strike back, attack on its own
 * initiative, or give in and beg. The check made before a hit lands sets the block or dodge flags,
 * a blocked hit starts a timed guard, and damage taken feeds the tally behind retaliation.
 * Anti-air, queued and chasing attacks all pass through ForceAttack, which applies the common
 * refusals and sets the attack details before the AI state changes. The rest shows the recruiting
 * tips and icons and keeps the rules for recruited assists. Much of it reads _AISetting, which may
 * be null.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/moves/MoveDescription.h"
#include "game/combat/projectiles/CollisionResponse.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/AISetting.h"
#include "game/enemies/ai/AISpawnStepOutStates.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/persistence/flags/EventManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerRecruit.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

constexpr float kBegBelowStaminaShare = 0.25f;
constexpr float kChaseHeightTolerance = 0.25f;
constexpr Vec3 kSightLineLift{0, 0.1f, 0};
constexpr Vec3 kIconHeight{0, 2.75f, 0};
constexpr int kIconSortPriority = 1;
constexpr float kGroggyTutorialDelay = 0.1f;
constexpr int kForcedAttackPriority = 100;

/// The fighter that a collider belongs to.
Ref<CombatEntity> FighterOf(Collider& collider) {
    return collider.GetComponentInParent<CombatEntity>(Inactive::Include);
}

bool IsLastOfItsTeam(const EnemyEnitity& enemy) {
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    // Without a registry or a team the answer is no, so an enemy that cannot be counted does not
    // beg.
    if (!registry || !enemy.Team) return false;
    const TeamType team = enemy.Team->TeamType;
    // In an arena the team's list is counted, and a size of 1 means this enemy alone; elsewhere
    // the registry judges the scene.
    if (ScreenLock::Instance()) return registry->GetListOfCombatEntity(team).size() <= 1;
    return registry->LastEnemyInScene(team);
}

bool EventAlreadyCalled(const Ref<TVX_Event>& event) {
    const Ref<EventManager> events = EventManager::instance();
    // With no event manager an event counts as not yet called, so a tip may still be shown.
    return events && events->GetEventCalled(event);
}

/// The tuning of one kind of attack; none for a kind that has no attack of its own.
const AISetting::AttackDetails* AttackDetailsFor(const AISetting& tuning, EnemyAttackType kind) {
    switch (kind) {
        case EnemyAttackType::Quick: return &tuning.AIAttackDetails_QuickCombo;
        case EnemyAttackType::Heavy: return &tuning.AIAttackDetails_Heavy;
        case EnemyAttackType::ForwardHeavy: return &tuning.AIAttackDetails_ForwardHeavy;
        case EnemyAttackType::Special: return &tuning.AIAttackDetails_Special;
        case EnemyAttackType::JumpQuick: return &tuning.AIAttackDetails_JumpQuick;
        case EnemyAttackType::JumpHeavy: return &tuning.AIAttackDetails_JumpHeavy;
        case EnemyAttackType::RunAttack_Quick: return &tuning.AIAttackDetails_RunQuickAttack;
        case EnemyAttackType::RunAttack_Heavy: return &tuning.AIAttackDetails_RunHeavyAttack;
        case EnemyAttackType::RunAttack_Special: return &tuning.AIAttackDetails_RunSpecialAttack;
        case EnemyAttackType::ForwardSpecial: return &tuning.AIAttackDetails_ForwardSpecial;
        default: return nullptr;
    }
}

} // namespace

void EnemyEnitity::DescribeDefence(Type<EnemyEnitity>& type) {
    type.Field("_recruitBeggingTutorialEvent", &EnemyEnitity::_recruitBeggingTutorialEvent)
        .Field("_recruitBeggingTutorial", &EnemyEnitity::_recruitBeggingTutorial)
        .Field("_recruitGrabTutorialEvent", &EnemyEnitity::_recruitGrabTutorialEvent)
        .Field("_recruitGrabTutorial", &EnemyEnitity::_recruitGrabTutorial)
        .Field("_recruitGroggyTutorialEvent", &EnemyEnitity::_recruitGroggyTutorialEvent)
        .Field("_recruitGroggyTutorial", &EnemyEnitity::_recruitGroggyTutorial)
        .Field("bToggle_DoChasingAttack", &EnemyEnitity::bToggle_DoChasingAttack)
        .Field("bCanUseForceAttack", &EnemyEnitity::bCanUseForceAttack)
        .Method("OnAntiAir_Collision", &EnemyEnitity::OnAntiAir_Collision)
        .Method("AttackColliderOnCollision_Callback", &EnemyEnitity::AttackColliderOnCollision_Callback);
}

// Blocking and dodging

void EnemyEnitity::ValidateHit_CheckForBlockAndDodge(Collider& attackCollider, Collider& defenseCollider,
                                                     IAttacking& /*attacker*/) {
    // An enemy already blocking goes on to the checks below even if it carries something or is set
    // not to block; those two conditions stop only one whose guard is down.
    if (!IsBlocking && (_DoNotAttemptToBlock || IsCarryingPickupObject())) return;
    if (!IsIdleOrWalking()) return;
    if (m_Blocking_LastHitCountdown > 0) return;
    const Ref<CombatEntity> attacker = FighterOf(attackCollider);
    const Ref<CombatEntity> defender = FighterOf(defenseCollider);
    if (!attacker || !defender || !defender->IsGrounded) return;

    // The attacker has to be in front. A defender at x 5 facing right ignores an attacker at 3
    // (offset -2) and considers one at 7 (offset 2). An offset of exactly 0 counts as behind for
    // either facing.
    const float offset = attacker->Position().x - defender->Position().x;
    const int facing = defender->Facing.FacingSign();
    if ((facing > 0 && offset <= 0) || (facing < 0 && offset >= 0)) return;
    if (!_AISetting) return;

    const AISetting& tuning = *_AISetting;
    const float block = tuning.Blocking_Percentage;
    const float dodge = tuning.DodgeAttack_Percentage;
    // One roll serves all the comparisons below, so the chances overlap or stack instead of being
    // drawn separately.
    const float roll = Random.Range(0.0f, 100.0f);
    if (block > 0 && dodge <= 0) {
        if (roll <= block) IsBlocking = true;
        const auto player = attacker.As<Player>();
        const Ref<MoveDescription> move = player ? player->CurrentMove() : nullptr;
        // The running chance matters only where it exceeds the plain one, as both use the same
        // roll. With 20 for blocking and 50 for running attacks, a roll of 35 blocks a player's
        // running attack and no other. This chance applies only to an enemy that has no dodge
        // percentage.
        if (move && move->_IsRunAttack && roll <= tuning.Blocking_Percentage_RunningAttack) IsBlocking = true;
    } else if (block <= 0 && dodge > 0) {
        if (roll <= dodge) IsDodging = true;
    } else if (block > 0 && dodge > 0) {
        // The two chances sit end to end on the roll. With 30 for blocking and 20 for dodging, 25
        // blocks, 40 dodges and 60 does neither. If they add up to more than 100, blocking keeps
        // its full share and dodging loses the excess.
        if (roll <= block) {
            IsBlocking = true;
        } else if (roll <= block + dodge) {
            IsDodging = true;
        }
    }
}

void EnemyEnitity::BlockEvent(const SharedDamageInfo& info) {
    CombatEntity::BlockEvent(info);
    // The first blocked hit starts the guard; only further hits blocked while it is still running
    // count towards retaliation.
    if (m_CoBlockWaitRelease.IsRunning()) {
        BlockingRetaliateCheck();
    } else {
        m_CoBlockWaitRelease = StartRoutine(BlockWaitRelease());
    }
    ChangeState<EnemyBlockedHit>();
}

Routine EnemyEnitity::BlockWaitRelease() {
    // Length and hit count are read again for each new guard, so an unfinished count does not
    // carry over. Without tuning the guard lasts one second and the count starts at -1, which
    // never counts down to 1.
    m_Blocking_Length = _AISetting ? _AISetting->Blocking_HowLongToBlock : 1;
    m_blocking_HowManyHitsBeforeRetaliation = _AISetting ? _AISetting->Blocking_HowManyBlockHitsBeforeRetaliation : -1;
    if (mInput) mInput->DoBlock(true);
    co_await Seconds(m_Blocking_Length);
    if (mInput) mInput->DoBlock(false);
}

void EnemyEnitity::BlockingRetaliateCheck() {
    // The old value is compared and then lowered. Starting from 2, the first counted hit leaves 1
    // and returns, and the second finds 1 and retaliates. Since the hit that raised the guard is
    // not counted, that is the third blocked hit in all.
    if (m_blocking_HowManyHitsBeforeRetaliation-- != 1) return;
    // The routine stopped on the next line will not reach its own DoBlock(false), so the block
    // input has to be switched off here before the enemy strikes back.
    if (mInput) mInput->ToggleInput(EnemyInput::typeOfInput::Block, false);
    m_CoBlockWaitRelease.Stop();
    BlockingRetaliate();
}

// Retaliation

void EnemyEnitity::CheckAntiInfinite(const DamageInfo& info) {
    const auto attacker = info.Attacker.As<CombatEntity>();
    if (!attacker || !attacker->CurrentMove()) return;
    // A move marked this way clears the tally, so hits gathered before it no longer count towards
    // a retaliation.
    if (attacker->CurrentMove()->_VictimDoNotRetaliation) return antiInfinite.Reset();
    antiInfinite.OnHit(attacker->CurrentMove()->MoveName());
}

void EnemyEnitity::RetaliateAfterHit() {
    // A stunned or groggy enemy does not even store the wish to retaliate.
    if (Stun.StunPending() || Stun.IsForced() || IsGroggy) return;
    _Retaliate = true;
}

bool EnemyEnitity::CanRetaliate() {
    if (!_Retaliate) return false;
    // Stun or grogginess may have begun after the flag was set, so the same conditions are tested
    // again. Failing them drops the retaliation for good instead of postponing it.
    if (Stun.StunPending() || IsGroggy || Stun.IsForced()) {
        RetaliateDone();
        return false;
    }
    return true;
}

void EnemyEnitity::RetaliateDone() {
    // The flag and the tally are cleared together; otherwise the old tally would count towards the
    // next retaliation.
    _Retaliate = false;
    antiInfinite.Reset();
}

Ref<MoveDescription> EnemyEnitity::RetaliationMove() const {
    return _AISetting ? _AISetting->GetRetaliate_AntiInfinite(RetaliationIndex()) : nullptr;
}

int EnemyEnitity::GetRetaliate_Difference(int currentDamage) {
    // Adds the stamina lost since idle to the damage given: with 100 at idle, 70 now and a damage
    // of 10, the result is 40.
    return currentDamage + GetRetaliate_StaminaAtIdle() - GetRetaliate_CurrentStamina();
}

// Forced attacks

void EnemyEnitity::OnAntiAir_Collision(Ref<CollisionResponse> /*relay*/, Ref<Collider> other) {
    if (!_UseAntiAir || !_AISetting || !other) return;
    const Ref<TVX::Team> team = other->GetComponentInParent<TVX::Team>();
    if (!team || !mTeam || team->TeamType == mTeam->TeamType) return;
    // Only an enemy standing idle or walking reacts, so an attack under way is not interrupted by
    // this trigger.
    if (!IsIdleOrWalking()) return;
    if (_AISetting->AntiAirPercentage <= 0) return;
    // Winning the roll only requests the attack; ForceAttack can still turn it down.
    if (Random.Range(0.0f, 100.0f) < _AISetting->AntiAirPercentage) ForceAttack(_AISetting->AnitiAirCommand);
}

void EnemyEnitity::ForceAttack(AttackType kind) {
    if (!bCanUseForceAttack || IsSteppingOutOfSpawn(*this)) return;
    if (RefusesForcedAttack()) return;
    // The attack states read their range and run-up from these; left alone they would be the last choice's.
    if (const AISetting::AttackDetails* details = _AISetting ? AttackDetailsFor(*_AISetting, kind) : nullptr) {
        AI_SetAttackDetailToUse(details);
    }
    // By now the attack details are in place, as the states entered below depend on them. A kind
    // with no case here changes no state and is logged as an error.
    switch (kind) {
        case AttackType::Quick: return AI_ChangeState_NonStandard<AI_DoAttack_QuickCombo>(kForcedAttackPriority);
        case AttackType::Heavy: return AI_ChangeState_NonStandard<AI_DoAttack_Heavy>(kForcedAttackPriority);
        case AttackType::ForwardHeavy:
            return AI_ChangeState_NonStandard<AI_DoAttack_ForwardHeavy>(kForcedAttackPriority);
        case AttackType::Special: return AI_ChangeState_NonStandard<AI_DoAttack_Special>(kForcedAttackPriority);
        case AttackType::JumpQuick: return AI_ChangeState_NonStandard<AI_DoAttack_JumpQuick>(kForcedAttackPriority);
        case AttackType::JumpHeavy: return AI_ChangeState_NonStandard<AI_DoAttack_JumpHeavy>(kForcedAttackPriority);
        case AttackType::RunAttack_Quick:
            return AI_ChangeState_NonStandard<AI_DoAttack_Running_Quick>(kForcedAttackPriority);
        case AttackType::RunAttack_Heavy:
            return AI_ChangeState_NonStandard<AI_DoAttack_Running_Heavy>(kForcedAttackPriority);
        case AttackType::RunAttack_Special:
            return AI_ChangeState_NonStandard<AI_DoAttack_Running_Special>(kForcedAttackPriority);
        case AttackType::ForwardSpecial:
            return AI_ChangeState_NonStandard<AI_DoAttack_ForwardSpecial>(kForcedAttackPriority);
        default: Log::Error("Cannot do attack for this: {0}", EnumName(kind));
    }
}

void EnemyEnitity::DoForceAttackOnIdle() {
    // The queued attack is taken out before it is tried, so it runs at most once and is not kept
    // for later if ForceAttack refuses it.
    ForceAttack(std::exchange(_forceAttackOnIdle, AttackType::None));
}

bool EnemyEnitity::DoChasingAttack() {
    if (!bToggle_DoChasingAttack || !_AISetting || _AISetting->ChasingAttack_WhatToUse == AttackType::None)
        return false;
    if (!IsIdleOrWalking()) return false;
    const Ref<CombatEntity> target = GetTarget();
    if (!target || target->IsLying || target->IsDead || !GetEnableAIChangeState() || IsSteppingOutOfSpawn(*this))
        return false;
    // Target and enemy must stand at nearly the same height: a difference of 0.2 passes, 0.25 does
    // not.
    if (std::abs(target->Position().y - Position().y) >= kChaseHeightTolerance) return false;
    // Anything the line meets between the two on this enemy's layer calls the attack off. Both
    // ends are raised by the same small lift, so the line keeps its slope.
    if (Physics::Linecast(Position() + kSightLineLift, target->Position() + kSightLineLift, Layer())) return false;
    if (Climb.IsClimbing) return false;

    bDoingChasingAttack = true;
    const AISetting& tuning = *_AISetting;
    const AttackType kind = tuning.ChasingAttack_WhatToUse;
    const bool chases = kind == AttackType::Quick || kind == AttackType::RunAttack_Quick ||
                        kind == AttackType::RunAttack_Heavy || kind == AttackType::RunAttack_Special;
    if (!chases) return false;
    // The four kinds let through above all have an entry in AttackDetailsFor, so the pointer is
    // not null here. Allowing another kind means checking that it has one too.
    const AISetting::AttackDetails* details = AttackDetailsFor(tuning, kind);
    // A weight of zero or less is only reported; the attack goes ahead.
    if (details->Weight <= 0) {
        Log::Warning("EnemyEnity current attack weight is below or at zero. Is this intentional?\n{0} : {1}", ClassName,
                     EnumName(kind));
    }
    ForceAttack(kind);
    // True says that the attack was requested, not that it began, since ForceAttack returns
    // nothing about a refusal.
    return true;
}

// Mercy

bool EnemyEnitity::CanBeBeggingAt15PercentBelowHealth() {
    // Once begging has been granted, the flag makes later calls answer false, so it is granted
    // once per enemy. Earlier failures do not set it and can be tried again.
    if (_HasStunAtBelow15PercentAndOnlyLeft || IsBoss()) return false;
    if (!IsLastOfItsTeam(*this) || ClassName.starts_with("Zombie")) return false;
    // The limit is strictly under a quarter of the starting stamina: out of 100, 24 qualifies and
    // 25 does not.
    if (!(static_cast<float>(StartingStamina) * kBegBelowStaminaShare > static_cast<float>(Stamina())) || _WillNotBeg) {
        return false;
    }
    _HasStunAtBelow15PercentAndOnlyLeft = true;
    Stun.ForceStun(true);
    return true;
}

void EnemyEnitity::EnterGroggy() {
    // Cleared first because the delayed routine reads it: if EnterBegging sets it during the wait,
    // the groggy tip gives way to the begging one.
    _begging = false;
    // Both the decision to reel and the reeling state ask for the tip; one is enough.
    _groggyTutorial.Stop();
    _groggyTutorial = StartRoutine(GroggyTutorialAfterWait());
}

Routine EnemyEnitity::GroggyTutorialAfterWait() {
    co_await Seconds(kGroggyTutorialDelay);
    // Both conditions are tested after the wait, so begging or an event that came in the meantime
    // still holds the tip back.
    if (_begging || EventAlreadyCalled(_recruitGroggyTutorialEvent)) co_return;
    if (!_recruitGroggyTutorial) co_return Log::Error("Cannot play _recruitGroggyTutorial");
    SpawnTutorial(_recruitGroggyTutorial);
}

void EnemyEnitity::EnterBegging() {
    // The decision to beg and the begging state both ask; the tip's flag fires only once it has appeared.
    if (_begging || EventAlreadyCalled(_recruitBeggingTutorialEvent)) return;
    if (!_recruitBeggingTutorial) return Log::Error("Cannot play _recruitBeggingTutorial");
    SpawnTutorial(_recruitBeggingTutorial);
    // Set only after the tip has been spawned; if the template is missing, the method returns
    // earlier and _begging stays false.
    _begging = true;
}

void EnemyEnitity::ShowRecruitTutorial() {
    if (!_CanBeRecruted || EventAlreadyCalled(_recruitGrabTutorialEvent) || IsDead) return;
    // This tip needs its event as well as its template, while the other two check only for the
    // template.
    if (!_recruitGrabTutorialEvent || !_recruitGrabTutorial) return Log::Error("missing _recruitGrabTutorial");
    SpawnTutorial(_recruitGrabTutorial);
}

void EnemyEnitity::SpawnTutorial(Ref<Template> tutorial) const {
    // The template is used without a test, so callers must make sure it is not null first.
    Log::Info("SPAWNED {}", tutorial->Name());
    Instantiate(tutorial);
}

Ref<SceneObject> EnemyEnitity::ShowIcon(Ref<Template>& icon, std::string_view resource) {
    // The icon is a reference to the caller's member, so a loaded template is kept there for next
    // time. A failed load leaves it null, and the next call tries again.
    if (!icon) icon = Assets::LoadResource<Template>(resource);
    if (!icon) return nullptr;
    // Created as a child of the enemy, so the height set next is relative to it and the icon moves
    // along with it.
    const Ref<SceneObject> shown = Instantiate(icon, &GetObject());
    shown->SetLocalPosition(kIconHeight);
    for (const Ref<SpriteComponent>& sprite : shown->GetComponentsInChildren<SpriteComponent>()) {
        // Each sprite in the icon is tied to the enemy's own sorting, so that the icon is ordered
        // together with its body.
        sprite->sortWithObj = GetObject();
        sprite->sortWithPriority = kIconSortPriority;
    }
    return shown;
}

void EnemyEnitity::ShowBeggingIcon() {
    // A non-null instance means the icon is already up, so repeated calls do not stack icons.
    if (!_BeggingIcon_Using) _BeggingIcon_Using = ShowIcon(_BeggingIcon, "Prefab/BeggingIcon");
}

void EnemyEnitity::DestroyBeggingIcon() {
    if (_BeggingIcon_Using) _BeggingIcon_Using->Destroy();
    // Has to become null again, or ShowBeggingIcon would take the destroyed icon for one still
    // shown.
    _BeggingIcon_Using = nullptr;
}

void EnemyEnitity::ShowCanRecruitIcon() {
    if (!_CanRecruitIcon_Using) _CanRecruitIcon_Using = ShowIcon(_CanRecruitIcon, "Prefab/CanRecruitIcon");
}

void EnemyEnitity::DestroyCanRecruitIcon() {
    if (_CanRecruitIcon_Using) _CanRecruitIcon_Using->Destroy();
    _CanRecruitIcon_Using = nullptr;
}

// Assists

void EnemyEnitity::SetAsRecruitAssistAttack(Ref<PlayerRecruit> recruit) {
    bEnableAIChangeState = false;
    mPlayerRecruit = recruit;
    // Until this turns true, CanGetHit refuses hits on the assist, which protects it while it
    // jumps in.
    IsRecruitJumpInFinish = false;
    const Ref<Player> summoner = recruit ? recruit->GetComponent<Player>() : nullptr;
    // An id of -1 stands for no summoning player, either because there is no recruit or because
    // its object has no Player.
    _recruit_PlayerID = summoner ? summoner->PlayerID() : -1;
    CanPauseOnHit = false;
}

bool EnemyEnitity::CanGetHit() {
    if (!Stun.CanBeHit()) return false;
    // An assist can be hit once its jump in has finished or during the taunt after its attack, and
    // even then the base class has the last word.
    if (IsRecruitAssistEntity() && !IsRecruitJumpInFinish && !IsRecruitInTauntAfterAttack) return false;
    return CombatEntity::CanGetHit();
}

void EnemyEnitity::CheckAndSetForDeadRecruit() {
    SetColliderToTrigger(true);
    // Back to false, so CanGetHit turns away further hits unless the assist is in its taunt; one
    // hit should not cost several points.
    IsRecruitJumpInFinish = false;
    IsRecruitBeenHit = true;
    if (!mPlayerRecruit) return;
    // Health is capped before the point is taken, so the loss counts from the maximum: 5 stored
    // with a maximum of 3 becomes 3 and then 2.
    mPlayerRecruit->CapHealthToMax();
    mPlayerRecruit->SetAssistHealth(mPlayerRecruit->mAssistHealth() - 1);
    if (mPlayerRecruit->mAssistHealth() > 0) return;
    // Reached when the last point is gone. Stamina far below zero makes ChangeToLieState treat the
    // assist as defeated, with the blinking end if that is enabled.
    SetStamina(-999);
    // Losing an assist must not reward anyone, so both the sharing and the amount of experience
    // are removed.
    GiveEXPToAllPlayers = false;
    EXPToGive = 0;
}

void EnemyEnitity::PlaySFXOnRecruit() const {
    // The same call serves two moments: an assist speaks its line for after the attack, any other
    // enemy the one for being recruited.
    const std::string& line = IsRecruitAssistEntity() ? VOSfx_Taunt_AkaAfterAttack : VOSfx_Recruit;
    PlaySound(line);
}

} // namespace TVX
