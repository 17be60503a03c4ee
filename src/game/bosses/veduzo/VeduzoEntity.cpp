/*
 * Runs a boss who changes form as her health falls, and decides each frame whether she taunts,
 * changes phase, returns to her own form or teleports. Crossing a health threshold only raises
 * m_bPhaseChange; the change itself waits until she is idle or walking, then leads to the jump
 * onto the door, the minions and the jump back down. Her states and animation events call back
 * into the methods here to fire attacks and take the next step. Several paths share
 * bEnableAIChangeState and mCannotGetHit, so a path that blocks her or the others needs a matching
 * one that releases them.
 */
#include "game/bosses/veduzo/VeduzoEntity.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/bosses/durgan/DurganProjectileController.h"
#include "game/bosses/veduzo/FishRain.h"
#include "game/bosses/veduzo/FishStream.h"
#include "game/bosses/veduzo/RabbitMirage.h"
#include "game/bosses/veduzo/VeduzoProps.h"
#include "game/bosses/veduzo/VeduzoStates.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/combat/moves/MoveDescription.h"
#include "game/combat/moves/MoveKinds.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/hazards/FloatingChasingObjectManager.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/boss/UI_HUD_Boss.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/save/PersistentData.h"
#include "game/persistence/session/SessionManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/states/PlayerLocomotionStates.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/entity/AnimMover.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

constexpr int kAllDeadTauntPriority = 999;
constexpr int kBackToFormPriority = 998;
constexpr int kPreviousFormPriority = 999;
constexpr int kTeleportPriority = 100;
constexpr int kTeleportInPriority = 999;
constexpr int kPhaseChangePriority = 99999;
constexpr int kWallJumpPriority = 100;
constexpr int kJumpDownPriority = 100;
constexpr int kDoorPriority = 10000;
// The size SetAttackToIgnore gives her list of ignored attacks; each set it copies in has exactly
// this many entries.
constexpr int kIgnoreEntries = 4;
/// A target further than this along x brings her to him by teleport.
constexpr float kTeleportDistance = 4;
// Well inside kTeleportDistance, so that arriving beside a target does not at once call for
// another teleport.
constexpr float kArriveBeside = 1;
constexpr float kLieTimeAtDeath = 60;
// m_HealthPhase is 0 before the first threshold and counts the thresholds crossed, so the third
// one brings her here.
constexpr int kFinalPhase = 3;
// Taken off a minion's stamina when she kills her own side, with the result capped at zero: 40
// becomes -60, and 250, which would leave 150, becomes 0.
constexpr int kMinionsDie = 100;
constexpr int kPhaseInSortPriority = 5;
constexpr float kSummonCameraWait = 1;
constexpr float kBetweenMinions = 0.25f;
constexpr float kAfterSummon = 0.5f;

// May come back null, so callers test the result before they use it.
Ref<CombatEnitityMainManager> Registry() {
    return CombatEnitityMainManager::GetInstance(false);
}

} // namespace

REGISTER_TYPE(VeduzoEntity, BossBaseEntity);
REGISTER_TYPE(VeduzoCheckForModeCondition, ComboCondition);

void VeduzoEntity::PhaseChangeSettings::Describe(Type<PhaseChangeSettings>& type) {
    type.Field("mForm", &PhaseChangeSettings::mForm)
        .Field("nAmountSummon", &PhaseChangeSettings::nAmountSummon)
        .Field("fWhenToJump", &PhaseChangeSettings::fWhenToJump);
}

void VeduzoEntity::FormLook::Describe(Type<FormLook>& type) {
    type.Field("mForm", &FormLook::mForm).Field("mPalette", &FormLook::mPalette);
}

// Five of the animation methods registered here are named again as strings in Check, each beside
// its clip, so a rename has to be made in both places.
void VeduzoEntity::Describe(Type<VeduzoEntity>& type) {
    using V = VeduzoEntity;
    type.Field("_TVXEvent_BossDefeatFinal", &V::_TVXEvent_BossDefeatFinal)
        .Field("_currentForm", &V::_currentForm)
        .Field("_AllBlockableAttacks", &V::_AllBlockableAttacks)
        .Field("_ChangePhase_JumpDuration", &V::_ChangePhase_JumpDuration)
        .Field("_ChangePhase_TopOfDoor", &V::_ChangePhase_TopOfDoor)
        .Field("_ChangePhase_MoveCurveX", &V::_ChangePhase_MoveCurveX)
        .Field("_ChangePhase_MoveCurveY", &V::_ChangePhase_MoveCurveY)
        .Field("_ChangePhase_MoveCurveZ", &V::_ChangePhase_MoveCurveZ)
        .Field("mAllPhaseChangeSetting", &V::mAllPhaseChangeSetting)
        .Field("mEnemyToSpawn", &V::mEnemyToSpawn)
        .Field("mEnemyToSpawn_Second", &V::mEnemyToSpawn_Second)
        .Field("allSpawnLocations", &V::allSpawnLocations)
        .Field("mRabbitMirage_WaitTime", &V::mRabbitMirage_WaitTime)
        .Field("mRabbitMirage_AttackMovementSpeed", &V::mRabbitMirage_AttackMovementSpeed)
        .Field("_vfxTemplate_PlayAtPhasingIn", &V::_vfxTemplate_PlayAtPhasingIn)
        .Field("_vfxTemplate_PlayAtPhasingIn_Flip", &V::_vfxTemplate_PlayAtPhasingIn_Flip)
        .Field("_fishRain_PercentToFollowUpWithRabbitAttack", &V::_fishRain_PercentToFollowUpWithRabbitAttack)
        .Field("_fishStreamController", &V::_fishStreamController)
        .Field("_DragonInferno_Side", &V::_DragonInferno_Side)
        .Field("_DragonInferno_FishStreamFollowUp", &V::_DragonInferno_FishStreamFollowUp)
        .Field("_DragonFirewall_Template", &V::_DragonFirewall_Template)
        .Field("_DoPreviousAttack_AttackNumber", &V::_DoPreviousAttack_AttackNumber)
        .Field("_SwordProjectile", &V::_SwordProjectile)
        .Field("_VFXOnWall", &V::_VFXOnWall)
        .Field("_DoRabbitAttackAfterLanding", &V::_DoRabbitAttackAfterLanding)
        .Field("_DamageInfoToEnemies", &V::_DamageInfoToEnemies)
        .Field("_FormLooks", &V::_FormLooks)
        .Method("_ANIMATION_FireFishRain", &V::_ANIMATION_FireFishRain)
        .Method("_ANIMATION_FireFishstream", &V::_ANIMATION_FireFishstream)
        .Method("_ANIMATION_FireDragonInferno", &V::_ANIMATION_FireDragonInferno)
        .Method("_ANIMATION_DragonFirewall", &V::_ANIMATION_DragonFirewall)
        .Method("_ANIMATION_FireSwordProjectile", &V::_ANIMATION_FireSwordProjectile)
        .Method("_ANIMATION_FormChange_AttackPlayerAndEnemies", &V::_ANIMATION_FormChange_AttackPlayerAndEnemies)
        .Method("PlayPhaseChangeSFX", &V::PlayPhaseChangeSFX)
        .Method("JumpFromTopDoorToPlayer", &V::JumpFromTopDoorToPlayer)
        .Method("FormChangeAfterJumpDownFromTopDoor", &V::FormChangeAfterJumpDownFromTopDoor)
        .Method("OnHudChange_Callback", &V::OnHudChange_Callback);
}

void VeduzoEntity::DebugLog(std::string_view text) const {
    Log::Info("<color=#888800ff>Veduzo: </color> {0}", text);
}

std::string VeduzoEntity::FormName(Forms form) {
    return std::string(EnumName(form));
}

// Life

void VeduzoEntity::Awake() {
    BossBaseEntity::Awake();
    // Nothing of hers can be blocked until her first move says otherwise.
    SetUnblockable(true);
}

void VeduzoEntity::Start() {
    BossBaseEntity::Start();
    // Both lookups can come back empty in a scene without these controllers, which is why their
    // users test them first.
    _rabbitMirageLocationController = Scenes::Find<RabbitMirageLocationController>();
    _fishRainController = Scenes::Find<FishRainController>();
    SubscribeToInferno(true);
    // Her armour comes back a point at a time, so that no flurry keeps her from her tricks for long.
    if (ArmorPoint_Max > 0) StartRoutine(CoArmorRegen());
}

// The flag makes repeated calls harmless: a handler is added once and removed once. Both events
// lead to SetAttackToIgnore, because what she may use in her last phase depends on whether any
// inferno object is out.
void VeduzoEntity::SubscribeToInferno(bool subscribe) {
    if (!_DragonInferno_Side || _infernoSubscribed == subscribe) return;
    _infernoSubscribed = subscribe;
    if (subscribe) {
        _DragonInferno_Side->OnSpawn.Add(this, &VeduzoEntity::SetAttackToIgnore);
        _DragonInferno_Side->OnRemove.Add(this, &VeduzoEntity::SetAttackToIgnore);
    } else {
        _DragonInferno_Side->OnSpawn.Remove(this, &VeduzoEntity::SetAttackToIgnore);
        _DragonInferno_Side->OnRemove.Remove(this, &VeduzoEntity::SetAttackToIgnore);
    }
}

// The inferno and the health bar hold handlers bound to her, so she takes them back before she is
// gone.
void VeduzoEntity::OnDestroy() {
    BossBaseEntity::OnDestroy();
    SubscribeToInferno(false);
    if (_HealthBarHud) _HealthBarHud->OnHudChange.Remove(this, &VeduzoEntity::OnHudChange_Callback);
}

void VeduzoEntity::Check() {
    BossBaseEntity::Check();
    // The size is written out by hand and has to follow the list: one name too many does not
    // compile, and one too few leaves an empty name at the end.
    static constexpr std::array<std::string_view, 39> kClips{"VeduzoIdle",
                                                             "VeduzoIdleDragon",
                                                             "VeduzoIdleRabbit2",
                                                             "VeduzoIdleFish",
                                                             "VeduzoWalk",
                                                             "VeduzoWalkDragon",
                                                             "VeduzoWalkRabbit",
                                                             "VeduzoWalkFish",
                                                             "VeduzoTeleportOut",
                                                             "VeduzoTeleportIn",
                                                             "VeduzoChangeFormQuick_Rabbit",
                                                             "VeduzoChangeFormQuick_Fish",
                                                             "VeduzoChangeFormQuick_Dragon",
                                                             "VeduzoChangeForm_Rabbit",
                                                             "VeduzoChangeForm_Fish",
                                                             "VeduzoChangeForm_Dragon",
                                                             "VeduzoJump_FishRain",
                                                             "VeduzoFishRain",
                                                             "VeduzoFishStream",
                                                             "VeduzoDragonInferno",
                                                             "VeduzoDragonFireWall",
                                                             "VeduzoRabbitMirage_Start",
                                                             "VeduzoRabbitMirage_Phasing",
                                                             "VeduzoRabbitMirage_Idle",
                                                             "VeduzoRabbitMirage_AttackStart",
                                                             "VeduzoRabbitMirage_AttackLoop",
                                                             "VeduzoRabbitMirage_AttackEnd",
                                                             "VeduzoPhaseChange",
                                                             "VeduzoJumpToTopOfDoor",
                                                             "VeduzoLandOnTopOfDoor",
                                                             "VeduzoTauntAboveDoor",
                                                             "VeduzoJumpFromDoorToPlayer",
                                                             "VeduzoDefeatStart",
                                                             "VeduzoTauntAfterAllPlayerDeath_Start",
                                                             "VeduzoGetHit",
                                                             "VeduzoKnockdown",
                                                             "VeduzoBlownback",
                                                             "VeduzoLieGround",
                                                             "VeduzoGetup"};
    CheckClips(kClips, "VeduzoFishRain", "_ANIMATION_FireFishRain");
    CheckClips(kClips, "VeduzoFishStream", "_ANIMATION_FireFishstream");
    CheckClips(kClips, "VeduzoDragonInferno", "_ANIMATION_FireDragonInferno");
    CheckClips(kClips, "VeduzoDragonFireWall", "_ANIMATION_DragonFirewall");
    CheckClips(kClips, "VeduzoChangeForm_Dragon", "_ANIMATION_FormChange_AttackPlayerAndEnemies");
    // Her fish rain ends only on the floor, and only her clip's own motion takes her there.
    const Ref<TVX::AnimMoverTag> mover = GetComponentInChildren<TVX::AnimMoverTag>(Inactive::Include);
    if (!mover || !mover->IncludeY)
        GetObject().Source().Fail("her root motion needs its height, or her fish rain never lands");
    // Update and SetAttackToIgnore are written for phases 1 to 3, one for each threshold.
    if (m_PercentageOfHealth.size() != 3) GetObject().Source().Fail("the conjuror has exactly three thresholds");
    // Phase n reads entry n - 1, so a shorter list would leave a later phase with the settings of
    // the one before.
    if (mAllPhaseChangeSetting.size() < m_PercentageOfHealth.size())
        GetObject().Source().Fail("every threshold of hers needs its phase-change setting");
    // DoWallJumpAfterLanding looks VeduzoJumpToWall up by this very name.
    if (!CharacterDescription || !CharacterDescription->FindMove("VeduzoJumpToWall") ||
        !CharacterDescription->FindMove("VeduzoRabbitMirage_AttackLoop"))
        GetObject().Source().Fail("her moves need VeduzoJumpToWall and VeduzoRabbitMirage_AttackLoop");
}

// The first case that applies ends the frame, so the order is a ranking: defeat, then fallen
// players, then a phase change, then the return to her own form, and the teleport last. A phase
// change that falls due while everybody is down therefore waits until someone is back.
void VeduzoEntity::Update() {
    BossBaseEntity::Update();
    UpdateFormLook();
    if (Stamina() < 1) return;
    // Nothing more happens until someone is back.
    if (AllPlayerDead()) {
        TauntOverFallenPlayers();
        return;
    }
    if (Update_CheckForHealthPhaseChange()) return;
    // DoPreviousAttack sets this flag when she borrows an earlier form. Without it the lines below
    // would pull her back to her own form as soon as she stood idle.
    if (bDoNotAttemptToQuickChangeToCurrentMode) return AttemptTeleport();
    // Only phases 2 and 3 have a form she must return to. In phases 0 and 1 this is None and
    // whatever form she wears is left alone.
    const Forms own = m_HealthPhase == 2 ? Forms::Fish : (m_HealthPhase == kFinalPhase ? Forms::Dragon : Forms::None);
    if (own != Forms::None && _currentForm != own && IsIdleOrWalking()) {
        // Written before the state change, so that the test above is already false in the next
        // frame and the return starts only once.
        _currentForm = own;
        ChangeState<VeduzoChangeFormQuick_BackToCurrentForm>(kBackToFormPriority);
        return;
    }
    AttemptTeleport();
}

void VeduzoEntity::OnCollisionEnter(const Contact& contact) {
    BossBaseEntity::OnCollisionEnter(contact);
    // The match is on the end of the object's name: LeftCollision sets the flag, Collision2 does
    // not. Renaming colliders in the scene changes what counts as a hit.
    if (contact.collider && contact.collider->GetObject().Name().ends_with("Collision")) mRabbitMirageHit = true;
}

// Forms

void VeduzoEntity::UpdateFormLook() {
    // The material is set only when the form differs from the last one applied. Without a sprite
    // this leaves before _lookForm is written, so the look is tried again in the next frame.
    if (_lookForm == _currentForm || !CharacterSprite) return;
    _lookForm = _currentForm;
    for (const FormLook& look : _FormLooks) {
        // A form with no entry, or with no palette in it, keeps the material of the form before.
        // If two entries name the same form, the later one wins.
        if (look.mForm == _currentForm && look.mPalette) CharacterSprite->material = look.mPalette;
    }
}

// The name is put together from ClassName and has to match a clip: with Veduzo and the rabbit form
// it is VeduzoIdleRabbit2, whose trailing 2 the walk clip lacks. None and Normal share the plain
// idle.
std::string VeduzoEntity::GetIdleName() const {
    switch (_currentForm) {
        case Forms::Dragon: return ClassName + "IdleDragon";
        case Forms::Rabbit: return ClassName + "IdleRabbit2";
        case Forms::Fish: return ClassName + "IdleFish";
        default: return ClassName + "Idle";
    }
}

std::string VeduzoEntity::GetWalkName() const {
    switch (_currentForm) {
        case Forms::Dragon: return ClassName + "WalkDragon";
        case Forms::Rabbit: return ClassName + "WalkRabbit";
        case Forms::Fish: return ClassName + "WalkFish";
        default: return ClassName + "Walk";
    }
}

// The teleport

void VeduzoEntity::AttemptTeleport() {
    const Ref<CombatEntity> target = GetTarget();
    // StartTeleport switches AI changes off, so this test also keeps a second teleport from
    // starting during the first.
    if (!GetEnableAIChangeState() || !target || !IsIdleOrWalking()) return;
    if (FsmAIBrain && AI_IsCurrentState<AI_Idle>()) return;
    // Only the distance along x counts. From x = 0 a target at 4.5 brings her over and one at
    // exactly 4 does not, however far apart the two are in depth.
    if (std::abs(target->Position().x - Position().x) > kTeleportDistance)
        StartTeleport(WhatToDoAfterTeleportOut::ChaseTarget);
}

// The purpose is stored because the teleport spans several states: FinishTeleportOut reads it to
// choose where she comes back, and FinishTeleportIn to decide whether the AI resumes. Until then
// the AI may not change her state.
void VeduzoEntity::StartTeleport(WhatToDoAfterTeleportOut what) {
    mWhatToDoAfterTeleportOut = what;
    bEnableAIChangeState = false;
    ChangeState<VeduzoTeleportOut>(kTeleportPriority);
}

void VeduzoEntity::FinishTeleportOut() {
    if (mWhatToDoAfterTeleportOut == WhatToDoAfterTeleportOut::BunnyMarage) return TeleportInRabbitMarage();
    TeleportChaseTarget();
}

// She arrives on the side she came from: standing at x = 0 with the target at 6 she appears at 5,
// and with the target at -6 she appears at -5. Without a target she comes back where she vanished,
// because the state change must happen either way or she would stay away.
void VeduzoEntity::TeleportChaseTarget() {
    if (const Ref<CombatEntity> target = GetTarget()) {
        const Vec3 at = target->Position();
        const float x = at.x < Position().x ? at.x + kArriveBeside : at.x - kArriveBeside;
        PlaceBody({x, 0, at.z});
    }
    ChangeState<VeduzoTeleportIn>();
}

void VeduzoEntity::TeleportInRabbitMarage() {
    // The controller picks the place and moves her there itself, so nothing is placed here. The
    // state changes even without a controller, which keeps her from being stuck halfway.
    if (_rabbitMirageLocationController) _rabbitMirageLocationController->DoTeleportIn(this, true);
    ChangeState<Veduzo_RabbitMarageTeleportIn>(kTeleportInPriority);
}

void VeduzoEntity::FinishTeleportIn() {
    // After a chase the AI takes over again. After the mirage it stays off, since that attack is
    // not over when she arrives.
    bEnableAIChangeState = mWhatToDoAfterTeleportOut == WhatToDoAfterTeleportOut::ChaseTarget;
    ChangeState<EnemyIdle>();
}

// A blow in the middle of a teleport means FinishTeleportIn will not run, so the AI is switched
// back on here. Reactions have to call this before they change her state, because it looks at the
// state she is still in. During a pending phase change the AI stays off, and
// Update_CheckForHealthPhaseChange gives it back.
void VeduzoEntity::RecoverFromInterruptedTeleport() {
    const bool inTeleport = Fsm->IsCurrentState<VeduzoTeleportOut>() || Fsm->IsCurrentState<VeduzoTeleportIn>();
    if (inTeleport && !m_bPhaseChange) bEnableAIChangeState = true;
}

// Reactions

void VeduzoEntity::ReactGetHit() {
    // Health comes first, in this and the other reactions: a phase change raised by this blow must
    // already show in m_bPhaseChange when the teleport recovery reads it.
    CheckForHealthChange();
    RecoverFromInterruptedTeleport();
    ReelFromBlow();
}

void VeduzoEntity::ReactKnockdown() {
    CheckForHealthChange();
    RecoverFromInterruptedTeleport();
    // A knockdown uses this fixed push, whatever the blow was; being blown back takes its push
    // from the blow itself.
    FallUnlessStaggered<EnemyKnockdown>({5, 0});
}

void VeduzoEntity::ReactBlownback() {
    CheckForHealthChange();
    RecoverFromInterruptedTeleport();
    FallUnlessStaggered<EnemyBlownback>(VictimReaction.PushImpulse());
}

void VeduzoEntity::ReactGroundhit() {
    CheckForHealthChange();
    RecoverFromInterruptedTeleport();
    BossBaseEntity::ReactGroundhit();
}

void VeduzoEntity::ReactHeldhit() {
    CheckForHealthChange();
    RecoverFromInterruptedTeleport();
    BossBaseEntity::ReactHeldhit();
}

bool VeduzoEntity::CanGetHit() {
    // Holds for the whole leap, whatever mCannotGetHit says at the time.
    if (Fsm->IsCurrentState<VeduzoJumpToTopOfDoor>()) return false;
    return BossBaseEntity::CanGetHit();
}

// Attacks

void VeduzoEntity::DoAttack(const ComboMove* comboMove) {
    BossBaseEntity::DoAttack(comboMove);
    // A move can be blocked only if it is listed in _AllBlockableAttacks. A null move leaves the
    // setting of the last one in place.
    if (comboMove) SetUnblockable(!Contains(_AllBlockableAttacks, comboMove->ToMove));
}

// Only a special move started from the ground goes to a state of her own. Holding a puppet,
// attacking in the air, climbing, having no move or having an ordinary one all stay with the base
// class.
void VeduzoEntity::ChangeToAttackState() {
    const Ref<MoveDescription> move = CurrentMove();
    if (Puppet.IsMaster || CanAirAttack || Climb.IsClimbing || !move) return BossBaseEntity::ChangeToAttackState();
    const Ref<VeduzoSpecialMoveDescription> special = move.As<VeduzoSpecialMoveDescription>();
    if (!special) return BossBaseEntity::ChangeToAttackState();
    using Special = VeduzoSpecialMoveDescription::SpecialMove;
    switch (special->SpecialMoveToPerform) {
        case Special::RabbitMirage: ChangeState<Veduzo_RabbitMarage_TeleportOut>(); break;
        case Special::FishRain: ChangeState<Veduzo_FishRain_JumpingUp>(); break;
        case Special::FishStream: ChangeState<Veduzo_FishStream>(); break;
        case Special::DragonInferno: ChangeState<Veduzo_DragonInferno>(); break;
        case Special::DragonFirewall: ChangeState<Veduzo_DragonFireWall>(); break;
        // None and -1 ask for no particular form or attack, so the form is chosen by
        // DoPreviousAttack.
        case Special::RandomPreviousAttack: DoPreviousAttack(Forms::None, -1); break;
        default: Log::Error("Invalid special move: {}", EnumName(special->SpecialMoveToPerform)); break;
    }
}

// Changes her into an earlier form for one attack. The number is only stored here, for the attack
// that follows the change.
void VeduzoEntity::DoPreviousAttack(Forms inWhichForm, int n) {
    DebugLog(fmt::format("DoPreviousAttack currentphase ={}", m_HealthPhase));
    _DoPreviousAttack_AttackNumber = n;
    Forms form = inWhichForm;
    // In phase 2 the choice is always the rabbit, because the fish is her own form by then. In the
    // other phases it is drawn between rabbit and fish.
    if (form == Forms::Normal || form == Forms::None)
        form = m_HealthPhase == 2 || Random.Range(0, 2) == 0 ? Forms::Rabbit : Forms::Fish;
    _currentForm = form;
    bDoNotAttemptToQuickChangeToCurrentMode = true;
    ChangeState<VeduzoChangeFormQuick_PreviousForm>(kPreviousFormPriority);
}

// True tells the caller that she has already moved on to another state. With a setting of 0.3 a
// draw of 0.25 brings the rabbit attack and a draw of 0.5 does not; a setting of 0 rules it out.
bool VeduzoEntity::DoQuickAttackAfterWaterRainLanding() {
    if (Random.Value() >= _fishRain_PercentToFollowUpWithRabbitAttack) return false;
    DoPreviousAttack(Forms::Rabbit, -1);
    return true;
}

// Works as the follow-up after the rain does, with its own chance and the fish form.
bool VeduzoEntity::DoQuickAttackAfterInferno() {
    if (Random.Value() >= _DragonInferno_FishStreamFollowUp) return false;
    DoPreviousAttack(Forms::Fish, -1);
    return true;
}

bool VeduzoEntity::ChangeStateAfterLanded() {
    const Ref<JumpMoveDescription> jump = CurrentMove().As<JumpMoveDescription>();
    // Only a jump marked for a follow-up qualifies, and only after the first threshold has been
    // crossed.
    if (jump && jump->FollowUpAttackAfterLanding && m_HealthPhase != 0) DoWallJumpAfterLanding();
    return false;
}

bool VeduzoEntity::DoWallJumpAfterLanding() {
    if (Random.Value() >= _DoRabbitAttackAfterLanding) return false;
    // In phase 1 she goes straight into the wall jump, which needs its move set before the state
    // starts. Later she has to take the rabbit form first, so attack number 1 is handed to
    // DoPreviousAttack instead.
    if (m_HealthPhase == 1) {
        SetCurrentMove(GetMoveDescription("VeduzoJumpToWall"));
        ChangeState<EnemyWallJumpMove>(kWallJumpPriority);
    } else {
        DoPreviousAttack(Forms::Rabbit, 1);
    }
    return false;
}

// Rebuilds the list from the current phase and from what is still in the air. It has to run again
// whenever either changes, which is why HealthBelowChange and the inferno's events call it.
void VeduzoEntity::SetAttackToIgnore() {
    if (m_HealthPhase == 0) return;
    // Brought to four entries first, so that the copy below and the later write to entry 0 stay in
    // range.
    mAllAttackToIgnore.resize(kIgnoreEntries, AttackType::None);
    const auto set = [&](std::array<AttackType, kIgnoreEntries> entries) {
        std::copy(entries.begin(), entries.end(), mAllAttackToIgnore.begin());
    };
    constexpr AttackType kNone = AttackType::None;
    switch (m_HealthPhase) {
        case 1: set({kNone, kNone, AttackType::ForwardHeavy, AttackType::ForwardSpecial}); break;
        case 2:
            set({kNone, kNone, kNone, AttackType::ForwardSpecial});
            // One rain at a time: while a fish still bounces, no second one.
            if (_fishRainController && _fishRainController->IsAnyBulletsActive())
                mAllAttackToIgnore[0] = AttackType::Heavy;
            break;
        case 3:
            set({kNone, kNone, kNone, kNone});
            // With one inferno object still out the list becomes Heavy, None, None, None, so she
            // does not pick that attack again on top of it.
            if (_DragonInferno_Side && _DragonInferno_Side->GetObjectCount() > 0)
                mAllAttackToIgnore[0] = AttackType::Heavy;
            break;
        default: std::fill_n(mAllAttackToIgnore.begin(), 3, kNone); break;
    }
}

// Clears what she has left in the arena, both before a phase change and at her defeat, so that
// nothing goes on hurting players in a scene where they cannot act. The last call is made on the
// class, and _DragonInferno_Side only decides whether it happens.
void VeduzoEntity::TurnOffProjectiles() {
    if (_fishRainController) _fishRainController->StopAllBullets();
    if (_fishStreamController) _fishStreamController->StopStream();
    if (_DragonInferno_Side) FloatingChasingObjectManager::DestroyAllProjectiles();
}

void VeduzoEntity::EnableVFXOnWall(bool enable) {
    if (!_VFXOnWall) return Log::Error("no vfx on wall");
    // Switched off first even when it is to come on, so that the effect starts afresh if it was
    // already showing.
    _VFXOnWall->DisableFormChange();
    if (enable) _VFXOnWall->EnableFormChange();
}

void VeduzoEntity::PlayRabbitMirage_PhaseIn() {
    // The side is read from where she stands now, so she must have been placed first, as
    // DoTeleportIn does before it calls this.
    const Ref<Template> effect = Position().x > 1 ? _vfxTemplate_PlayAtPhasingIn_Flip : _vfxTemplate_PlayAtPhasingIn;
    if (!effect) return;
    const VfxObject played = VfxManager::Get()->Play(effect, GetObject(), VfxManager::Flags::InheritParentPosition);
    if (played && CharacterSprite)
        VfxHelper::SetSortProxy(played, VfxHelper::kKeepPriority, CharacterSprite->GetObject(), kPhaseInSortPriority);
}

void VeduzoEntity::_ANIMATION_FireFishRain() {
    if (_fishRainController) _fishRainController->FireFishRain();
}

void VeduzoEntity::_ANIMATION_FireFishstream() {
    if (_fishStreamController) _fishStreamController->StartFishStreamAttack();
}

void VeduzoEntity::_ANIMATION_FireDragonInferno() {
    if (!_DragonInferno_Side) return;
    // The targets are chosen before the spawn, so that the new objects come out with the choice
    // made for where she stands now.
    _DragonInferno_Side->SetWhichToTargetBaseOnPosition();
    _DragonInferno_Side->SpawnOnAllPosition();
}

void VeduzoEntity::_ANIMATION_DragonFirewall() {
    if (_DragonFirewall_Template) Instantiate(_DragonFirewall_Template, Position());
}

void VeduzoEntity::_ANIMATION_FireSwordProjectile() {
    if (_SwordProjectile) _SwordProjectile->FireProjectile(Facing.FacingSign(), TeamType::Enemy);
}

// The phase change

void VeduzoEntity::HealthBelowChange() {
    BossBaseEntity::HealthBelowChange();
    DebugLog(fmt::format("HealthBelowChange nextPhase = {}", m_HealthPhase));
    // From here until she is idle or walking she neither acts by herself nor takes hits. That
    // leaves the change pending without a further blow cutting in, and
    // Update_CheckForHealthPhaseChange then starts it.
    bEnableAIChangeState = false;
    AI_ChangeState_NonStandard<AI_Idle>(kAllDeadTauntPriority);
    mCannotGetHit = true;
    SetPhaseChange(true);
    // m_HealthPhase already holds the new phase here, so the list is built for the attacks she is
    // about to have.
    SetAttackToIgnore();
    if (m_HealthPhase == kFinalPhase) {
        // The bar is emptied at the last threshold; ChangeHealthBar, or the callback it registers,
        // sets it again for the final phase.
        SetBossStaminaPercentage(0);
        DeathEventVeduzo_Phase4(nullptr);
    }
}

void VeduzoEntity::SetPhaseChange(bool changing) {
    Log::Info("SetPhaseChange old= {0}, new = {1}", m_bPhaseChange, changing);
    m_bPhaseChange = changing;
}

// Starts a pending phase change as soon as she stands idle or walks. Until then it returns false
// and Update carries on with its other cases.
bool VeduzoEntity::Update_CheckForHealthPhaseChange() {
    if (!m_bPhaseChange || !IsIdleOrWalking()) return false;
    // Phase 1 reads entry 0 and phase 3 reads entry 2. The settings are copied, and the jump to
    // the door and SeperateSpawn work from that copy.
    const int index = m_HealthPhase - 1;
    if (index >= 0 && index < Count(mAllPhaseChangeSetting))
        mPhaseChangeSettings_Current = mAllPhaseChangeSetting[index];
    TurnOffProjectiles();
    ChangeState<VeduzoPhaseChange>(kPhaseChangePriority);
    // Lowered so that the change starts once. From here IsChangingPhaseAndShouldNotHurtPlayer
    // recognises the change by her state instead of by this flag.
    SetPhaseChange(false);
    bEnableAIChangeState = true;
    if (const Ref<CombatEnitityMainManager> registry = Registry()) registry->TurnEnableAllAIOnEnemies(true, true);
    return true;
}

// Covers the change from the crossed threshold to the taunt on the door: first by the flag, then
// by the states. The next state counts too, so there is no gap between asking for a state and
// entering it.
bool VeduzoEntity::IsChangingPhaseAndShouldNotHurtPlayer() const {
    if (m_bPhaseChange) return true;
    return Fsm->IsCurrentOrNextState<VeduzoPhaseChange>() || Fsm->IsCurrentOrNextState<VeduzoJumpToTopOfDoor>() ||
           Fsm->IsCurrentOrNextState<VeduzoLandOnTopOfDoor>() || Fsm->IsCurrentOrNextState<VeduzoTauntOnTopOfDoor>();
}

void VeduzoEntity::JumpToTopEntranceAfterPhaseChangeAnimation() {
    JumpToTopEntrance(true, mPhaseChangeSettings_Current.mForm);
}

void VeduzoEntity::JumpToTopEntrance(bool PlayChangeForm, Forms forms) {
    WhenJumpingToTopTurnOffAIandHits(true);
    // The form is only remembered here and put on after she has come down, by
    // FormChangeAfterJumpDownFromTopDoor. With None, or without PlayChangeForm, an earlier
    // remembered form stays.
    if (forms != Forms::None && PlayChangeForm) nextFormAfterPhaseChange = forms;
    ChangeState<VeduzoJumpToTopOfDoor>(kDoorPriority);
}

Vec3 VeduzoEntity::GetPosTopOfDoor() const {
    // With no door point set she stays where she is, instead of leaping to the origin.
    return _ChangePhase_TopOfDoor ? _ChangePhase_TopOfDoor->Position() : Position();
}

// Going up, everyone is frozen out of the fight: enemies, herself included, lose their AI and
// cannot be hit, and neither can the other teams. Coming back, the same is undone for all but her,
// because she is still on the door.
void VeduzoEntity::WhenJumpingToTopTurnOffAIandHits(bool toTop) {
    const Ref<CombatEnitityMainManager> registry = Registry();
    if (!registry) return;
    for (const Ref<CombatEntity>& fighter : registry->GetListOfCombatEntity(TeamType::Enemy)) {
        const Ref<EnemyEnitity> enemy = fighter.As<EnemyEnitity>();
        if (!enemy) continue;
        if (toTop) {
            enemy->SetAIChangeState(false);
            enemy->AI_ChangeState_NonStandard<AI_Idle>();
            enemy->mCannotGetHit = true;
        } else if (enemy.Get() != this) {
            enemy->mCannotGetHit = false;
            // The AI is switched on before the enemy is sent to its target, since that is itself a
            // change of state.
            enemy->SetAIChangeState(true);
            enemy->ChangeState_GoToTargetBaseOnIndexOfAttackBy(false);
        }
    }
    for (const Ref<CombatEntity>& other : registry->GetListOfCombatEntity_Excluding(TeamType::Enemy)) {
        if (other) other->mCannotGetHit = toTop;
    }
}

void VeduzoEntity::SpawnEnemies() {
    // A second call while the wave is still running is dropped, so one phase change cannot bring
    // two waves.
    if (_CoSpawnEnemies.IsRunning()) return;
    _CoSpawnEnemies = StartRoutine(SeperateSpawn());
}

// Plays the interlude while she is on the door: the camera shows the balcony, the minions arrive,
// players get control back, and she waits for her cue to jump down. It runs across many frames, so
// the settings it reads must not be replaced before it ends.
Routine VeduzoEntity::SeperateSpawn() {
    const Ref<CombatEnitityMainManager> registry = Registry();
    // The amount only decides between no wave and a wave. A wave has one minion for each entry of
    // allSpawnLocations, so an amount of 1 with two locations still brings two.
    if (mPhaseChangeSettings_Current.nAmountSummon < 1) {
        CameraControl_SetWhoToFollow(CameraFollowing::Players);
        if (registry) registry->EnableControlsOnAllPlayers(true);
        co_await Seconds(kAfterSummon);
    } else {
        CameraControl_SetWhoToFollow(CameraFollowing::LeftBalcony);
        co_await Seconds(kSummonCameraWait);
        for (int i = 0; i < Count(allSpawnLocations); ++i) {
            // The second location gets mEnemyToSpawn_Second and the others get mEnemyToSpawn.
            // Without a registry no minion appears, but the pauses still run.
            const Ref<EnemyEnitity> minion =
                registry ? registry->SpawnOffScreen(true, allSpawnLocations[i],
                                                    i == 1 ? &mEnemyToSpawn_Second : &mEnemyToSpawn, true)
                         : nullptr;
            // Minions drop no money.
            if (minion) minion->_ValueOfCoinsDropped = 0;
            co_await Seconds(kBetweenMinions);
        }
        co_await Seconds(kAfterSummon);
        CameraControl_SetWhoToFollow(CameraFollowing::Players);
        // Control comes back only after the camera has turned to the players again, so nobody has
        // to fight out of view.
        if (registry) registry->EnableControlsOnAllPlayers(true);
        co_await Seconds(kAfterSummon);
    }
    if (registry) registry->TurnEnableAllAIOnEnemies(true, false);
    // Done after the wave has spawned, so that the new minions are released along with the enemies
    // already there.
    WhenJumpingToTopTurnOffAIandHits(false);
    float countdown = mPhaseChangeSettings_Current.fWhenToJump;
    // She is in this list herself, so a count of 1 means that no minion is left. Without a
    // registry the count is 1 from the start and the wait below ends at once.
    const auto enemiesLeft = [&] { return registry ? Count(registry->GetListOfCombatEntity(TeamType::Enemy)) : 1; };
    // Whichever comes first ends the wait. With fWhenToJump at 20 and two minions the count starts
    // at 3; if both are gone after 12 seconds she comes down with 8 still on the clock.
    while (countdown > 0 && enemiesLeft() > 1) {
        co_await NextFrame();
        countdown -= Time::DeltaTime();
    }
    // With everybody down she taunts on the door; once someone is back on their feet she still comes down, or she
    // would wait up there for good.
    co_await Until([this] { return !AllPlayerDead() && IsIdleOrWalking(); });
    ChangeState<VeduzoJumpFromDoorToPlayer>(kJumpDownPriority);
    // Emptied at the end so that the next phase change can start its own wave.
    _CoSpawnEnemies = {};
}

void VeduzoEntity::JumpFromTopDoorToPlayer() {
    ChangeState<VeduzoJumpFromDoorToPlayer>();
}

void VeduzoEntity::FormChangeAfterJumpDownFromTopDoor() {
    // None means that no new form was set for this phase, and she keeps the one she has.
    if (nextFormAfterPhaseChange != Forms::None) FormChange(nextFormAfterPhaseChange);
}

void VeduzoEntity::FormChange(Forms form) {
    if (form == Forms::None) return;
    // Set before the state starts, so that whatever reads her form from then on, clip names and
    // palette included, gets the new one.
    _currentForm = form;
    ChangeState<VeduzoChangeFormLong>();
}

// A weight's position in the list stands for its target: 0 and 1 are the players, 2 is herself, 3
// the top balcony, 4 the left one and 5 the end area. The order has to match the targets of the
// camera rig.
void VeduzoEntity::CameraControl_SetWhoToFollow(CameraFollowing who) {
    std::vector<float> weights;
    switch (who) {
        case CameraFollowing::Players: {
            // A dead or absent player weighs nothing, so with only the second one alive the
            // weights are 0 and 1 and the camera follows that one alone.
            const Ref<PlayerManager> players = PlayerManager::FindInstance();
            weights = {players && players->IsPlayerAlive(0) ? 1.0f : 0.0f,
                       players && players->IsPlayerAlive(1) ? 1.0f : 0.0f};
            break;
        }
        case CameraFollowing::Veduzo: weights = {0, 0, 1}; break;
        case CameraFollowing::TopBalcony: weights = {0, 0, 0, 1}; break;
        case CameraFollowing::LeftBalcony: weights = {0, 0, 0, 0, 1}; break;
        case CameraFollowing::EndArea: weights = {0, 0, 0, 0, 0, 1}; break;
    }
    Set_CameraRigTargetGroupWeight(weights);
    if (IsEnabled()) StartRoutine(CoChangeCameraWeight());
}

void VeduzoEntity::ChangeHealthBar() {
    _HealthBarHud = Scenes::Find<UI_HUD_Boss>();
    // With no boss bar in the scene there is no animation to wait for, so the value is set at
    // once.
    if (!_HealthBarHud) return SetBossStaminaPercentage(FinalBossToFinalPhaseOnGUI);
    // Registered before the animation starts, so that a change reported right at its beginning is
    // not missed.
    _HealthBarHud->OnHudChange.Add(this, &VeduzoEntity::OnHudChange_Callback);
    _HealthBarHud->StartAnimationChangeToFinal();
}

void VeduzoEntity::OnHudChange_Callback() {
    SetBossStaminaPercentage(FinalBossToFinalPhaseOnGUI);
    // The handler serves once; left in place, a later change of the bar would set her stamina
    // again.
    if (_HealthBarHud) _HealthBarHud->OnHudChange.Remove(this, &VeduzoEntity::OnHudChange_Callback);
}

void VeduzoEntity::_ANIMATION_FormChange_AttackPlayerAndEnemies() {
    // Written before the record is copied from it below, so that the copy names her as the
    // attacker.
    _DamageInfoToEnemies.Attacker = Ref<IAttacking>(this);
    const Ref<CombatEnitityMainManager> registry = Registry();
    if (!registry) return;
    for (const Ref<CombatEntity>& player : registry->GetListOfPlayers(false)) {
        if (!player) continue;
        player->DropPickupObject();
        // A player who is holding someone has to let go before being put into idle, or the pair
        // would stay bound while one of them has moved on. Players lose their hold and what they
        // carry here, but no health.
        if (player->Puppet.IsMaster) {
            player->Puppet.Break(true);
            player->ChangeState<PlayerIdle>();
        }
    }
    const auto minions = registry->GetListOfCombatEntity(TeamType::Enemy);
    // One record is shared by all the deaths below, so a change made to it while handling one
    // minion is seen by the next.
    const auto record = std::make_shared<DamageInfo>(_DamageInfoToEnemies);
    for (const Ref<CombatEntity>& fighter : minions) {
        if (!fighter || fighter.Get() == this) continue;
        const Ref<EnemyEnitity> enemy = fighter.As<EnemyEnitity>();
        // A minion that is already dead and lying on the floor is passed over, so that it does not
        // die twice.
        if (fighter->Stamina() <= 0 && enemy && enemy->Fsm->IsCurrentState<EnemyLie>()) continue;
        // A tougher guard would outlive the blow and lie there for good, still counted among her side.
        fighter->SetStamina(std::min(fighter->Stamina() - kMinionsDie, 0));
        fighter->DeathEvent(record);
    }
}

// Defeat

void VeduzoEntity::DeathEvent(const SharedDamageInfo& info) {
    // Set before the base class handles the death, so that the long time on the floor already
    // holds for whatever starts there.
    _LieDownTime = kLieTimeAtDeath;
    TurnOffProjectiles();
    BossBaseEntity::DeathEvent(info);
    LockPlayers(true);
    if (const Ref<CombatEnitityMainManager> registry = Registry()) registry->TurnEnableAllAIOnEnemies(true, true);
    EnableVFXOnWall(false);
    // The time comes from the session and the record lives in the saved data, so without either of
    // them the record is left as it is.
    if (const Ref<SessionManager> session = SessionManager::instance(); session && PersistentData::HasInstance()) {
        // A reference, so the assignment below writes straight into the saved data.
        uint32_t& record = PersistentData::Instance()->SpeedruniestCompletion;
        record = RecordAfterRun(session->TimePlayedThisRun(), record);
    }
}

// Keeps the smaller of the two, in whole seconds with the fraction cut off: 1234.9 against 2000
// gives 1234, while 1234.5 against 1234 leaves the record alone.
uint32_t VeduzoEntity::RecordAfterRun(float runSeconds, uint32_t record) {
    return runSeconds < static_cast<float>(record) ? static_cast<uint32_t>(runSeconds) : record;
}

void VeduzoEntity::PlayDefeatedState() {
    BossBaseEntity::PlayDefeatedState();
    // Comes after the base class, so that her own defeat state is the one asked for last.
    ChangeState<Boss_DefeatStart>();
    FireDefeatFlag(_TVXEvent_BossDefeatFinal, "_TVXEvent_BossDefeatFinal");
}

// The form-gated moves

void VeduzoCheckForModeCondition::Describe(Type<VeduzoCheckForModeCondition>& type) {
    type.Field("mForm", &VeduzoCheckForModeCondition::mForm);
}

bool VeduzoCheckForModeCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    const Ref<VeduzoEntity> veduzo = Ref(&fighter).As<VeduzoEntity>();
    // For a fighter of another kind the cast gives null and the condition fails, so a move behind
    // it can be used by her alone, and only in the form named.
    return veduzo && veduzo->CurrentForm() == mForm;
}

} // namespace TVX
